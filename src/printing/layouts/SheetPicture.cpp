#include "printing/layouts/SheetPicture.h"

#include <QPainter>
#include <QPen>

#include "platform/Rounding.h"

#include <algorithm>

SheetPicture::SheetPicture(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SheetPicture::SetPaperScale(double widthMM, double heightMM)
{
    if (!(widthMM > 0) || !(heightMM > 0)) return;
    m_scaleWidth = widthMM;
    m_scaleHeight = heightMM;
    update();
}

void SheetPicture::SetPaperColor(const QColor& colour)
{
    if (colour == m_paper) return;
    m_paper = colour;
    update();
}

void SheetPicture::SetLabels(std::vector<QRectF> labels)
{
    m_labels = std::move(labels);
    update();
}

QRectF SheetPicture::ToPixels(const QRectF& mm) const
{
    const double sx = width() / m_scaleWidth;
    const double sy = height() / m_scaleHeight;
    return QRectF(mm.left() * sx, mm.top() * sy, mm.width() * sx, mm.height() * sy);
}

void SheetPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), m_paper);
    // One pixel outlines, inside each rectangle, as the form's rectangle shapes draw them.
    QPen pen(Qt::black);
    pen.setWidth(1);
    pen.setCosmetic(true);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QRectF inside = QRectF(rect()).adjusted(-1, -1, 1, 1);
    for (const QRectF& label : m_labels) {
        const QRectF px = ToPixels(label);
        if (!px.intersects(inside)) continue;
        const int left = RoundToDevicePixel(px.left());
        const int top = RoundToDevicePixel(px.top());
        const QRect r(left, top, std::max(1, RoundToDevicePixel(px.right()) - left),
                      std::max(1, RoundToDevicePixel(px.bottom()) - top));
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    // The paper's own edge.
    p.setPen(QColor(96, 96, 96));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
