// Draws the built-in skin (at 1x and, for high-density screens, at 2x with its own detail) and
// the window icon, and writes them as BMP files and as a C++ source that holds their bytes, and
// the icon at every size of the desktop's icon theme as PNG files for desktop menus.
// Usage: quib-skin-generator <skin.bmp> <skin@2x.bmp> <icon.bmp> <embedded_data.cpp> <icon-prefix>
// writes <icon-prefix>-N.png for each size N of ICON_SIZES.
#include <cstdio>
#include <string>
#include <vector>

#include "canvas.h"
#include "cells.h"
#include "icon.h"
#include "palette.h"
#include "pieces.h"
#include "png.h"
#include "resources/skin_layout.h"

namespace {

constexpr int CELL = 75;
constexpr int CELL_GROOVE = 2;   // per side: two neighbours make a 4-pixel gap
constexpr PieceStyle BOARD_PIECE = {CELL_GROOVE, 6};
constexpr int BYTES_PER_LINE = 16;
constexpr int HIGH_DENSITY_SCALE = 2;

// The seeds only pick different grain for each piece; any fixed values do. Every region is drawn
// at the scale, so it lies at scale times its 1x place.
Canvas DrawSkin(int scale) {
    Canvas skin = MakeCanvas(SKIN_WIDTH * scale, SKIN_HEIGHT * scale, GROOVE);
    const SkinRegion &big = PIECE_REGIONS[4], &vertical = PIECE_REGIONS[2];
    const SkinRegion &horizontal = PIECE_REGIONS[3], &small = PIECE_REGIONS[1];
    Paste(skin, DrawWoodPiece(big.width, big.height, 1, CHERRY, BOARD_PIECE, 4, scale), big.x * scale, big.y * scale);
    Paste(skin, DrawWoodPiece(vertical.width, vertical.height, 0, MAPLE, BOARD_PIECE, 2, scale), vertical.x * scale,
          vertical.y * scale);
    Paste(skin, DrawWoodPiece(horizontal.width, horizontal.height, 1, MAPLE, BOARD_PIECE, 3, scale),
          horizontal.x * scale, horizontal.y * scale);
    Paste(skin, DrawWoodPiece(small.width, small.height, 1, MAPLE, BOARD_PIECE, 1, scale), small.x * scale,
          small.y * scale);
    Paste(skin, DrawEmptyCell(CELL, CELL_GROOVE, 5, scale), EMPTY_CELL_REGION.x * scale, EMPTY_CELL_REGION.y * scale);
    Paste(skin, DrawGoalPanel(GOAL_REGION.width, CELL_GROOVE, 6, scale), GOAL_REGION.x * scale, GOAL_REGION.y * scale);
    return skin;
}

static_assert(IsIconSize(ICON_SIZE), "the window icon's size is one of the drawn sizes");

void AppendArray(std::string &source, const char *name, const std::vector<std::uint8_t> &bytes) {
    source += "extern const unsigned char " + std::string(name) + "_BYTES[] = {";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i % BYTES_PER_LINE == 0) source += "\n   ";
        char number[8];
        std::snprintf(number, sizeof number, " %u,", bytes[i]);
        source += number;
    }
    source += "\n};\n";
    source += "extern const std::size_t " + std::string(name) + "_SIZE = sizeof(" + name + "_BYTES);\n\n";
}

}   // namespace

int main(int argc, char **argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s <skin.bmp> <skin@2x.bmp> <icon.bmp> <embedded_data.cpp> <icon-prefix>\n",
                     argv[0]);
        return 2;
    }
    const std::vector<std::uint8_t> skin = EncodeBmp(DrawSkin(1));
    const std::vector<std::uint8_t> skin2x = EncodeBmp(DrawSkin(HIGH_DENSITY_SCALE));
    const std::vector<std::uint8_t> icon = EncodeBmp(DrawIcon(ICON_SIZE, IconStyle(ICON_SIZE)));
    std::string source =
        "// Written by the skin generator at build time: the built-in skins and icon as BMP bytes.\n"
        "#include \"resources/embedded_data.h\"\n\n";
    AppendArray(source, "SKIN_BMP", skin);
    AppendArray(source, "SKIN_2X_BMP", skin2x);
    AppendArray(source, "ICON_BMP", icon);
    const std::vector<std::uint8_t> sourceBytes(source.begin(), source.end());
    int written = WriteFile(argv[1], skin) && WriteFile(argv[2], skin2x) && WriteFile(argv[3], icon) &&
                  WriteFile(argv[4], sourceBytes);
    for (const IconSize &size : ICON_SIZES)
        written = written && WriteFile(std::string(argv[5]) + "-" + std::to_string(size.pixels) + ".png",
                                       EncodePng(DrawIcon(size.pixels, size.style)));
    if (!written) {
        std::fprintf(stderr, "%s: cannot write the output files\n", argv[0]);
        return 1;
    }
    return 0;
}
