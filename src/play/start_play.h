// The seam between the editor and play: startLayout turned into the play model and a new record.
#pragma once

void StartPlay();
