// The window's board pass: what RenderLabel gathers from the main window for PaintLabel, what
// it writes back, and the messages of the pictures the pass could not draw.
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

PictureMessages g_pictureMessages;   // shown in this pass
PaintReport g_lastReport;

int ScrollValue(const QScrollBar* bar) { return bar ? bar->value() : 250; }

bool RulersShown(const frmMain& f) { return f.mnuFileRulers && f.mnuFileRulers->isChecked(); }

}  // namespace

BoardControls frmMain::DesignBoardControls() { return BoardArea ? BoardArea->controls(lblHold) : BoardControls{}; }

PaintOptions frmMain::PaintOptionsFor(double XOffset, double YOffset, bool ToPrinter) const
{
    PaintOptions o = SettingsPaintOptions(XOffset, YOffset, ToPrinter, false);
    TakeListFonts(o);
    if (!ToPrinter) {
        o.Rulers = RulersShown(*this);
        o.ScrollX = ScrollValue(hS1);
        o.ScrollY = ScrollValue(vS1);
    }
    return o;
}

const PaintReport& LastRenderReport() { return g_lastReport; }

void ResetPictureMessages() { g_pictureMessages.reset(); }

void RenderLabel(double XOffset, double YOffset, bool ToPrinter)
{
    g_lastReport = PaintReport{};
    frmMain* f = gMainForm;
    if (!f) return;
    // The labels of a print run are painted by the run itself (printing/PrintTargets.h).
    if (ToPrinter) return;
    if (!f->FormActivated || f->RedrawSuspended) return;
    ++gRenderLabelPasses;
    DrawSurface* s = f->picBoard ? &f->picBoard->surface() : nullptr;
    if (!s) return;
    // Each board pass reports afresh.
    ResetPictureMessages();

    const BoardControls board = f->DesignBoardControls();
    const MergeValues merge{gMergeFields.data(), static_cast<int>(gMergeFields.size())};
    const PaintOptions options = f->PaintOptionsFor(XOffset, YOffset, false);
    g_lastReport = PaintLabel(f->Document, f->View, *s, merge, options, &board);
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
