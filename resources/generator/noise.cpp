// Value noise on an integer lattice with smoothstep interpolation.
#include "noise.h"

#include <cmath>
#include <cstdint>

namespace {

double LatticeValue(int x, int y, int seed) {
    // The casts to unsigned make negative coordinates and seeds wrap with defined results, so
    // lattice points left of or above zero hash like the others.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // Keeps the low 24 bits and maps them linearly: 0 gives -1.0 and 0xFFFFFF gives 1.0.
    return (h & 0xFFFFFF) / static_cast<double>(0xFFFFFF) * 2.0 - 1.0;
}

double Smooth(double t) { return t * t * (3.0 - 2.0 * t); }

}   // namespace

double ValueNoise(double x, double y, int seed) {
    // Floor, not a plain cast, which would round towards zero: x = -0.25 lies in cell -1 with
    // fraction 0.75.
    const double fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const double tx = Smooth(x - fx), ty = Smooth(y - fy);
    const double top = LatticeValue(ix, iy, seed) + (LatticeValue(ix + 1, iy, seed) - LatticeValue(ix, iy, seed)) * tx;
    const double bottom =
        LatticeValue(ix, iy + 1, seed) + (LatticeValue(ix + 1, iy + 1, seed) - LatticeValue(ix, iy + 1, seed)) * tx;
    return top + (bottom - top) * ty;
}

double FractalNoise(double x, double y, int seed, int octaves) {
    double sum = 0.0, amplitude = 1.0, norm = 0.0;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += ValueNoise(x, y, seed + octave * 101) * amplitude;
        norm += amplitude;
        x *= 2.0;
        y *= 2.0;
        amplitude *= 0.5;
    }
    // Dividing by the summed amplitudes, 1.75 for three octaves, keeps the result in -1..1;
    // octaves must be at least 1, or this is 0 / 0.
    return sum / norm;
}
