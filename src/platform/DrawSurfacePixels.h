#pragma once
// What the files of the drawing surface share: the colour order of image pixels, the raster
// operations of the drawing modes, and fills written straight into 32-bit images.
#include <QImage>
#include <QPainter>
#include <cstdint>

namespace surface_pixels {

// Colour as 0x00RRGGBB (QRgb order, no alpha) from 0x00BBGGRR.
constexpr uint32_t RgbFromBgr(uint32_t bgr)
{
    return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
}

// The painter's composition mode for a drawing mode (copy pen and the rest: source over).
QPainter::CompositionMode CompositionFor(int drawMode);

// Fills [left, right) x [top, bottom) of a 32-bit image in a drawing mode, pixel by pixel
// in memory: exact, and far faster than the painter's raster operations.
void FillImage(QImage& img, int left, int top, int right, int bottom, uint32_t bgr, int drawMode);

} // namespace surface_pixels
