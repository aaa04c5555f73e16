// The seam between the editor and play: startLayout turned into the play model and a new record.
#pragma once

extern int smallCount, verticalCount, horizontalCount, bigCount;   // pieces of startLayout

void StartPlay();
