// Stroked capital letters (G, O, A, L: what the goal panel needs), anti-aliased by supersampling.
#pragma once

#include "canvas.h"

struct Lettering {
    double height;    // of the stroke centre lines, pixels
    double stroke;    // stroke width, pixels
    double spacing;   // between letters, pixels
};

// Width of the word's centre lines, pixels.
double WordWidth(const char *word, const Lettering &lettering);
// Draws the word with the top-left of its centre lines at (left, top); unknown letters are gaps.
void DrawWord(Canvas &canvas, const char *word, double left, double top, const Lettering &lettering, Rgb colour);
