// The window's painter pass: what RenderLabel gathers from the main window for PaintLabel,
// what it writes back, and the messages of the pictures the pass could not draw.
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
#include "render/SelectionHandles.h"

#include <QAction>
#include <QComboBox>
#include <QScrollBar>

namespace {

PictureMessages g_pictureMessages;   // shown in this pass or run
bool g_inPrintRun = false;           // printing passes since the last board pass
PaintReport g_lastReport;

int ScrollValue(const QScrollBar* bar) { return bar ? bar->value() : 250; }

bool RulersShown(const frmMain& f) { return f.mnuFileRulers && f.mnuFileRulers->isChecked(); }

}  // namespace

BoardControls frmMain::DesignBoardControls() { return BoardArea ? BoardArea->controls(lblHold) : BoardControls{}; }

PaintOptions frmMain::PaintOptionsFor(double XOffset, double YOffset, bool ToPrinter) const
{
    PaintOptions o = SettingsPaintOptions(XOffset, YOffset, ToPrinter, PreviewMode);
    if (cboFont && !cboFont->currentText().trimmed().isEmpty()) o.ListFontName = cboFont->currentText().trimmed();
    if (cboSize) o.ListFontSize = ParseNumber(cboSize->currentText());
    if (!ToPrinter) {
        o.Rulers = RulersShown(*this);
        o.ScrollX = ScrollValue(hS1);
        o.ScrollY = ScrollValue(vS1);
    }
    return o;
}

const PaintReport& LastRenderReport() { return g_lastReport; }

void ResetPictureMessages() { g_pictureMessages.reset(); }

void RenderLabel(double XOffset, double YOffset, bool ToPrinter, PictureRun* pictures)
{
    g_lastReport = PaintReport{};
    frmMain* f = gMainForm;
    if (!f) return;
    if (!f->FormActivated || f->RedrawSuspended) return;
    ++gRenderLabelPasses;
    // A board pass draws on the board; the surface of a print run is left as it is, so that
    // a repaint in the middle of a run does not move the run off its page.
    DrawSurface* s = ToPrinter ? gDrawTarget : (f->picBoard ? &f->picBoard->surface() : nullptr);
    if (!s) return;
    if (!gDrawTarget) gDrawTarget = s;   // the board is the window's surface until a run takes it
    // A board pass reports afresh; a print run reports once from its first label on.
    if (!ToPrinter || !g_inPrintRun) ResetPictureMessages();
    g_inPrintRun = ToPrinter;

    const BoardControls board = ToPrinter ? BoardControls{} : f->DesignBoardControls();
    const MergeValues merge{gMergeFields.data(), static_cast<int>(gMergeFields.size())};
    PaintOptions options = f->PaintOptionsFor(XOffset, YOffset, ToPrinter);
    options.Pictures = ToPrinter ? pictures : nullptr;
    // A printing pass leaves the board's controls alone: the board pass that ends the run
    // places them, and a run does not touch them once a label.
    g_lastReport = PaintLabel(f->Document, f->View, *s, merge, options, ToPrinter ? nullptr : &board);
    if (g_lastReport.SerialUsed) f->SerialUsedOnLabel = true;
    g_pictureMessages.show(g_lastReport);
}

void ShowSelectionHandles(BoardItem* Target)
{
    if (!gMainForm) return;
    ShowSelectionHandles(Target, gMainForm->DesignBoardControls());
}

void ShowGroupSelection(int16_t)
{
    if (!gMainForm) return;
    ShowGroupSelection(gMainForm->Document, gMainForm->View, gMainForm->DesignBoardControls());
}
