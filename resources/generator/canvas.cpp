// RGB canvas and the 24-bit BMP writer of the skin generator.
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace {

// Holds a picture as floating-point RGB values and turns it into the bytes of a BMP file in
// memory, which WriteFile can then put on disk. Mix and Scale do not limit the channels they
// return, so a value may pass 255 until EncodeBmp sends it through ToByte. Coordinates are not
// checked here, so callers must keep them inside the canvas.
constexpr int BMP_FILE_HEADER_SIZE = 14;
constexpr int BMP_INFO_HEADER_SIZE = 40;
constexpr int BMP_BITS_PER_PIXEL = 24;
constexpr int BMP_PIXELS_PER_METRE = 2835;   // 72 dpi

// Shifting makes the result independent of the host's byte order: 2835 (0x0B13) with count 4 gives
// 13 0B 00 00.
void PutLittleEndian(std::vector<std::uint8_t> &bytes, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Clamping comes before the narrowing cast, which would otherwise wrap: 300 becomes 255, not 44.
std::uint8_t ToByte(double channel) { return static_cast<std::uint8_t>(std::clamp(std::lround(channel), 0L, 255L)); }

}   // namespace

Canvas MakeCanvas(int width, int height, Rgb fill) {
    Canvas canvas;
    canvas.width = width;
    canvas.height = height;
    canvas.pixels.assign(static_cast<std::size_t>(width) * height, fill);
    return canvas;
}

Rgb &PixelAt(Canvas &canvas, int x, int y) { return canvas.pixels[static_cast<std::size_t>(y) * canvas.width + x]; }

Rgb Mix(Rgb a, Rgb b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb Scale(Rgb colour, double factor) { return {colour.r * factor, colour.g * factor, colour.b * factor}; }

// Nothing is clipped: the source must fit inside the target at (x, y), since a column past the
// right edge would land in the next row.
void Paste(Canvas &target, const Canvas &source, int x, int y) {
    for (int row = 0; row < source.height; ++row)
        for (int column = 0; column < source.width; ++column)
            PixelAt(target, x + column, y + row) = source.pixels[static_cast<std::size_t>(row) * source.width + column];
}

std::vector<std::uint8_t> EncodeBmp(const Canvas &canvas) {
    // Each row is padded to a multiple of four bytes.
    const int rowBytes = (canvas.width * 3 + 3) / 4 * 4;
    const std::uint32_t pixelBytes = static_cast<std::uint32_t>(rowBytes) * canvas.height;
    const std::uint32_t dataOffset = BMP_FILE_HEADER_SIZE + BMP_INFO_HEADER_SIZE;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(dataOffset + pixelBytes);
    bytes.push_back('B');
    bytes.push_back('M');
    PutLittleEndian(bytes, dataOffset + pixelBytes, 4);
    PutLittleEndian(bytes, 0, 4);   // reserved
    PutLittleEndian(bytes, dataOffset, 4);
    PutLittleEndian(bytes, BMP_INFO_HEADER_SIZE, 4);
    PutLittleEndian(bytes, static_cast<std::uint32_t>(canvas.width), 4);
    PutLittleEndian(bytes, static_cast<std::uint32_t>(canvas.height), 4);   // positive: bottom-up
    PutLittleEndian(bytes, 1, 2);                                           // planes
    PutLittleEndian(bytes, BMP_BITS_PER_PIXEL, 2);
    PutLittleEndian(bytes, 0, 4);   // no compression
    PutLittleEndian(bytes, pixelBytes, 4);
    PutLittleEndian(bytes, BMP_PIXELS_PER_METRE, 4);
    PutLittleEndian(bytes, BMP_PIXELS_PER_METRE, 4);
    PutLittleEndian(bytes, 0, 4);   // colours used
    PutLittleEndian(bytes, 0, 4);   // important colours
    // The positive height in the header promises the bottom row first, while the canvas keeps its
    // top row first.
    for (int row = canvas.height - 1; row >= 0; --row) {
        for (int column = 0; column < canvas.width; ++column) {
            const Rgb &pixel = canvas.pixels[static_cast<std::size_t>(row) * canvas.width + column];
            // BMP stores 24-bit pixels as blue, green, red.
            bytes.push_back(ToByte(pixel.b));
            bytes.push_back(ToByte(pixel.g));
            bytes.push_back(ToByte(pixel.r));
        }
        // A 75-pixel row has 225 colour bytes and rowBytes is 228, so three zeros follow.
        for (int pad = canvas.width * 3; pad < rowBytes; ++pad) bytes.push_back(0);
    }
    return bytes;
}

int WriteFile(const std::string &path, const std::vector<std::uint8_t> &bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open also ends here as 0, because the stream stays in its failed state.
    return out.good() ? 1 : 0;
}
