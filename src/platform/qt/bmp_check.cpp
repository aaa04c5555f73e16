// The BMP file check: header fields, then the palette and the pixel data against the file's size,
// walking an RLE stream as a decoder would.
#include "platform/qt/bmp_check.h"

#include <cstdint>

namespace {

constexpr std::size_t FILE_HEADER_BYTES = 14;
constexpr std::uint32_t CORE_HEADER_BYTES = 12;   // the old header: 16-bit sizes, 3-byte colours
constexpr std::uint32_t INFO_HEADER_BYTES = 40;
constexpr std::size_t BITFIELD_MASK_BYTES = 12;   // red, green and blue masks after an info header

enum : std::uint32_t { BI_RGB = 0, BI_RLE8 = 1, BI_RLE4 = 2, BI_BITFIELDS = 3 };

std::uint32_t U16(const unsigned char *p) { return p[0] | (p[1] << 8); }
std::uint32_t U32(const unsigned char *p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

bool KnownInfoHeader(std::uint32_t bytes) {
    return bytes == INFO_HEADER_BYTES || bytes == 52 || bytes == 56 || bytes == 108 || bytes == 124;
}

// Walks an RLE8 or RLE4 stream from data to end: every run must lie inside the width x height
// bitmap, and the stream must reach its end mark (0, 1) before the file ends.
bool RleStreamIsWhole(const unsigned char *data, const unsigned char *end, std::uint64_t width, std::uint64_t height,
                      bool fourBit) {
    std::uint64_t x = 0, y = 0;
    while (end - data >= 2) {
        const unsigned count = data[0], code = data[1];
        data += 2;
        if (count > 0) {   // a run of one value
            if (y >= height || x + count > width) return false;
            x += count;
            continue;
        }
        switch (code) {
        case 0:   // end of line
            x = 0;
            ++y;
            break;
        case 1:   // end of bitmap
            return true;
        case 2:   // move right and up
            if (end - data < 2) return false;
            x += data[0];
            y += data[1];
            data += 2;
            if (x > width || y > height) return false;
            break;
        default: {   // `code` pixels given one by one, padded to an even number of bytes
            std::size_t bytes = fourBit ? (code + 1) / 2 : code;
            bytes += bytes & 1;
            if (y >= height || x + code > width || static_cast<std::size_t>(end - data) < bytes) return false;
            x += code;
            data += bytes;
            break;
        }
        }
    }
    return false;
}

}   // namespace

int CheckBmpFile(const unsigned char *bytes, std::size_t size, int maxSide, BmpShape &shape, std::uint64_t maxPixels) {
    if (!bytes || size < FILE_HEADER_BYTES + 4 || bytes[0] != 'B' || bytes[1] != 'M') return 0;
    const std::uint64_t pixelOffset = U32(bytes + 10);
    const std::uint32_t headerBytes = U32(bytes + 14);
    if (headerBytes != CORE_HEADER_BYTES && !KnownInfoHeader(headerBytes)) return 0;
    if (FILE_HEADER_BYTES + headerBytes > size) return 0;
    const unsigned char *header = bytes + FILE_HEADER_BYTES;

    std::int64_t width, height;
    std::uint32_t planes, bitsPerPixel, compression = BI_RGB, colorsUsed = 0, colorBytes = 4;
    if (headerBytes == CORE_HEADER_BYTES) {
        width = U16(header + 4);
        height = U16(header + 6);
        planes = U16(header + 8);
        bitsPerPixel = U16(header + 10);
        colorBytes = 3;
    } else {
        width = static_cast<std::int32_t>(U32(header + 4));
        height = static_cast<std::int32_t>(U32(header + 8));
        planes = U16(header + 12);
        bitsPerPixel = U16(header + 14);
        compression = U32(header + 16);
        colorsUsed = U32(header + 32);
    }
    const bool topDown = height < 0;
    const std::int64_t rows = topDown ? -height : height;
    if (width < 1 || rows < 1 || width > maxSide || rows > maxSide || planes != 1) return 0;
    if (static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(rows) > maxPixels) return 0;

    std::uint64_t tableEnd = FILE_HEADER_BYTES + headerBytes;   // header, masks and palette
    switch (compression) {
    case BI_RGB:
        if (bitsPerPixel != 1 && bitsPerPixel != 4 && bitsPerPixel != 8 && bitsPerPixel != 16 && bitsPerPixel != 24 &&
            bitsPerPixel != 32)
            return 0;
        break;
    case BI_RLE8:
    case BI_RLE4:
        if (topDown || bitsPerPixel != (compression == BI_RLE8 ? 8u : 4u)) return 0;
        break;
    case BI_BITFIELDS:
        if (bitsPerPixel != 16 && bitsPerPixel != 32) return 0;
        if (headerBytes == INFO_HEADER_BYTES) tableEnd += BITFIELD_MASK_BYTES;
        break;
    default: return 0;   // JPEG, PNG or unknown
    }
    if (bitsPerPixel <= 8) {
        const std::uint32_t most = 1u << bitsPerPixel;
        if (colorsUsed > most) return 0;
        tableEnd += static_cast<std::uint64_t>(colorsUsed ? colorsUsed : most) * colorBytes;
    }
    if (tableEnd > size || pixelOffset < tableEnd || pixelOffset > size) return 0;

    if (compression == BI_RLE8 || compression == BI_RLE4) {
        if (!RleStreamIsWhole(bytes + pixelOffset, bytes + size, static_cast<std::uint64_t>(width),
                              static_cast<std::uint64_t>(rows), compression == BI_RLE4))
            return 0;
    } else {
        const std::uint64_t rowBytes = (static_cast<std::uint64_t>(width) * bitsPerPixel + 31) / 32 * 4;
        if (rowBytes * static_cast<std::uint64_t>(rows) > size - pixelOffset) return 0;
    }
    shape = {static_cast<int>(width), static_cast<int>(rows)};
    return 1;
}
