// STAND-IN, deleted when the zoom handling lands on main: the zoom list sets the zoom and
// the board's scale.
#include "app/frmMain.h"

#include "app/modPublicFunctions.h"

#include <QComboBox>

void frmMain::cboZoom_Click()
{
    QString t = cboZoom->currentText();
    t.chop(1);
    const double z = ParseNumber(t) / 100.0;
    if (z > 0) Zoom = z;
    picBoard->applyZoomScale(Zoom);
}
