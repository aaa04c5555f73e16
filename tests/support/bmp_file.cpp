// Writing BMP headers, rows and RLE runs by hand.
#include "bmp_file.h"

namespace {

// Appends the low 16 bits, low byte first, so 0x1234 goes out as 34 12.
void Put16(std::string &out, std::uint32_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}
void Put32(std::string &out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// File header and a 40-byte info header.
std::string Headers(int width, int height, int bitsPerPixel, std::uint32_t compression, std::uint32_t colors,
                    std::uint32_t pixelBytes) {
    // Pixel data follows the 14-byte file header, the 40-byte info header and four bytes per
    // palette entry: 54 without a palette, 62 with two colours.
    const std::uint32_t offset = 14 + 40 + colors * 4;
    std::string out = "BM";
    Put32(out, offset + pixelBytes);
    Put32(out, 0);
    Put32(out, offset);
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(width));
    // A negative height wraps to two's complement, -2 to 0xFFFFFFFE, which marks the rows as
    // top-down.
    Put32(out, static_cast<std::uint32_t>(height));
    Put16(out, 1);
    Put16(out, static_cast<std::uint32_t>(bitsPerPixel));
    Put32(out, compression);
    Put32(out, pixelBytes);
    Put32(out, 2835);
    Put32(out, 2835);
    Put32(out, colors);
    Put32(out, 0);
    return out;
}

}   // namespace

std::string Bmp24Header(int width, int height) {
    // Rows are padded to a multiple of four bytes: width 3 needs 9 and takes 12.
    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(width) * 3 + 3) / 4 * 4;
    const std::uint32_t rows = static_cast<std::uint32_t>(height < 0 ? -height : height);
    return Headers(width, height, 24, 0, 0, rowBytes * rows);
}

std::string Bmp24File(int width, int height, const BmpPixel &pixel, bool topDown) {
    std::string out = Bmp24Header(width, topDown ? -height : height);
    for (int row = 0; row < height; ++row) {
        // A bottom-up file starts with the picture's last row, so row 0 asks for y = height - 1.
        const int y = topDown ? row : height - 1 - row;
        int bytes = 0;
        for (int x = 0; x < width; ++x, bytes += 3) {
            const std::uint32_t rgb = pixel(x, y);
            // Pixels are stored blue, green, red.
            out += static_cast<char>(rgb & 0xFF);
            out += static_cast<char>((rgb >> 8) & 0xFF);
            out += static_cast<char>((rgb >> 16) & 0xFF);
        }
        // The padding must bring each row to the rowBytes that Bmp24Header counted.
        for (; bytes % 4 != 0; ++bytes) out += '\0';
    }
    return out;
}

std::string BmpRle8File(int width, int height, const std::vector<std::uint32_t> &palette,
                        const std::function<int(int x, int y)> &index) {
    std::string runs;
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width;) {
            const int value = index(x, y);
            // A run's length must fit one byte, and a zero there would introduce a mark, so 600
            // equal pixels become runs of 255, 255 and 90.
            int count = 1;
            while (x + count < width && count < 255 && index(x + count, y) == value) ++count;
            runs += static_cast<char>(count);
            runs += static_cast<char>(value);
            x += count;
        }
        // The explicit length keeps the zero bytes, at which a plain C string would end.
        runs += std::string("\0\0", 2);   // end of line
    }
    runs += std::string("\0\1", 2);   // end of bitmap
    std::string out = Headers(width, height, 8, 1, static_cast<std::uint32_t>(palette.size()),
                              static_cast<std::uint32_t>(runs.size()));
    // Low byte first, 0xRRGGBB becomes blue, green, red and a zero, the palette's entry order.
    for (std::uint32_t rgb : palette) Put32(out, rgb);
    return out + runs;
}

std::size_t BmpPixelOffset(const std::string &file) {
    const auto byte = [&file](int i) { return static_cast<std::size_t>(static_cast<unsigned char>(file[i])); };
    // Reads back the offset that Headers put after the two signature bytes and two 32-bit fields;
    // the file needs at least 14 bytes.
    return byte(10) | byte(11) << 8 | byte(12) << 16 | byte(13) << 24;
}
