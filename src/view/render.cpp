// Board rendering (filled in by the rendering work).
#include "view/render.h"

void RenderBoard() {}
