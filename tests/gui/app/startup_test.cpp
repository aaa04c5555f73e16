/*
 * Prints the dialog's window, client, report control and view positions, its frame and caption
 * sizes and the screen point of client (0, 0), without comparing them with expected values.
 */
#include <cstdio>
#include "gui_fixture.h"
#include "resources/dialog_template.h"
class StartupTest : public GuiTest {};
TEST_F(StartupTest, Debug) {
  Rect w = GetWindowRectangle(mainDialog), c = GetClientRectangle(mainDialog);
  Rect r = GetControlRectangle(mainDialog, ID_REPORT);
  std::printf("W %d %d %d %d C %d %d %d %d R %d %d fw %d ch %d view %d %d\n", w.left,w.top,w.right,w.bottom,c.left,c.top,c.right,c.bottom,r.left,r.top,frameWidth,captionHeight,viewRect.left,viewRect.top);
  Point p = ClientToScreen(0,0);
  std::printf("c2s %d %d\n", p.x, p.y);
}
