// Colours of the built-in skin and icon, named once.
#pragma once

#include "canvas.h"

constexpr Rgb GROOVE = {22, 86, 34};          // the dark green gaps between cells and pieces
constexpr Rgb FELT = {56, 186, 66};           // an empty cell
constexpr Rgb GOAL_FELT = {192, 234, 176};    // the goal panel
constexpr Rgb GOAL_INK = {46, 128, 56};       // the word GOAL and the panel's inner line
constexpr Rgb GOAL_SHINE = {236, 250, 230};   // the light edge of the engraved letters
constexpr Rgb PIECE_OUTLINE = {62, 36, 18};   // the thin dark edge of every piece
constexpr Rgb WHITE = {255, 255, 255};
constexpr Rgb BLACK = {0, 0, 0};

struct WoodTone {
    Rgb light;   // between the grain lines
    Rgb dark;    // the grain lines
};

constexpr WoodTone MAPLE = {{238, 200, 146}, {184, 128, 72}};   // the small, vertical and horizontal pieces
constexpr WoodTone CHERRY = {{204, 102, 64}, {118, 46, 26}};    // the big piece, the one to bring home
