// The printer's surface: pages of a QPrinter, begun at the first drawing.
#include "platform/DrawSurface.h"
#include "platform/Rounding.h"

#include <QPainter>
#include <QPrinter>

// --- PrinterSurface ----------------------------------------------------------------------

PrinterSurface::PrinterSurface(QPrinter* printer) : DrawSurface(Kind::Printer), m_printer(printer)
{
    if (m_printer)
        m_printer->setFullPage(true);
    refreshMetrics();
}

PrinterSurface::~PrinterSurface()
{
    if (m_begun)
        endDoc();
}

QPaintDevice* PrinterSurface::device()
{
    return m_printer;
}

void PrinterSurface::refreshMetrics()
{
    if (!m_printer) {
        setDeviceMetrics(96.0, 96.0, 0, 0);
        return;
    }
    m_printer->setFullPage(true);
    const double dpi = m_printer->resolution();
    const QRectF paper = m_printer->paperRect(QPrinter::DevicePixel);
    setDeviceMetrics(dpi, dpi, int(RoundHalfEven(paper.width())), int(RoundHalfEven(paper.height())));
}

double PrinterSurface::pageWidthTwips() const
{
    return m_printer ? m_printer->paperRect(QPrinter::Millimeter).width() / 25.4 * 1440.0 : 0.0;
}

double PrinterSurface::pageHeightTwips() const
{
    return m_printer ? m_printer->paperRect(QPrinter::Millimeter).height() / 25.4 * 1440.0 : 0.0;
}

bool PrinterSurface::beginPainter(QPainter& p)
{
    if (!m_printer)
        return false;
    if (!p.begin(m_printer))
        return false;
    m_begun = true;
    m_pageDrawn = false;
    return true;
}

bool PrinterSurface::newPage()
{
    commitPending();   // gathered bars and text belong to this page
    if (!m_begun || !m_pageDrawn)
        return true;   // nothing on this page yet: no empty page is added
    m_pageDrawn = false;
    return m_printer->newPage();
}

bool PrinterSurface::endDoc()
{
    commitPending();
    if (!m_begun)
        return true;
    endPainter();
    m_begun = false;
    m_pageDrawn = false;
    return m_printer->printerState() != QPrinter::Error;
}
