#include "platform/ToolIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

void Magnifier(QPainter& p, bool plus)
{
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(0xdd, 0xee, 0xff));
    p.drawEllipse(QRectF(3, 3, 13, 13));
    p.setPen(QPen(Qt::black, 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(15, 15), QPointF(21, 21));
    p.setPen(QPen(Qt::black, 1.8));
    p.drawLine(QPointF(6.5, 9.5), QPointF(12.5, 9.5));
    if (plus) p.drawLine(QPointF(9.5, 6.5), QPointF(9.5, 12.5));
}

void Boxes(QPainter& p, const QRectF& a, const QRectF& b)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(0x9c, 0xc3, 0xe6));
    p.drawRect(a);
    p.setBrush(QColor(0xf4, 0xb1, 0x83));
    p.drawRect(b);
}

void Guide(QPainter& p, QPointF from, QPointF to)
{
    p.setPen(QPen(QColor(0xc0, 0, 0), 1.5));
    p.drawLine(from, to);
}

}  // namespace

QIcon MakeToolIcon(ToolIcon which, int size)
{
    // Drawn on a 24-unit grid, scaled to the size asked for.
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 24.0, size / 24.0);
    switch (which) {
    case ToolIcon::Select: {
        QPainterPath arrow;
        arrow.moveTo(6, 3); arrow.lineTo(6, 19); arrow.lineTo(10, 15); arrow.lineTo(13, 21);
        arrow.lineTo(15.5, 20); arrow.lineTo(12.5, 14); arrow.lineTo(18, 14); arrow.closeSubpath();
        p.setPen(QPen(Qt::black, 1.2));
        p.setBrush(Qt::white);
        p.drawPath(arrow);
        break;
    }
    case ToolIcon::Barcode: {
        const int widths[] = {2, 1, 1, 3, 1, 2, 1, 1, 2, 1, 3, 1};
        double x = 3;
        for (int i = 0; i < 12; ++i) {
            if (i % 2 == 0) p.fillRect(QRectF(x, 4, widths[i], 16), Qt::black);
            x += widths[i] + (i % 2 ? 0.5 : 0);
        }
        break;
    }
    case ToolIcon::Picture:
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(0xcf, 0xe8, 0xff));
        p.drawRect(QRectF(2.5, 4.5, 19, 15));
        p.setBrush(QColor(0x4c, 0x9a, 0x4c));
        p.drawPolygon(QPolygonF({QPointF(3, 19), QPointF(9, 11), QPointF(13, 16), QPointF(16, 13), QPointF(21, 19)}));
        p.setBrush(QColor(0xff, 0xd0, 0x30));
        p.drawEllipse(QRectF(15, 6.5, 4, 4));
        break;
    case ToolIcon::Text: {
        QFont f(QStringLiteral("Serif"));
        f.setPixelSize(20);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRect(0, 0, 24, 24), Qt::AlignCenter, QStringLiteral("A"));
        break;
    }
    case ToolIcon::Drawing:
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(QColor(0x9c, 0xc3, 0xe6));
        p.drawRect(QRectF(3, 3, 11, 9));
        p.setBrush(QColor(0xf4, 0xb1, 0x83));
        p.drawEllipse(QRectF(9, 10, 12, 11));
        p.drawLine(QPointF(3, 21), QPointF(9, 15));
        break;
    case ToolIcon::ZoomIn: Magnifier(p, true); break;
    case ToolIcon::ZoomOut: Magnifier(p, false); break;
    case ToolIcon::ImportData:
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(0xe8, 0xd8, 0x90));
        p.drawRect(QRectF(3.5, 6.5, 12, 14));
        for (int y = 10; y <= 18; y += 4) p.drawLine(QPointF(5.5, y), QPointF(13.5, y));
        p.setPen(QPen(QColor(0x20, 0x70, 0x20), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(20, 3), QPointF(20, 12));
        p.drawLine(QPointF(17, 9), QPointF(20, 12));
        p.drawLine(QPointF(23, 9), QPointF(20, 12));
        break;
    case ToolIcon::CentreOnLabel:
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2.5, 4.5, 19, 15));
        p.setBrush(QColor(0x9c, 0xc3, 0xe6));
        p.drawRect(QRectF(7.5, 9.5, 9, 5));
        Guide(p, QPointF(12, 3), QPointF(12, 21));
        break;
    case ToolIcon::ToFront: Boxes(p, QRectF(3.5, 3.5, 11, 11), QRectF(9.5, 9.5, 11, 11)); break;
    case ToolIcon::ToBack: Boxes(p, QRectF(9.5, 9.5, 11, 11), QRectF(3.5, 3.5, 11, 11)); break;
    case ToolIcon::Line:
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(QPointF(3, 12), QPointF(21, 12));
        break;
    case ToolIcon::Rectangle:
        p.setPen(QPen(Qt::black, 1.5));
        p.drawRect(QRectF(3.5, 6.5, 17, 11));
        break;
    case ToolIcon::RoundedRectangle:
        p.setPen(QPen(Qt::black, 1.5));
        p.drawRoundedRect(QRectF(3.5, 6.5, 17, 11), 4, 4);
        break;
    case ToolIcon::Ellipse:
        p.setPen(QPen(Qt::black, 1.5));
        p.drawEllipse(QRectF(3.5, 6.5, 17, 11));
        break;
    case ToolIcon::AlignLeft:
        Boxes(p, QRectF(4.5, 4.5, 14, 6), QRectF(4.5, 13.5, 9, 6));
        Guide(p, QPointF(3, 2), QPointF(3, 22));
        break;
    case ToolIcon::AlignCentre:
        Boxes(p, QRectF(5.5, 4.5, 13, 6), QRectF(8.5, 13.5, 7, 6));
        Guide(p, QPointF(12, 2), QPointF(12, 22));
        break;
    case ToolIcon::AlignRight:
        Boxes(p, QRectF(5.5, 4.5, 14, 6), QRectF(10.5, 13.5, 9, 6));
        Guide(p, QPointF(21, 2), QPointF(21, 22));
        break;
    case ToolIcon::AlignTop:
        Boxes(p, QRectF(4.5, 4.5, 6, 14), QRectF(13.5, 4.5, 6, 9));
        Guide(p, QPointF(2, 3), QPointF(22, 3));
        break;
    case ToolIcon::AlignMiddle:
        Boxes(p, QRectF(4.5, 5.5, 6, 13), QRectF(13.5, 8.5, 6, 7));
        Guide(p, QPointF(2, 12), QPointF(22, 12));
        break;
    case ToolIcon::AlignBottom:
        Boxes(p, QRectF(4.5, 5.5, 6, 14), QRectF(13.5, 10.5, 6, 9));
        Guide(p, QPointF(2, 21), QPointF(22, 21));
        break;
    case ToolIcon::SameHeight: Boxes(p, QRectF(3.5, 4.5, 7, 15), QRectF(13.5, 4.5, 7, 15)); break;
    case ToolIcon::SameWidth: Boxes(p, QRectF(4.5, 3.5, 15, 7), QRectF(4.5, 13.5, 15, 7)); break;
    case ToolIcon::SameSize: Boxes(p, QRectF(2.5, 2.5, 10, 10), QRectF(11.5, 11.5, 10, 10)); break;
    case ToolIcon::SpaceVertical:
        Boxes(p, QRectF(6.5, 2.5, 11, 5), QRectF(6.5, 16.5, 11, 5));
        p.setBrush(QColor(0x9c, 0xc3, 0xe6));
        p.drawRect(QRectF(6.5, 9.5, 11, 5));
        break;
    case ToolIcon::SpaceHorizontal:
        Boxes(p, QRectF(2.5, 6.5, 5, 11), QRectF(16.5, 6.5, 5, 11));
        p.setBrush(QColor(0x9c, 0xc3, 0xe6));
        p.drawRect(QRectF(9.5, 6.5, 5, 11));
        break;
    case ToolIcon::Program: {
        p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
        p.setBrush(QColor(0xff, 0xf4, 0xd0));
        p.drawRoundedRect(QRectF(1.5, 3.5, 21, 17), 3, 3);
        const int widths[] = {2, 1, 1, 2, 1, 2, 1, 1, 2};
        double x = 5;
        for (int i = 0; i < 9; ++i) {
            if (i % 2 == 0) p.fillRect(QRectF(x, 7, widths[i], 10), Qt::black);
            x += widths[i] + 0.6;
        }
        break;
    }
    }
    p.end();
    return QIcon(pm);
}

QCursor MakeToolCursor(ToolIcon which)
{
    const QPixmap pm = MakeToolIcon(which, 32).pixmap(32, 32);
    return QCursor(pm, pm.width() / 2, pm.height() / 2);
}
