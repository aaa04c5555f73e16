// Checks a BMP file before it is decoded: the toolkit's decoder returns a partly decoded image
// without an error for a file cut short or a broken RLE stream, so the whole file is judged here.
#pragma once

#include <cstddef>
#include <cstdint>

struct BmpShape {
    int width;
    int height;   // in rows, also for a top-down file (whose header holds it negated)
};

// 1 when bytes hold a whole BMP file: a known header, width and height from 1 to maxSide and at
// most maxPixels pixels, one plane, a known pixel format, the palette and every row of pixels
// inside the file, and an RLE stream that stays inside the bitmap and ends with its end mark.
// Fills shape then.
int CheckBmpFile(const unsigned char *bytes, std::size_t size, int maxSide, BmpShape &shape,
                 std::uint64_t maxPixels = UINT64_MAX);
