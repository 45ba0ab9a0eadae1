#pragma once
// Pixel probes for the drawing-surface tests.
#include <QColor>
#include <QImage>
#include <QRect>

namespace probe {

inline bool IsInk(QRgb p) { return qRed(p) < 128 || qGreen(p) < 128 || qBlue(p) < 128; }
inline bool IsWhite(QRgb p) { return qRed(p) > 240 && qGreen(p) > 240 && qBlue(p) > 240; }

// The smallest rectangle holding every pixel that is not (near) white.
inline QRect InkRect(const QImage& img, const QRect& within = QRect())
{
    const QRect area = within.isNull() ? img.rect() : within.intersected(img.rect());
    int l = INT32_MAX, t = INT32_MAX, r = INT32_MIN, b = INT32_MIN;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!IsWhite(line[x])) {
                l = std::min(l, x); r = std::max(r, x);
                t = std::min(t, y); b = std::max(b, y);
            }
        }
    }
    if (l > r)
        return QRect();
    return QRect(QPoint(l, t), QPoint(r, b));
}

inline int CountInk(const QImage& img, const QRect& within)
{
    int n = 0;
    const QRect area = within.intersected(img.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (!IsWhite(img.pixel(x, y)))
                ++n;
    return n;
}

inline bool Near(QRgb p, QColor c, int tol = 40)
{
    return std::abs(qRed(p) - c.red()) <= tol && std::abs(qGreen(p) - c.green()) <= tol
        && std::abs(qBlue(p) - c.blue()) <= tol;
}

} // namespace probe
