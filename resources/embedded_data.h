// The bytes of the built-in BMP files, written by the skin generator at build time.
#pragma once

#include <cstddef>

extern const unsigned char SKIN_BMP_BYTES[];
extern const std::size_t SKIN_BMP_SIZE;
extern const unsigned char SKIN_2X_BMP_BYTES[];
extern const std::size_t SKIN_2X_BMP_SIZE;
extern const unsigned char ICON_BMP_BYTES[];
extern const std::size_t ICON_BMP_SIZE;
