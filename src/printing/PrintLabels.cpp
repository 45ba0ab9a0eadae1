// The main window's print run: the print panel's numbers and the chosen layout become the
// options of the print loop, whose labels are painted with RenderLabel on gDrawTarget.
#include "app/frmMain.h"

#include "app/modPublicFunctions.h"
#include "model/Globals.h"
#include "model/LabelLayout.h"
#include "model/MergeGlobals.h"
#include "model/SerialGlobals.h"
#include "platform/AnsiText.h"
#include "platform/DrawSurface.h"
#include "render/TextTags.h"
#include "printing/FormPrintTarget.h"
#include "printing/PrintLoop.h"
#include "render/LabelPainter.h"
#include "render/RenderLabel.h"
#include "printing/layouts/LabelLayoutPanel.h"
#include "merge/MergePanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>


namespace {

double Number(const QLineEdit* box, double fallback) { return box ? ParseNumber(box->text()) : fallback; }

}  // namespace

FormPrintTarget::FormPrintTarget(frmMain& f)
    : DesignPrintTarget(f.Document, f.View, gDrawTarget, PaintOptions{}, &f.PanelMerge->MergeSource), m_f(f)
{
}

PaintReport FormPrintTarget::paint(double x, double y)
{
    m_f.SerialUsedOnLabel = false;
    RenderLabel(x, y, true, &runPictures());
    return LastRenderReport();
}

void frmMain::PrintLabels()
{
    FormPrintTarget target(*this);
    PrintLabels(target);
}

void frmMain::PrintLabels(PrintRunTarget& target)
{
    PrintRunOptions o;
    // The sheet is measured in the layout's own millimetres (the boxes show them rounded).
    const LabelLayout* layout = PanelLayout->cboLabelLayout ? LabelLayoutAt(PanelLayout->cboLabelLayout->currentIndex()) : nullptr;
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

    gDrawTarget = PrintBoardTarget;
    PreviewMode = false;
    RenderLabel(0, 0, false);
}
