#include "printing/PrintTargets.h"

#include "merge/MergeSource.h"
#include "model/LabelLayout.h"
#include "model/MergeGlobals.h"
#include "platform/DrawSurface.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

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

QPageSize SheetPageSize(const LabelLayout* layout)
{
    return QPageSize(!layout || layout->PaperSize == PaperA4 ? QPageSize::A4 : QPageSize::Letter);
}

bool SetUpPrinterForSheet(QPrinter& printer, const LabelLayout* layout, const QString& docName)
{
    printer.setDocName(docName);
    printer.setFullPage(true);
    // Every layout is measured on an upright sheet.
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageSize(SheetPageSize(layout));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    return printer.isValid();
}

bool SurfaceSheets::beginLabel()
{
    if (!m_surface) return false;
    if (!m_surface->isPrinter()) return true;
    auto* printer = static_cast<PrinterSurface*>(m_surface);
    if (m_breakPending) {
        m_breakPending = false;
        if (!printer->newPage()) return false;
    }
    // A printer that cannot start the document fails the run.
    return printer->painter() != nullptr;
}

void SurfaceSheets::endSheet()
{
    if (m_surface && m_surface->isPrinter()) m_breakPending = true;
}

DesignPrintTarget::DesignPrintTarget(const LabelDocument& doc, LabelView& view, DrawSurface* surface,
                                     const PaintOptions& options, MergeState* merge)
    : m_doc(doc), m_view(view), m_surface(surface), m_options(options), m_merge(merge), m_sheets(surface)
{
    m_options.ToPrinter = true;
    m_options.Pictures = &m_pictures;
    m_pictureMessages.reset();
}

void DesignPrintTarget::openMergeSource()
{
    if (m_merge) OpenMergeSource(*m_merge);
}

bool DesignPrintTarget::readNextMergeRecord() { return m_merge && ReadNextMergeRecord(*m_merge); }

void DesignPrintTarget::closeMergeSource()
{
    if (m_merge) CloseMergeSource(*m_merge);
}

LabelPaintResult DesignPrintTarget::paintLabel(double x, double y)
{
    LabelPaintResult r;
    SerialUsedOnLabel = false;
    if (!m_sheets.beginLabel()) {
        r.failed = true;
        return r;
    }
    m_lastReport = paint(x, y);
    if (m_lastReport.SerialUsed) SerialUsedOnLabel = true;
    m_pictureMessages.show(m_lastReport);
    r.serialUsed = SerialUsedOnLabel;
    r.tagMissing = m_lastReport.BarcodeRefused();
    return r;
}

PaintReport DesignPrintTarget::paint(double x, double y)
{
    m_options.XOffset = x;
    m_options.YOffset = y;
    const MergeValues merge{gMergeFields.data(), static_cast<int>(gMergeFields.size())};
    return PaintLabel(m_doc, m_view, *m_surface, merge, m_options);
}

bool DesignPrintTarget::pageBreak()
{
    m_sheets.endSheet();
    return true;
}
