// The window's board pass for callers that do not hold the board.
#include "render/RenderLabel.h"

#include "app/frmMain.h"
#include "render/LabelPainter.h"

void RenderLabel(double XOffset, double YOffset, bool ToPrinter)
{
    frmMain* f = gMainForm;
    // The labels of a print run are painted by the run itself.
    if (ToPrinter) return;
    if (f && f->Board) f->Board->RenderLabel(XOffset, YOffset, false);
    else RecordRenderReport(PaintReport{});
}
