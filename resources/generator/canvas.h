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
Rgb &PixelAt(Canvas &canvas, int x, int y);

// a + (b - a) * t, t clamped to 0..1.
Rgb Mix(Rgb a, Rgb b, double t);
Rgb Scale(Rgb colour, double factor);

// Copies source to (x, y) of target.
void Paste(Canvas &target, const Canvas &source, int x, int y);

// The picture as a 24-bit, bottom-up, uncompressed BMP file.
std::vector<std::uint8_t> EncodeBmp(const Canvas &canvas);
int WriteFile(const std::string &path, const std::vector<std::uint8_t> &bytes);
