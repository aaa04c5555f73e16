// The toolkit objects behind the platform's handles, for GUI tests only.
#pragma once

#include "platform/platform.h"

class QImage;
class QMenu;
class QWidget;

QWidget *DialogWidgetForTest(DialogHandle dialog);            // the dialog's top-level widget
QWidget *ControlWidgetForTest(DialogHandle dialog, int id);   // a control, or null
const QImage *SurfaceImageForTest(SurfaceHandle surface);     // the pixels of a surface
const QImage *BitmapImageForTest(BitmapHandle bitmap);        // the pixels of a bitmap
QMenu *PopupMenuForTest();                                    // the popup menu on show, or null
