// Undo and step animation (filled in by the play work).
#include "play/animation.h"

void UndoStep() {}
void UndoTimerTick() {}
void SetUpMoveForward() {}
void SetUpMoveBack() {}
int AnimationFrame() { return 1; }
void StopAnimation() {}
