// The print panel's run: the panel's numbers and the chosen layout become the options of the
// print loop, whose labels a DesignPrintTarget paints on the surface given.
#include "printing/PrintPanel.h"

#include "merge/MergePanel.h"
#include "model/Globals.h"
#include "model/LabelLayout.h"
#include "platform/AnsiText.h"
#include "platform/DrawSurface.h"
#include "platform/ParseNumber.h"
#include "printing/PrintHost.h"
#include "printing/PrintLoop.h"
#include "printing/PrintTargets.h"
#include "printing/layouts/LabelLayoutPanel.h"
#include "render/LabelPainter.h"
#include "render/PassOptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>


namespace {

double Number(const QLineEdit* box, double fallback) { return box ? ParseNumber(box->text()) : fallback; }

}  // namespace

PaintOptions PrintPanel::RunPaintOptions() const
{
    PaintOptions o = SettingsPaintOptions(0, 0, true, PreviewMode);
    Host.TakeListFonts(o);
    return o;
}

void PrintPanel::PrintLabels(DrawSurface* surface)
{
    DesignPrintTarget target(Document, View, surface, RunPaintOptions(), &Merge.MergeSource);
    PrintLabels(target);
}

void PrintPanel::PrintLabels(PrintRunTarget& target)
{
    PrintRunOptions o;
    // The sheet is measured in the layout's own millimetres (the boxes show them rounded).
    const LabelLayout* layout = Layout.cboLabelLayout ? LabelLayoutAt(Layout.cboLabelLayout->currentIndex()) : nullptr;
    if (layout) o.sheet = SheetOf(*layout);
    // Every surface of a run has its origin at the paper's corner: the printer prints full
    // page and the preview page is the whole sheet.
    o.originOffsetX = 0;
    o.originOffsetY = 0;
    o.fromSheet = SheetNumberFromText(Number(txtPrintFrom, 1));
    o.toSheet = SheetNumberFromText(Number(txtPrintTo, 1));
    o.copies = CopiesFromText(Number(txtNoCopies, 1));
    // File > Print hides "Include Mailshot Data" when the design has no merge file: hidden, it
    // counts as not ticked.
    o.mailshot = chkMailshot && !chkMailshot->isHidden() && chkMailshot->isChecked();
    o.preview = PreviewMode;

    LastPrintRun = RunPrintLoop(o, target);
    // The numbers used up are saved with the design, so that they never print twice.
    if (LastPrintRun.serialAdvanced && !PreviewMode) gModified = true;

    PreviewMode = false;
    Host.RepaintBoard();
}
