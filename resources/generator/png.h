// PNG encoding of a canvas, for the icon that desktop menus show (they do not read BMP).
#pragma once

#include <cstdint>
#include <vector>

#include "canvas.h"

// 8-bit RGB, stored (uncompressed) deflate blocks: small pictures only.
std::vector<std::uint8_t> EncodePng(const Canvas &canvas);
