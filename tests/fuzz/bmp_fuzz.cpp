// Fuzz target: the BMP file check that runs before the decoder. Any bytes are judged without a
// read outside them, and a file passed as whole has a size within the bounds.
#include <cstdint>
#include <cstdlib>

#include "platform/qt/bmp_check.h"

namespace {
constexpr int MAX_SIDE = 8192;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    BmpShape shape = {0, 0};
    if (CheckBmpFile(data, size, MAX_SIDE, shape) &&
        (shape.width < 1 || shape.height < 1 || shape.width > MAX_SIDE || shape.height > MAX_SIDE))
        std::abort();
    return 0;
}
