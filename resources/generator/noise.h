// Smooth value noise for the wood grain and the felt of the cells; deterministic, so every build
// draws the same skin.
#pragma once

// Noise in -1..1, smooth in x and y, with a seed that picks an independent field.
double ValueNoise(double x, double y, int seed);
// Several octaves of ValueNoise, each twice as fine and half as strong; about -1..1.
double FractalNoise(double x, double y, int seed, int octaves);
