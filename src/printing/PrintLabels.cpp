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
#include "printing/PrintLoop.h"
#include "render/LabelPainter.h"
#include "render/RenderLabel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>


namespace {

double Number(const QLineEdit* box, double fallback) { return box ? ParseNumber(box->text()) : fallback; }

// The window's steps of a run.
class FormPrintTarget final : public PrintRunTarget {
public:
    explicit FormPrintTarget(frmMain& f) : m_f(f) {}

    void openMergeSource() override
    {
        if (m_f.PrintMergeOpen) m_f.PrintMergeOpen();
    }
    bool readNextMergeRecord() override { return m_f.PrintMergeRead ? m_f.PrintMergeRead() : false; }
    void closeMergeSource() override
    {
        if (m_f.PrintMergeClose) m_f.PrintMergeClose();
    }

    LabelPaintResult paintLabel(double x, double y) override
    {
        if (m_f.PrintLabelPainter) return m_f.PrintLabelPainter(x, y);
        LabelPaintResult r;
        DrawSurface* s = gDrawTarget;
        if (!s) {
            r.failed = true;
            return r;
        }
        if (s->isPrinter()) {
            auto* printer = static_cast<PrinterSurface*>(s);
            // The sheet before ends only now, so that the last sheet leaves no empty page.
            if (m_breakPending) {
                m_breakPending = false;
                if (!printer->newPage()) {
                    r.failed = true;
                    return r;
                }
            }
            // The document starts at the first label drawn; a printer that cannot start it
            // fails the run.
            if (!printer->painter()) {
                r.failed = true;
                return r;
            }
        }
        m_f.SerialUsedOnLabel = false;
        RenderLabel(x, y, true);
        r.serialUsed = m_f.SerialUsedOnLabel;
        r.tagMissing = LastRenderReport().BarcodeRefused();
        return r;
    }

    bool pageBreak() override
    {
        if (m_f.PrintPageBreaker) return m_f.PrintPageBreaker();
        if (gDrawTarget && gDrawTarget->isPrinter()) m_breakPending = true;
        return true;
    }

private:
    frmMain& m_f;
    bool m_breakPending = false;
};

SheetGeometry SheetOf(const LabelLayout& l)
{
    SheetGeometry g;
    g.across = l.NumAcross;
    g.down = l.NumDown;
    g.labelWidth = l.LabelWidth;
    g.labelHeight = l.LabelHeight;
    g.leftMargin = l.LeftMargin;
    g.topMargin = l.TopMargin;
    g.horizGutter = l.HorizGutter;
    g.vertGutter = l.VertGutter;
    return g;
}

}  // namespace

void frmMain::PrintLabels()
{
    PrintRunOptions o;
    // The sheet is measured in the layout's own millimetres (the boxes show them rounded).
    const LabelLayout* layout = cboLabelLayout ? LabelLayoutAt(cboLabelLayout->currentIndex()) : nullptr;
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

    FormPrintTarget target(*this);
    LastPrintRun = RunPrintLoop(o, target);
    // The numbers used up are saved with the design, so that they never print twice.
    if (LastPrintRun.serialAdvanced && !PreviewMode) gModified = true;

    gDrawTarget = PrintBoardTarget;
    PreviewMode = false;
    RenderLabel(0, 0, false);
}
