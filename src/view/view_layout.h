// The drawing's fonts and colours and the helpers its drawing steps share; the places and sizes
// are in view/view_geometry.h.
#pragma once

#include "platform/platform.h"
#include "resources/skin_layout.h"
#include "view/view_geometry.h"
#include "window/window_state.h"

constexpr const char *LABEL_FACE = "Arial";
constexpr int LABEL_HEIGHT = 24;
constexpr int LABEL_WEIGHT = 400;
constexpr int LABEL_FIXED_PITCH = 1;
constexpr Color LABEL_COLOR = MakeColor(0, 0, 0);

constexpr Color MARKER_COLOR = MakeColor(150, 150, 255);
// Two tones for each mark, so that one of them stands out (3:1 or more) from every surface of the
// built-in skin: the dark grooves and cherry wood, the felt, the light goal and maple.
constexpr Color FOCUS_CORE_COLOR = MakeColor(20, 20, 140);   // dark blue
constexpr Color FOCUS_LINE_COLOR = MakeColor(255, 255, 255);
constexpr Color HINT_CORE_COLOR = MakeColor(255, 190, 0);   // amber
constexpr Color HINT_EDGE_COLOR = MakeColor(0, 0, 0);

static_assert(sizeof PIECE_REGIONS / sizeof PIECE_REGIONS[0] == PIECE_KIND_COUNT, "one skin region per kind");

// Kind of an anchor code, 0 for any other code.
inline int AnchorKind(int code) { return IsAnchorCode(code) ? code / 10 : 0; }

// Copies a skin region into the back buffer with its top-left at (x, y).
void DrawRegion(const SkinRegion &region, int x, int y);
// The image of a piece kind (1 to 4); any other kind draws nothing.
void DrawPiece(int kind, int x, int y);
void DrawMarker(int x, int y);

// The mode-dependent overlay: the held piece, the dragged pieces or the animation.
void DrawOverlay();
