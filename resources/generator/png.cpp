// A minimal PNG writer: IHDR, one IDAT of stored deflate blocks, IEND.
#include "png.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Complementing on entry and exit lets a caller pass an earlier result as crc and continue over
// more data; the default 0 starts the register at all ones.
std::uint32_t Crc32(const std::uint8_t *data, std::size_t size, std::uint32_t crc = 0) {
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // 0u - (crc & 1u) is all ones when the low bit is set and 0 otherwise, so the polynomial
        // is applied without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::uint32_t Adler32(const std::vector<std::uint8_t> &data) {
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : data) {
        // Reducing both sums at every byte keeps them below 65521, so each fits its 16-bit half of
        // the result.
        a = (a + byte) % 65521u;
        b = (b + a) % 65521u;
    }
    return (b << 16) | a;
}

void PutBigEndian(std::vector<std::uint8_t> &out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutChunk(std::vector<std::uint8_t> &out, const char *type, const std::vector<std::uint8_t> &data) {
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // The checksum covers the type and the data but not the length, so these two are joined first;
    // type must point to at least four characters.
    std::vector<std::uint8_t> typed(type, type + 4);
    typed.insert(typed.end(), data.begin(), data.end());
    out.insert(out.end(), typed.begin(), typed.end());
    PutBigEndian(out, Crc32(typed.data(), typed.size()));
}

// Clamps before narrowing, as a cast alone would wrap: 256 would become 0, while here it becomes
// 255.
std::uint8_t Channel(double value) { return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L)); }

}   // namespace

std::vector<std::uint8_t> EncodePng(const Canvas &canvas) {
    std::vector<std::uint8_t> raw;   // filter byte 0, then RGB, per row
    for (int y = 0; y < canvas.height; ++y) {
        raw.push_back(0);
        for (int x = 0; x < canvas.width; ++x) {
            const Rgb &p = canvas.pixels[static_cast<std::size_t>(y) * canvas.width + x];
            raw.push_back(Channel(p.r));
            raw.push_back(Channel(p.g));
            raw.push_back(Channel(p.b));
        }
    }
    std::vector<std::uint8_t> zlib = {0x78, 0x01};
    constexpr std::size_t BLOCK = 65535;
    // A stored block's length field has 16 bits, hence the limit: 70000 raw bytes become blocks of
    // 65535 and 4465. The test at == 0 gives an empty picture its one final block.
    for (std::size_t at = 0; at < raw.size() || at == 0; at += BLOCK) {
        std::size_t length = std::min(BLOCK, raw.size() - at);
        zlib.push_back(at + length >= raw.size() ? 1 : 0);   // last block flag, type "stored"
        zlib.push_back(static_cast<std::uint8_t>(length));
        zlib.push_back(static_cast<std::uint8_t>(length >> 8));
        // The length is followed by its complement, both low byte first, unlike the big-endian
        // numbers elsewhere in the format.
        zlib.push_back(static_cast<std::uint8_t>(~length));
        zlib.push_back(static_cast<std::uint8_t>(~length >> 8));
        zlib.insert(zlib.end(), raw.begin() + static_cast<long>(at), raw.begin() + static_cast<long>(at + length));
        if (raw.empty()) break;
    }
    // Taken over the raw rows, without the block headers.
    PutBigEndian(zlib, Adler32(raw));

    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    PutBigEndian(header, static_cast<std::uint32_t>(canvas.width));
    PutBigEndian(header, static_cast<std::uint32_t>(canvas.height));
    header.insert(header.end(), {8, 2, 0, 0, 0});   // 8 bits, RGB, deflate, no filter choice, no interlace
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", zlib);
    PutChunk(png, "IEND", {});
    return png;
}
