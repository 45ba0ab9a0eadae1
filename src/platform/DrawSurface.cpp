#include "platform/DrawSurface.h"

#include "platform/DeviceContext.h"
#include "platform/Rounding.h"
#include "platform/StdPicture.h"

#include <QPainter>
#include <QPrinter>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <limits>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

DrawSurface* gDrawTarget = nullptr;

QColor ColorFromBgr(uint32_t bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

uint32_t BgrFromColor(const QColor& c)
{
    return uint32_t(c.red()) | (uint32_t(c.green()) << 8) | (uint32_t(c.blue()) << 16);
}

namespace {

// Colour as 0x00RRGGBB (QRgb order, no alpha) from 0x00BBGGRR.
constexpr uint32_t RgbFromBgr(uint32_t bgr)
{
    return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
}

// Dash patterns of the styled one-pixel pens, in pixels on / off.
struct DashPattern { int on; int off; };
DashPattern PatternOf(int style)
{
    if (style == vbDot)
        return {3, 3};
    return {18, 6};
}

QPainter::CompositionMode CompositionFor(int drawMode)
{
    switch (drawMode) {
    case vbMaskPen: return QPainter::RasterOp_SourceAndDestination;
    case 4: return QPainter::RasterOp_NotSource;                 // not copy pen
    case 6: return QPainter::RasterOp_NotDestination;            // invert
    case 7: return QPainter::RasterOp_SourceXorDestination;      // xor pen
    case 15: return QPainter::RasterOp_SourceOrDestination;      // merge pen
    default: return QPainter::CompositionMode_SourceOver;        // copy pen and the rest
    }
}

// The lines of a text: split at CR LF or LF.
QStringList SplitLines(const QString& text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t.split(QLatin1Char('\n'));
}

bool HasLineBreak(const QString& text)
{
    return text.contains(QLatin1Char('\n'));
}

void FillImage(QImage& img, int left, int top, int right, int bottom, uint32_t bgr, int drawMode);

} // namespace

// ------------------------------------------------------------------------------------------

DrawSurface::DrawSurface(Kind kind) : m_kind(kind)
{
    m_batch.spans.reserve(256);
    recomputeStandardScale();
}

DrawSurface::~DrawSurface()
{
    if (gDrawTarget == this)
        gDrawTarget = nullptr;
    m_dc.reset();
    if (m_painter && m_painter->isActive())
        m_painter->end();
}

void DrawSurface::setDeviceMetrics(double dpiX, double dpiY, int pixelWidth, int pixelHeight)
{
    m_dpiX = (std::isfinite(dpiX) && dpiX > 0) ? dpiX : 96.0;
    m_dpiY = (std::isfinite(dpiY) && dpiY > 0) ? dpiY : 96.0;
    m_pixelWidth = std::max(0, pixelWidth);
    m_pixelHeight = std::max(0, pixelHeight);
    // The device may be another one now: fonts and shaped text are resolved afresh.
    m_fonts.clear();
    m_shapes.clear();
    fontChanged();
    if (m_scaleMode == vbUser)
        recomputeFactors();
    else
        recomputeStandardScale();
}

double DrawSurface::unitsPerInch(int unit, bool horizontal) const
{
    switch (unit) {
    case vbTwips: return 1440.0;
    case vbPoints: return 72.0;
    case vbPixels: return horizontal ? m_dpiX : m_dpiY;
    case vbCharacters: return horizontal ? 12.0 : 6.0;   // 120 x 240 twips
    case vbInches: return 1.0;
    case vbMillimeters: return 25.4;
    case vbCentimeters: return 2.54;
    case vbUser: {
        const double perUnit = horizontal ? m_pxPerUnitX : m_pxPerUnitY;
        const double dpi = horizontal ? m_dpiX : m_dpiY;
        return perUnit != 0 ? dpi / perUnit : 1440.0;
    }
    default: return 1440.0;
    }
}

void DrawSurface::recomputeStandardScale()
{
    if (m_scaleMode == vbUser)
        return;
    m_scaleLeft = 0;
    m_scaleTop = 0;
    m_scaleWidth = m_pixelWidth / m_dpiX * unitsPerInch(m_scaleMode, true);
    m_scaleHeight = m_pixelHeight / m_dpiY * unitsPerInch(m_scaleMode, false);
    m_pxPerUnitX = m_dpiX / unitsPerInch(m_scaleMode, true);
    m_pxPerUnitY = m_dpiY / unitsPerInch(m_scaleMode, false);
}

void DrawSurface::recomputeFactors()
{
    if (m_scaleWidth != 0 && m_pixelWidth > 0)
        m_pxPerUnitX = m_pixelWidth / m_scaleWidth;
    if (m_scaleHeight != 0 && m_pixelHeight > 0)
        m_pxPerUnitY = m_pixelHeight / m_scaleHeight;
}

void DrawSurface::setScaleMode(int unit)
{
    if (unit < vbUser || unit > vbCentimeters)
        return;
    if (unit == vbUser) {
        // Keeps the present scale as the user scale.
        m_scaleMode = vbUser;
        return;
    }
    m_scaleMode = unit;
    recomputeStandardScale();
}

void DrawSurface::setScale(double left, double top, double width, double height)
{
    if (!std::isfinite(left) || !std::isfinite(top) || !std::isfinite(width) || !std::isfinite(height)
        || width == 0 || height == 0)
        return;
    m_scaleMode = vbUser;
    m_scaleLeft = left;
    m_scaleTop = top;
    m_scaleWidth = width;
    m_scaleHeight = height;
    if (m_pixelWidth > 0)
        m_pxPerUnitX = m_pixelWidth / width;
    else
        m_pxPerUnitX = 0;
    if (m_pixelHeight > 0)
        m_pxPerUnitY = m_pixelHeight / height;
    else
        m_pxPerUnitY = 0;
}

double DrawSurface::ScaleX(double value, int fromUnit, int toUnit) const
{
    const double from = unitsPerInch(fromUnit, true);
    const double to = unitsPerInch(toUnit, true);
    return from != 0 ? value / from * to : 0;
}

double DrawSurface::ScaleY(double value, int fromUnit, int toUnit) const
{
    const double from = unitsPerInch(fromUnit, false);
    const double to = unitsPerInch(toUnit, false);
    return from != 0 ? value / from * to : 0;
}

double DrawSurface::toPixelX(double x) const { return (x - m_scaleLeft) * m_pxPerUnitX; }
double DrawSurface::toPixelY(double y) const { return (y - m_scaleTop) * m_pxPerUnitY; }
double DrawSurface::fromPixelX(double px) const
{
    return m_pxPerUnitX != 0 ? px / m_pxPerUnitX + m_scaleLeft : m_scaleLeft;
}
double DrawSurface::fromPixelY(double py) const
{
    return m_pxPerUnitY != 0 ? py / m_pxPerUnitY + m_scaleTop : m_scaleTop;
}

// --- font ------------------------------------------------------------------------------

void DrawSurface::fontChanged()
{
    m_font = nullptr;
}

void DrawSurface::setFontName(const QString& family)
{
    if (family == m_fontName)
        return;
    m_fontName = family;
    fontChanged();
}

void DrawSurface::setFontSize(double points)
{
    // Sizes of 0 or less (and nonsense) keep the last size; huge sizes are capped.
    if (!std::isfinite(points) || points <= 0)
        return;
    points = std::min(points, 2048.0);
    if (points == m_fontSize)
        return;
    m_fontSize = points;
    fontChanged();
}

void DrawSurface::setFontBold(bool on)
{
    if (on == m_bold)
        return;
    m_bold = on;
    fontChanged();
}

void DrawSurface::setFontItalic(bool on)
{
    if (on == m_italic)
        return;
    m_italic = on;
    fontChanged();
}

DrawSurface::FontEntry& DrawSurface::currentFont() const
{
    if (!m_font) {
        const QString id = m_fontName + QChar(0x1F) + QString::number(m_fontSize, 'g', 17) + QChar(0x1F)
                           + QChar(m_bold ? u'b' : u'-') + QChar(m_italic ? u'i' : u'-');
        std::shared_ptr<FontEntry>& e = m_fonts[id];
        if (!e) {
            if (m_fonts.size() > 256) {   // a pathological run of sizes: start again
                m_fonts.clear();
                m_shapes.clear();
                return currentFont();
            }
            e = std::make_shared<FontEntry>();
            e->font = QFont(m_fontName);
            e->font.setPointSizeF(m_fontSize);
            e->font.setBold(m_bold);
            e->font.setItalic(m_italic);
            e->key = e->font.key() + QChar(0x1F) + QString::number(m_dpiX) + QChar(0x1F) + QString::number(m_dpiY);
        }
        m_font = e.get();
    }
    return *m_font;
}

QFont DrawSurface::font() const { return currentFont().font; }

const QFontMetricsF& DrawSurface::metrics() const
{
    FontEntry& e = currentFont();
    if (!e.metrics) {
        QPaintDevice* dev = const_cast<DrawSurface*>(this)->device();
        if (dev)
            e.metrics.emplace(e.font, dev);
        else
            e.metrics.emplace(e.font);
    }
    return *e.metrics;
}

// --- text ------------------------------------------------------------------------------

const ShapedLine& DrawSurface::shaped(const QString& line) const
{
    const FontEntry& e = currentFont();
    return m_shapes.shape(e.key, e.font, const_cast<DrawSurface*>(this)->device(), line);
}

double DrawSurface::textWidth(const QString& text) const
{
    if (m_pxPerUnitX == 0)
        return 0;
    double widest = 0;
    if (!HasLineBreak(text)) {
        widest = shaped(text).advance;
    } else {
        for (const QString& line : SplitLines(text))
            widest = std::max(widest, shaped(line).advance);
    }
    return widest / m_pxPerUnitX;
}

double DrawSurface::textHeight(const QString& text) const
{
    if (m_pxPerUnitY == 0)
        return 0;
    QString t = text;
    const qsizetype lines = HasLineBreak(t) ? SplitLines(t).size() : 1;
    return double(lines) * metrics().height() / m_pxPerUnitY;
}

void DrawSurface::drawTextLine(const QString& line)
{
    if (line.isEmpty() || !std::isfinite(m_currentX) || !std::isfinite(m_currentY))
        return;
    QPainter* p = painter();
    if (!p)
        return;
    setCompositionFor(*p, false);   // text is always drawn as copy
    const QFontMetricsF& fm = metrics();
    const int x = RoundToDevicePixel(toPixelX(m_currentX));
    const int y = RoundToDevicePixel(toPixelY(m_currentY));
    const ShapedLine& sl = shaped(line);
    if (!m_fontTransparent) {
        const QRectF back(x, y, sl.advance, fm.height());
        p->fillRect(back, ColorFromBgr(m_backColor));
    }
    p->setPen(ColorFromBgr(m_foreColor));
    for (const QGlyphRun& run : sl.runs)
        p->drawGlyphRun(QPointF(x, y), run);
}

void DrawSurface::print(const QString& text)
{
    const double step = textHeight(QString());
    if (!HasLineBreak(text)) {
        drawTextLine(text);
        m_currentY += step;
    } else {
        const QStringList lines = SplitLines(text);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                m_currentX = m_scaleLeft;
            drawTextLine(lines[i]);
            m_currentY += step;
        }
    }
    m_currentX = m_scaleLeft;
}

void DrawSurface::printInline(const QString& text)
{
    const double step = textHeight(QString());
    const QStringList lines = SplitLines(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            m_currentX = m_scaleLeft;
            m_currentY += step;
        }
        drawTextLine(lines[i]);
    }
    m_currentX += textWidth(lines.last());
}

// --- lines and boxes -------------------------------------------------------------------

namespace {
bool AllFinite(double a, double b, double c, double d)
{
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}
} // namespace

void DrawSurface::line(double x1, double y1, double x2, double y2, uint32_t bgr)
{
    if (!AllFinite(x1, y1, x2, y2))
        return;   // a position that is no number draws nothing
    m_currentX = x2;
    m_currentY = y2;
    if (m_drawStyle == vbInvisible)
        return;
    linePixels(RoundToDevicePixel(toPixelX(x1)), RoundToDevicePixel(toPixelY(y1)),
               RoundToDevicePixel(toPixelX(x2)), RoundToDevicePixel(toPixelY(y2)),
               m_drawWidth, m_drawStyle, bgr);
}

void DrawSurface::box(double x1, double y1, double x2, double y2, uint32_t bgr, bool filled)
{
    if (!AllFinite(x1, y1, x2, y2))
        return;
    m_currentX = x2;
    m_currentY = y2;
    int l = RoundToDevicePixel(toPixelX(x1));
    int t = RoundToDevicePixel(toPixelY(y1));
    int r = RoundToDevicePixel(toPixelX(x2));
    int b = RoundToDevicePixel(toPixelY(y2));
    if (l > r)
        std::swap(l, r);
    if (t > b)
        std::swap(t, b);
    if (filled)
        fillPixels(l, t, r, b, bgr);
    if (m_drawStyle == vbInvisible)
        return;
    if (filled && m_drawWidth == 1 && m_drawStyle == vbSolid)
        return;   // the outline lies inside the filled pixels
    framePixels(l, t, r, b, m_drawWidth, m_drawStyle, bgr);
}

void DrawSurface::cls()
{
    m_currentX = m_scaleLeft;
    m_currentY = m_scaleTop;
    if (isPrinter())
        return;   // a printed page cannot be wiped
    if (QImage* img = rasterImage()) {
        m_batch.spans.clear();   // wiped anyway
        FillImage(*img, 0, 0, img->width(), img->height(), m_backColor, vbCopyPen);
        return;
    }
    QPainter* p = painter();
    if (!p)
        return;
    p->setCompositionMode(QPainter::CompositionMode_Source);
    m_painterMode = QPainter::CompositionMode_Source;
    p->fillRect(QRect(0, 0, m_pixelWidth, m_pixelHeight), ColorFromBgr(m_backColor));
}

// --- device-pixel drawing --------------------------------------------------------------

void DrawSurface::setCompositionFor(QPainter& p, bool rasterOp)
{
    const int mode = rasterOp ? int(CompositionFor(m_drawMode)) : int(QPainter::CompositionMode_SourceOver);
    if (mode != m_painterMode) {
        p.setCompositionMode(QPainter::CompositionMode(mode));
        m_painterMode = mode;
    }
}

void DrawSurface::applyRasterOp(QPainter& p) const
{
    auto* self = const_cast<DrawSurface*>(this);
    self->setCompositionFor(p, rasterOpsSupported());
}

QPainter* DrawSurface::preparedPainter()
{
    QPainter* p = painter();
    if (p)
        applyRasterOp(*p);
    return p;
}

namespace {

// Fills [left, right) x [top, bottom) of a 32-bit image in a drawing mode, pixel by pixel
// in memory: exact, and far faster than the painter's raster operations.
void FillImage(QImage& img, int left, int top, int right, int bottom, uint32_t bgr, int drawMode)
{
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, img.width());
    bottom = std::min(bottom, img.height());
    if (left >= right || top >= bottom)
        return;
    const uint32_t rgb = RgbFromBgr(bgr);
    // constBits: no detach, so these writes reach the pixels the painter draws on.
    uchar* bits = const_cast<uchar*>(img.constBits());
    const qsizetype bpl = img.bytesPerLine();
    const int n = right - left;
    auto rows = [&](auto&& op) {
        for (int y = top; y < bottom; ++y) {
            uint32_t* px = reinterpret_cast<uint32_t*>(bits + y * bpl) + left;
            for (int i = 0; i < n; ++i)
                px[i] = op(px[i]);
        }
    };
    if (drawMode == vbMaskPen && rgb == 0)
        drawMode = vbCopyPen;   // black AND anything is black: the plain fill is the same
    switch (drawMode) {
    case vbMaskPen: {
        const uint32_t m = 0xFF000000u | rgb;
        rows([m](uint32_t d) { return d & m; });
        break;
    }
    case 4: {
        const uint32_t c = 0xFF000000u | (~rgb & 0xFFFFFFu);
        rows([c](uint32_t) { return c; });
        break;
    }
    case 6: rows([](uint32_t d) { return d ^ 0x00FFFFFFu; }); break;
    case 7: rows([rgb](uint32_t d) { return d ^ rgb; }); break;
    case 15: rows([rgb](uint32_t d) { return d | rgb | 0xFF000000u; }); break;
    default: {
        const uint32_t c = 0xFF000000u | rgb;
        uchar* line = bits + top * bpl + qsizetype(left) * 4;
        for (int y = top; y < bottom; ++y, line += bpl) {
            uint32_t* px = reinterpret_cast<uint32_t*>(line);
            for (int i = 0; i < n; ++i)
                px[i] = c;
        }
        break;
    }
    }
}

} // namespace

void DrawSurface::fillPixels(int left, int top, int right, int bottom, uint32_t bgr)
{
    if (left >= right || top >= bottom)
        return;
    if (QImage* img = rasterImage()) {
        left = std::max(left, 0);
        top = std::max(top, 0);
        right = std::min(right, img->width());
        bottom = std::min(bottom, img->height());
        if (left >= right || top >= bottom)
            return;
        const uint32_t rgb = RgbFromBgr(bgr);
        int mode = m_drawMode == vbMaskPen ? vbMaskPen : vbCopyPen;
        if (mode == vbMaskPen && rgb == 0)
            mode = vbCopyPen;
        const bool batchable = (m_drawMode == vbMaskPen || CompositionFor(m_drawMode) == QPainter::CompositionMode_SourceOver);
        if (!batchable) {
            commitFills();
            FillImage(*img, left, top, right, bottom, bgr, m_drawMode);
            return;
        }
        gatherFill(left, top, right, bottom, rgb, mode);
        return;
    }
    // On a printer, mask pen draws as copy pen; boxes of one colour on the same rows (the
    // bars of a barcode) are gathered and filled as one shape with one brush.
    if (isPrinter() && (m_drawMode == vbCopyPen || m_drawMode == vbMaskPen)) {
        gatherFill(left, top, right, bottom, RgbFromBgr(bgr), vbCopyPen);
        return;
    }
    QPainter* p = preparedPainter();
    if (!p)
        return;
    // Copy pen and mask pen on a 32-bit image: written straight into the scan lines, as the
    // raster engine would, without its per-call set-up and thread hand-off (a barcode is
    // hundreds of small boxes). The painter draws into the same unshared buffer.
    QPaintDevice* dev = device();
    if (dev && dev->devType() == QInternal::Image && (m_drawMode == vbCopyPen || m_drawMode == vbMaskPen)) {
        QImage* image = static_cast<QImage*>(dev);
        if (image->format() == QImage::Format_RGB32 && image->isDetached()) {
            left = std::max(left, 0);
            top = std::max(top, 0);
            right = std::min(right, image->width());
            bottom = std::min(bottom, image->height());
            if (left >= right || top >= bottom)
                return;   // wholly outside the image
            const QRgb colour = ColorFromBgr(bgr).rgb();   // opaque
            const qsizetype stride = image->bytesPerLine();
            uchar* bits = image->bits();
            // Black masks to black, as a copy does.
            const bool copy = m_drawMode == vbCopyPen || (colour & 0xFFFFFFu) == 0;
            for (int y = top; y < bottom; ++y) {
                QRgb* row = reinterpret_cast<QRgb*>(bits + y * stride);
                if (copy)
                    std::fill(row + left, row + right, colour);
                else
                    for (int x = left; x < right; ++x)
                        row[x] = (row[x] & colour) | 0xFF000000u;
            }
            return;
        }
    }
    p->fillRect(QRect(left, top, right - left, bottom - top), ColorFromBgr(bgr));
}

void DrawSurface::gatherFill(int left, int top, int right, int bottom, uint32_t rgb, int mode)
{
    FillBatch& b = m_batch;
    if (!b.spans.empty() && (b.top != top || b.bottom != bottom || b.rgb != rgb || b.mode != mode
                             || b.spans.size() >= 4096))
        commitFills();
    if (b.spans.empty()) {
        b.top = top;
        b.bottom = bottom;
        b.rgb = rgb;
        b.mode = mode;
        b.pixels = 0;
    }
    b.spans.emplace_back(left, right);
    b.pixels += right - left;
}

void DrawSurface::linePixels(int x1, int y1, int x2, int y2, int width, int style, uint32_t bgr)
{
    if (style == vbInvisible)
        return;
    if (x1 == x2 && y1 == y2)
        return;
    width = std::max(1, width);
    const int lo = (width - 1) / 2;
    const bool styled = (style == vbDash || style == vbDot);

    if (y1 == y2 || x1 == x2) {
        const bool horizontal = (y1 == y2);
        const int a = horizontal ? x1 : y1;
        const int b = horizontal ? x2 : y2;
        // [from, to): the pixels from the start up to, not including, the end.
        const int from = a < b ? a : b + 1;
        const int to = a < b ? b : a + 1;
        const int across = (horizontal ? y1 : x1) - lo;
        auto run = [&](int s, int e) {
            if (horizontal)
                fillPixels(s, across, e, across + width, bgr);
            else
                fillPixels(across, s, across + width, e, bgr);
        };
        if (!styled) {
            run(from, to);
        } else {
            const DashPattern pat = PatternOf(style);
            for (int s = from; s < to; s += pat.on + pat.off)
                run(s, std::min(to, s + pat.on));
        }
        return;
    }

    QPainter* p = preparedPainter();
    if (!p)
        return;
    Qt::PenStyle ps = Qt::SolidLine;
    if (style == vbDash)
        ps = Qt::DashLine;
    else if (style == vbDot)
        ps = Qt::DotLine;
    p->setPen(QPen(ColorFromBgr(bgr), width, ps, Qt::FlatCap, Qt::MiterJoin));
    p->drawLine(QPointF(x1 + 0.5, y1 + 0.5), QPointF(x2 + 0.5, y2 + 0.5));
}

void DrawSurface::framePixels(int left, int top, int right, int bottom, int width, int style, uint32_t bgr)
{
    if (style == vbInvisible)
        return;
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    if (left >= right || top >= bottom)
        return;
    width = std::max(1, width);
    const int lo = (width - 1) / 2;
    const int hi = width - 1 - lo;
    if (style == vbDash || style == vbDot) {
        linePixels(left, top, right, top, width, style, bgr);
        linePixels(left, bottom - 1, right, bottom - 1, width, style, bgr);
        linePixels(left, top, left, bottom, width, style, bgr);
        linePixels(right - 1, top, right - 1, bottom, width, style, bgr);
        return;
    }
    // Top and bottom bands run the full outer width; the side bands fill in between, so
    // that no pixel is drawn twice (which matters for the xor and invert modes).
    const int outerL = left - lo, outerR = right + hi;
    const int topEnd = top + hi + 1, bottomStart = bottom - 1 - lo;
    if (topEnd >= bottomStart) {
        fillPixels(outerL, top - lo, outerR, bottom + hi, bgr);
        return;
    }
    fillPixels(outerL, top - lo, outerR, topEnd, bgr);
    fillPixels(outerL, bottomStart, outerR, bottom + hi, bgr);
    if (left + hi + 1 >= right - 1 - lo) {
        fillPixels(outerL, topEnd, outerR, bottomStart, bgr);
        return;
    }
    fillPixels(outerL, topEnd, left + hi + 1, bottomStart, bgr);
    fillPixels(right - 1 - lo, topEnd, outerR, bottomStart, bgr);
}

// --- pictures --------------------------------------------------------------------------

void DrawSurface::paintPicture(const StdPicture& picture, double x, double y, double width, double height)
{
    if (picture.isNull() || !AllFinite(x, y, width, height))
        return;
    const int l = RoundToDevicePixel(toPixelX(x));
    const int t = RoundToDevicePixel(toPixelY(y));
    const int r = RoundToDevicePixel(toPixelX(x + width));
    const int b = RoundToDevicePixel(toPixelY(y + height));
    const QRect rect = QRect(QPoint(std::min(l, r), std::min(t, b)), QPoint(std::max(l, r) - 1, std::max(t, b) - 1));
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    QPainter* p = painter();
    if (!p)
        return;
    setCompositionFor(*p, false);
    picture.paint(*p, QRectF(rect));
}

// --- painter and device context ----------------------------------------------------------

HDC DrawSurface::hDC()
{
    if (!m_dc)
        m_dc = std::make_unique<DeviceContext>(this);
    return m_dc.get();
}

QPainter* DrawSurface::painter()
{
    commitFills();
    if (!m_painter)
        m_painter = std::make_unique<QPainter>();
    if (!m_painter->isActive()) {
        if (!beginPainter(*m_painter))
            return nullptr;
        m_painter->setRenderHint(QPainter::Antialiasing, false);
        m_painter->setRenderHint(QPainter::TextAntialiasing, true);
        m_painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
        m_painterMode = int(QPainter::CompositionMode_SourceOver);
    }
    noteDrawing();
    return m_painter.get();
}

bool DrawSurface::beginPainter(QPainter& p)
{
    QPaintDevice* dev = device();
    if (!dev)
        return false;
    return p.begin(dev);
}

void DrawSurface::commitFills()
{
    FillBatch& b = m_batch;
    if (b.spans.empty())
        return;
    QImage* img = rasterImage();
    if (!img && isPrinter()) {
        std::vector<QRect> rects;
        rects.reserve(b.spans.size());
        for (const auto& [l, r] : b.spans)
            rects.emplace_back(l, b.top, r - l, b.bottom - b.top);
        const QColor colour(int((b.rgb >> 16) & 0xFF), int((b.rgb >> 8) & 0xFF), int(b.rgb & 0xFF));
        b.spans.clear();   // before the painter is asked for, which commits gathered fills
        QPainter* p = painter();
        if (!p)
            return;
        p->save();
        p->setCompositionMode(QPainter::CompositionMode_SourceOver);
        p->setPen(Qt::NoPen);
        p->setBrush(colour);
        p->drawRects(rects.data(), int(rects.size()));
        p->restore();
        return;
    }
    if (!img || b.bottom > img->height()) {
        b.spans.clear();
        return;
    }
    const uint32_t bgr = ((b.rgb & 0xFF) << 16) | (b.rgb & 0xFF00) | ((b.rgb >> 16) & 0xFFu);
    int left = INT32_MAX, right = INT32_MIN;
    for (const auto& [l, r] : b.spans) {
        left = std::min(left, l);
        right = std::max(right, r);
    }
    right = std::min(right, img->width());
    const int n = right - left;
    // Few boxes, or boxes far apart: each on its own. Otherwise one pass over each row with
    // a mask: out = (in & keep) | set.
    if (b.spans.size() < 4 || n > 4 * b.pixels || n <= 0) {
        for (const auto& [l, r] : b.spans)
            FillImage(*img, l, b.top, r, b.bottom, bgr, b.mode);
        b.spans.clear();
        return;
    }
    b.keep.assign(size_t(n), 0xFFFFFFFFu);
    b.set.assign(size_t(n), 0u);
    const uint32_t keepBar = b.mode == vbMaskPen ? (0xFF000000u | b.rgb) : 0u;
    const uint32_t setBar = b.mode == vbMaskPen ? 0u : (0xFF000000u | b.rgb);
    for (const auto& [l, r] : b.spans) {
        for (int x = l; x < std::min(r, right); ++x) {
            b.keep[size_t(x - left)] = keepBar;
            b.set[size_t(x - left)] = setBar;
        }
    }
    uchar* bits = const_cast<uchar*>(img->constBits());
    const qsizetype bpl = img->bytesPerLine();
    const uint32_t* keep = b.keep.data();
    const uint32_t* set = b.set.data();
    for (int y = b.top; y < b.bottom; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(bits + y * bpl) + left;
        int i = 0;
#ifdef __SSE2__
        for (; i + 4 <= n; i += 4) {
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
            const __m128i k = _mm_loadu_si128(reinterpret_cast<const __m128i*>(keep + i));
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(set + i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), _mm_or_si128(_mm_and_si128(d, k), v));
        }
#endif
        for (; i < n; ++i)
            row[i] = (row[i] & keep[i]) | set[i];
    }
    b.spans.clear();
}

bool DrawSurface::painterActive() const
{
    return m_painter && m_painter->isActive();
}

void DrawSurface::endPainter()
{
    commitFills();
    if (m_painter && m_painter->isActive())
        m_painter->end();
    m_painterMode = -1;
}

void DrawSurface::flush()
{
    endPainter();
}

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
    commitFills();   // gathered bars belong to this page
    if (!m_begun || !m_pageDrawn)
        return true;   // nothing on this page yet: no empty page is added
    m_pageDrawn = false;
    return m_printer->newPage();
}

bool PrinterSurface::endDoc()
{
    commitFills();
    if (!m_begun)
        return true;
    endPainter();
    m_begun = false;
    m_pageDrawn = false;
    return m_printer->printerState() != QPrinter::Error;
}
