// BMP files built byte by byte for the bitmap loading tests: the toolkit's own writer makes only
// bottom-up uncompressed files, and damaged files are made from these by cutting or patching.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Colour 0xRRGGBB of the pixel at (x, y), y = 0 being the top row.
using BmpPixel = std::function<std::uint32_t(int x, int y)>;

// The file and info headers of a 24-bit uncompressed file of width x height (height negative for
// top-down rows); no pixels.
std::string Bmp24Header(int width, int height);
// A whole 24-bit uncompressed file, rows bottom-up or top-down.
std::string Bmp24File(int width, int height, const BmpPixel &pixel, bool topDown);
// A whole 8-bit RLE file: palette, and the palette index of each pixel, coded as runs of equal
// indices, an end-of-line mark after every row and the end-of-bitmap mark.
std::string BmpRle8File(int width, int height, const std::vector<std::uint32_t> &palette,
                        const std::function<int(int x, int y)> &index);
// Where the pixel data of a file built here begins.
std::size_t BmpPixelOffset(const std::string &file);
