// The picture box's surface: a 32-bit image.
#include "platform/DrawSurface.h"
#include "platform/Rounding.h"

#include <algorithm>
#include <cmath>

// --- ImageSurface ------------------------------------------------------------------------

ImageSurface::ImageSurface(Kind kind) : DrawSurface(kind)
{
    setDeviceMetrics(96.0, 96.0, 0, 0);
}

void ImageSurface::resizePixels(int width, int height, double dpi)
{
    endPainter();
    constexpr int kMaxSide = 32767;
    width = std::clamp(width, 0, kMaxSide);
    height = std::clamp(height, 0, kMaxSide);
    if (!std::isfinite(dpi) || dpi <= 0 || dpi > 100000)
        dpi = 96.0;
    if (width > 0 && height > 0) {
        m_image = QImage(width, height, QImage::Format_RGB32);
        if (m_image.isNull()) {   // out of memory
            width = height = 0;
        } else {
            const int dpm = int(RoundHalfEven(dpi / 0.0254));
            m_image.setDotsPerMeterX(dpm);
            m_image.setDotsPerMeterY(dpm);
            m_image.fill(ColorFromBgr(backColor()));
        }
    } else {
        m_image = QImage();
        width = height = 0;
    }
    setDeviceMetrics(dpi, dpi, width, height);
}

QImage* ImageSurface::rasterImage()
{
    if (m_image.isNull())
        return nullptr;
    switch (m_image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        break;
    default:
        return nullptr;
    }
    // A copy of the image taken by someone else keeps its pixels: detach first. While the
    // painter is begun it owns the pixel buffer, and the fills must go to that same buffer.
    if (!painterActive())
        m_image.bits();
    return &m_image;
}

QPaintDevice* ImageSurface::device()
{
    return m_image.isNull() ? nullptr : &m_image;
}
