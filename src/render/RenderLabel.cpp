#include "render/RenderLabel.h"

#include "app/StandIn_Board.h"
#include "app/frmMain.h"

// Placeholder until the label painter lands: it keeps the painter's guard and counts passes.
void RenderLabel(double, double, bool)
{
    if (!gMainForm || !gMainForm->FormActivated || gMainForm->RedrawSuspended) return;
    ++gRenderLabelPasses;
    if (gMainForm->picBoard) gMainForm->picBoard->update();
}
