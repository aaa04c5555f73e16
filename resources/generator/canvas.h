// An RGB picture in memory, the few blends the skin art needs, and its BMP encoding.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Rgb {
    double r, g, b;   // 0 to 255
};

struct Canvas {
    int width = 0, height = 0;
    std::vector<Rgb> pixels;   // row-major, top row first
};

Canvas MakeCanvas(int width, int height, Rgb fill);
// The 1x position sampled by pixel `pixel` of a picture drawn at `scale`: its centre, on the 1x
// grid whose pixels are sampled at their own positions. At scale 1 the pixel itself.
inline double AtScale(int pixel, int scale) { return (pixel + 0.5) / scale - 0.5; }
Rgb &PixelAt(Canvas &canvas, int x, int y);

// a + (b - a) * t, t clamped to 0..1.
Rgb Mix(Rgb a, Rgb b, double t);
Rgb Scale(Rgb colour, double factor);

// Copies source to (x, y) of target.
void Paste(Canvas &target, const Canvas &source, int x, int y);

// The picture as a 24-bit, bottom-up, uncompressed BMP file.
std::vector<std::uint8_t> EncodeBmp(const Canvas &canvas);
int WriteFile(const std::string &path, const std::vector<std::uint8_t> &bytes);
