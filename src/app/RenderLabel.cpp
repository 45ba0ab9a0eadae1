// The window's painter pass: a board pass goes to the board; a printing pass gathers from
// the window what PaintLabel needs for one label on gDrawTarget, and shows the messages of
// the pictures the run could not draw.
#include "render/RenderLabel.h"

#include "app/frmMain.h"
#include "board/DesignBoard.h"
#include "model/MergeGlobals.h"
#include "platform/DialogService.h"
#include "platform/DrawSurface.h"
#include "platform/ParseNumber.h"
#include "render/LabelPainter.h"
#include "render/PassOptions.h"
#include "render/PictureMessages.h"

#include <QComboBox>

namespace {

PictureMessages g_pictureMessages;   // shown in this run
bool g_inPrintRun = false;           // printing passes since the last board pass

}  // namespace

PaintOptions frmMain::PaintOptionsFor(double XOffset, double YOffset) const
{
    PaintOptions o = SettingsPaintOptions(XOffset, YOffset, true, PreviewMode);
    if (cboFont && !cboFont->currentText().trimmed().isEmpty()) o.ListFontName = cboFont->currentText().trimmed();
    if (cboSize) o.ListFontSize = ParseNumber(cboSize->currentText());
    return o;
}

void ResetPictureMessages() { g_pictureMessages.reset(); }

void RenderLabel(double XOffset, double YOffset, bool ToPrinter, PictureRun* pictures)
{
    frmMain* f = gMainForm;
    if (!ToPrinter) {
        // A board pass that paints ends a print run; the board is the window's surface until
        // a run takes it.
        if (f && f->Board && f->FormActivated && !f->RedrawSuspended) {
            g_inPrintRun = false;
            if (!gDrawTarget) gDrawTarget = &f->Board->picBoard->surface();
        }
        if (f && f->Board) {
            f->Board->RenderLabel(XOffset, YOffset, false);
        } else {
            RecordRenderReport(PaintReport{});
        }
        return;
    }
    RecordRenderReport(PaintReport{});
    if (!f) return;
    if (!f->FormActivated || f->RedrawSuspended) return;
    ++gRenderLabelPasses;
    // The surface of a print run is left as it is, so that a repaint in the middle of a run
    // does not move the run off its page.
    DrawSurface* s = gDrawTarget;
    if (!s) return;
    // A print run reports once from its first label on.
    if (!g_inPrintRun) ResetPictureMessages();
    g_inPrintRun = true;

    const MergeValues merge{gMergeFields.data(), static_cast<int>(gMergeFields.size())};
    PaintOptions options = f->PaintOptionsFor(XOffset, YOffset);
    options.Pictures = pictures;
    // A printing pass leaves the board's controls alone: the board pass that ends the run
    // places them.
    const PaintReport report = PaintLabel(f->Document, f->View, *s, merge, options);
    RecordRenderReport(report);
    if (report.SerialUsed) f->SerialUsedOnLabel = true;
    g_pictureMessages.show(report);
}
