// The window's drawing objects and geometry: established by start-up, released at close.
// Written by app/startup.cpp (settingsPath also by app/settings.cpp), on the window's thread.
#pragma once

#include "platform/platform.h"

constexpr int PATH_BUFFER = 260;   // bytes of a file path, terminator included

struct WindowSetup {
    SurfaceHandle backBuffer = nullptr;   // the view's size at the screen's ratio; RenderBoard draws into it
    BitmapHandle skinBitmap = nullptr;    // "skin.bmp" (or "skin@2x.bmp") beside the executable, else the built-in skin
    Rect viewRect{};                      // where the view is shown, client coordinates
    Point editOrigin{};                   // top-left of the Edit-mode drag area, client coordinates
    Point boardOrigin{};                  // top-left of the board (Play-mode drag area), client coordinates
    char settingsPath[PATH_BUFFER] = "";   // full path of the settings file; empty: settings skipped
};

extern WindowSetup setup;
