// The pieces of the layout a game started from. Written by play/start_play.cpp alone, on the
// window's thread.
#pragma once

struct StartCounts {
    int smallCount = 0;
    int verticalCount = 0;
    int horizontalCount = 0;
    int bigCount = 0;
};

extern StartCounts startCounts;
