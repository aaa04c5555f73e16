// The program's icon: the 2x2 piece on a felt cell, drawn for each size the desktop's icon theme
// asks for. Rim, edge, grain and fibres are chosen per size rather than scaled from one picture.
#pragma once

#include "canvas.h"
#include "pieces.h"

struct IconSize {
    int pixels;         // width and height
    PieceStyle style;   // in the icon's own pixels
};

// Every size the icon theme expects; the build installs one PNG for each.
inline constexpr IconSize ICON_SIZES[] = {
    {16, {1, 1, 1, 1.0, 0.0}},   // a one-pixel rim; two grain lines, no fibres
    {24, {2, 2, 1, 0.9, 0.06}},     {32, {2, 3, 1, 1.0, 0.10}},
    {48, {3, 4, 1, 1.0, 0.16}},   // also the window's own icon
    {64, {4, 5, 1, 0.9, 0.16}},     {128, {7, 9, 2, 0.65, 0.16}},
    {256, {12, 16, 3, 0.45, 0.16}},   // about ten grain lines, as on a real piece of this size
};

// The style for a size of the table, or the first size's for one it does not hold.
constexpr const PieceStyle &IconStyle(int pixels) {
    for (const IconSize &size : ICON_SIZES)
        if (size.pixels == pixels) return size.style;
    return ICON_SIZES[0].style;
}

constexpr bool IsIconSize(int pixels) {
    for (const IconSize &size : ICON_SIZES)
        if (size.pixels == pixels) return true;
    return false;
}

Canvas DrawIcon(int pixels, const PieceStyle &style);
