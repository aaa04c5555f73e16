// Each letter is a set of line segments in a unit box (x 0..LETTER_WIDTH, y 0..1, y down); arcs
// are polylines. A pixel's coverage is the share of its subsamples within half a stroke of any
// segment.
#include "letters.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Draws words as strokes of even width, without a font. DrawWord takes each letter's segments from
// LetterSegments, scales them by the lettering height and shifts them to the letter's place,
// collecting the whole word in one list. It then visits the pixels around the word, uses
// DistanceToSegment to count the subsamples that the strokes cover, and blends the colour in by
// that share. WordWidth uses the same letter advance, so a caller can centre a word before drawing
// it.
constexpr double PI = 3.14159265358979323846;
constexpr double LETTER_WIDTH = 0.74;
constexpr int ARC_SEGMENTS = 48;
constexpr int SUBSAMPLES = 4;   // per axis

struct Segment {
    double x0, y0, x1, y1;
};

// An elliptic arc around the letter box's centre, angles in degrees counter-clockwise from the
// right (as seen on the page).
void AddArc(std::vector<Segment> &segments, double fromDegrees, double toDegrees) {
    const double cx = LETTER_WIDTH / 2, cy = 0.5, rx = LETTER_WIDTH / 2, ry = 0.5;
    double previousX = 0, previousY = 0;
    for (int i = 0; i <= ARC_SEGMENTS; ++i) {
        const double angle = (fromDegrees + (toDegrees - fromDegrees) * i / ARC_SEGMENTS) * PI / 180.0;
        // The sine is subtracted because y grows downwards: 90 degrees gives (0.37, 0), the top of
        // the box.
        const double x = cx + rx * std::cos(angle), y = cy - ry * std::sin(angle);
        // The first point only sets the start, so 49 points make 48 joined segments.
        if (i > 0) segments.push_back({previousX, previousY, x, y});
        previousX = x;
        previousY = y;
    }
}

std::vector<Segment> LetterSegments(char letter) {
    std::vector<Segment> segments;
    switch (letter) {
    case 'G':
        // Runs from the upper right over the top, left and bottom to the middle right; the missing
        // 0 to 38 degrees are the letter's opening.
        AddArc(segments, 38, 360);
        segments.push_back({LETTER_WIDTH, 0.5, LETTER_WIDTH, 0.62});
        segments.push_back({LETTER_WIDTH, 0.5, 0.42, 0.5});
        break;
    case 'O': AddArc(segments, 0, 360); break;
    case 'A':
        segments.push_back({0.0, 1.0, LETTER_WIDTH / 2, 0.0});
        segments.push_back({LETTER_WIDTH / 2, 0.0, LETTER_WIDTH, 1.0});
        segments.push_back({0.15, 0.66, LETTER_WIDTH - 0.15, 0.66});
        break;
    case 'L':
        segments.push_back({0.06, 0.0, 0.06, 1.0});
        segments.push_back({0.06, 1.0, LETTER_WIDTH - 0.04, 1.0});
        break;
    default: break;
    }
    return segments;
}

double DistanceToSegment(double px, double py, const Segment &s) {
    const double dx = s.x1 - s.x0, dy = s.y1 - s.y0;
    const double lengthSquared = dx * dx + dy * dy;
    // A segment of no length is treated as a point, which avoids dividing by zero.
    double t = lengthSquared > 0 ? ((px - s.x0) * dx + (py - s.y0) * dy) / lengthSquared : 0.0;
    // Keeps the nearest point on the segment itself, which also gives strokes round ends.
    t = std::clamp(t, 0.0, 1.0);
    const double ex = s.x0 + t * dx - px, ey = s.y0 + t * dy - py;
    return std::sqrt(ex * ex + ey * ey);
}

}   // namespace

double WordWidth(const char *word, const Lettering &lettering) {
    int count = 0;
    for (const char *p = word; *p; ++p) ++count;
    // Without this an empty word would get a width of minus one spacing.
    if (count == 0) return 0.0;
    // Four letters at height 30 and spacing 6 give 4 * 22.2 + 3 * 6 = 106.8.
    return count * LETTER_WIDTH * lettering.height + (count - 1) * lettering.spacing;
}

void DrawWord(Canvas &canvas, const char *word, double left, double top, const Lettering &lettering, Rgb colour) {
    // Segments in canvas pixels.
    std::vector<Segment> segments;
    double x = left;
    for (const char *p = word; *p; ++p) {
        for (const Segment &s : LetterSegments(*p))
            segments.push_back({x + s.x0 * lettering.height, top + s.y0 * lettering.height, x + s.x1 * lettering.height,
                                top + s.y1 * lettering.height});
        x += LETTER_WIDTH * lettering.height + lettering.spacing;
    }
    const double half = lettering.stroke / 2;
    // The box allows for half a stroke plus a pixel and is cut to the canvas, so a word partly
    // outside is cropped rather than written out of bounds.
    const int x0 = std::max(0, static_cast<int>(std::floor(left - half - 1)));
    const int x1 = std::min(canvas.width - 1, static_cast<int>(std::ceil(x + half + 1)));
    const int y0 = std::max(0, static_cast<int>(std::floor(top - half - 1)));
    const int y1 = std::min(canvas.height - 1, static_cast<int>(std::ceil(top + lettering.height + half + 1)));
    for (int py = y0; py <= y1; ++py) {
        for (int px = x0; px <= x1; ++px) {
            int inside = 0;
            for (int sy = 0; sy < SUBSAMPLES; ++sy) {
                for (int sx = 0; sx < SUBSAMPLES; ++sx) {
                    const double qx = px + (sx + 0.5) / SUBSAMPLES, qy = py + (sy + 0.5) / SUBSAMPLES;
                    for (const Segment &s : segments) {
                        if (DistanceToSegment(qx, qy, s) <= half) {
                            ++inside;
                            // One hit is enough: a subsample near two joined strokes counts once,
                            // so joints get no extra weight.
                            break;
                        }
                    }
                }
            }
            if (inside) {
                Rgb &pixel = PixelAt(canvas, px, py);
                // With 4 of the 16 subsamples inside, the pixel moves a quarter of the way to the
                // colour.
                pixel = Mix(pixel, colour, static_cast<double>(inside) / (SUBSAMPLES * SUBSAMPLES));
            }
        }
    }
}
