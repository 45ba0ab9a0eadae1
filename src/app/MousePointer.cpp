// The main window's mouse pointer, set by its run-time code.
#include "app/frmMain.h"

#include <QCursor>

void frmMain::SetMousePointer(int16_t Code)
{
    MousePointer = Code;
    switch (Code) {
    case 2: setCursor(Qt::CrossCursor); break;
    case 3: setCursor(Qt::IBeamCursor); break;
    case 5: setCursor(Qt::SizeAllCursor); break;
    case 6: setCursor(Qt::SizeBDiagCursor); break;
    case 8: setCursor(Qt::SizeFDiagCursor); break;
    case 99: setCursor(MouseIcon); break;
    default:
        MousePointer = 0;
        unsetCursor();
        break;
    }
}
