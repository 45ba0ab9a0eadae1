#include "platform/DrawSurface.h"

#include "platform/DeviceContext.h"
#include "platform/DrawSurfacePixels.h"
#include "platform/Rounding.h"
#include "platform/StdPicture.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QRectF>
#include <algorithm>
#include <cmath>

using surface_pixels::CompositionFor;
using surface_pixels::FillImage;

QPainter::CompositionMode surface_pixels::CompositionFor(int drawMode)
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

namespace {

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

} // namespace

// ------------------------------------------------------------------------------------------

DrawSurface::DrawSurface(Kind kind) : m_kind(kind)
{
    m_batch.spans.reserve(256);
    recomputeStandardScale();
}

DrawSurface::~DrawSurface()
{
    m_dc.reset();
    if (m_painter && m_painter->isActive())
        m_painter->end();
}

void DrawSurface::setDeviceMetrics(double dpiX, double dpiY, int pixelWidth, int pixelHeight)
{
    const double oldX = m_dpiX, oldY = m_dpiY;
    m_dpiX = (std::isfinite(dpiX) && dpiX > 0) ? dpiX : 96.0;
    m_dpiY = (std::isfinite(dpiY) && dpiY > 0) ? dpiY : 96.0;
    m_pixelWidth = std::max(0, pixelWidth);
    m_pixelHeight = std::max(0, pixelHeight);
    // Fonts and shaped text depend on the resolution only, not on the drawable size: a
    // board resized at the same resolution keeps them.
    if (m_dpiX != oldX || m_dpiY != oldY) {
        m_fonts.clear();
        m_shapes.clear();
        fontChanged();
    }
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
        std::shared_ptr<FontEntry>& e = m_fonts[FontId{m_fontName, m_fontSize, m_bold, m_italic}];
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

double DrawSurface::lineHeight() const
{
    FontEntry& e = currentFont();
    if (e.height < 0) {
        QPaintDevice* dev = const_cast<DrawSurface*>(this)->device();
        e.height = dev ? QFontMetricsF(e.font, dev).height() : QFontMetricsF(e.font).height();
    }
    return e.height;
}

// --- text ------------------------------------------------------------------------------

ShapedLine DrawSurface::shaped(const QString& line) const
{
    FontEntry& e = currentFont();
    if (!e.lines)
        e.lines = m_shapes.fontLines(e.key);
    return m_shapes.shape(*e.lines, e.font, const_cast<DrawSurface*>(this)->device(), line);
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
    return double(lines) * lineHeight() / m_pxPerUnitY;
}

double DrawSurface::drawTextLine(const QString& line)
{
    if (line.isEmpty())
        return 0;
    const ShapedLine sl = shaped(line);
    if (!std::isfinite(m_currentX) || !std::isfinite(m_currentY))
        return sl.advance;
    const int x = RoundToDevicePixel(toPixelX(m_currentX));
    const int y = RoundToDevicePixel(toPixelY(m_currentY));
    const QColor colour = ColorFromBgr(m_foreColor);
    if (isPrinter() && m_fontTransparent) {
        if (!drawingPainter())
            return sl.advance;
        for (const QGlyphRun& run : sl.runs)
            gatherText(run, QPointF(x, y), colour);
        return sl.advance;
    }
    QPainter* p = painter();
    if (!p)
        return sl.advance;
    setCompositionFor(*p, false);   // text is always drawn as copy
    if (!m_fontTransparent) {
        const QRectF back(x, y, sl.advance, lineHeight());
        p->fillRect(back, ColorFromBgr(m_backColor));
    }
    p->setPen(colour);
    for (const QGlyphRun& run : sl.runs)
        p->drawGlyphRun(QPointF(x, y), run);
    return sl.advance;
}

void DrawSurface::gatherText(const QGlyphRun& run, QPointF at, const QColor& colour)
{
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    // Decorations and right-to-left runs are drawn as they come: a run's decoration spans
    // the whole run, and its direction belongs to it.
    if (run.flags() != QGlyphRun::GlyphRunFlags() || glyphs.size() != positions.size()) {
        commitText();
        if (QPainter* p = drawingPainter()) {
            setCompositionFor(*p, false);
            p->setPen(colour);
            p->drawGlyphRun(at, run);
        }
        return;
    }
    TextBatch& t = m_text;
    if (!t.glyphs.isEmpty() && (t.font != run.rawFont() || t.colour != colour || t.glyphs.size() > 4096))
        commitText();
    if (t.glyphs.isEmpty()) {
        t.font = run.rawFont();
        t.colour = colour;
    }
    // Whole device pixels: a printer places nothing finer, and whole numbers are what the
    // page content writes and compresses fastest.
    t.glyphs.append(glyphs);
    for (const QPointF& pos : positions)
        t.positions.append(QPointF(std::round(pos.x() + at.x()), std::round(pos.y() + at.y())));
}

void DrawSurface::commitText()
{
    TextBatch& t = m_text;
    if (t.glyphs.isEmpty())
        return;
    QGlyphRun run;
    run.setRawFont(t.font);
    run.setGlyphIndexes(t.glyphs);
    run.setPositions(t.positions);
    t.glyphs.clear();
    t.positions.clear();
    QPainter* p = drawingPainter();
    if (!p)
        return;
    setCompositionFor(*p, false);
    p->setPen(t.colour);
    p->drawGlyphRun(QPointF(0, 0), run);
}

void DrawSurface::commitPending()
{
    commitText();
    commitFills();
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
    if (!HasLineBreak(text)) {
        // One line: shaped once for drawing and for the move.
        const double advance = drawTextLine(text);
        if (m_pxPerUnitX != 0)
            m_currentX += advance / m_pxPerUnitX;
        return;
    }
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
    // The box's own size in device pixels, not its edges' rounding at this place: every
    // label of a run plays a metafile at the same size, so the page holds one image of it.
    const QSizeF play(std::max(1.0, std::round(std::abs(width * m_pxPerUnitX))),
                      std::max(1.0, std::round(std::abs(height * m_pxPerUnitY))));
    picture.paint(*p, QRectF(rect), play);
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
    commitText();
    return drawingPainter();
}

QPainter* DrawSurface::drawingPainter()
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

bool DrawSurface::painterActive() const
{
    return m_painter && m_painter->isActive();
}

void DrawSurface::endPainter()
{
    commitPending();
    if (m_painter && m_painter->isActive())
        m_painter->end();
    m_painterMode = -1;
}

void DrawSurface::flush()
{
    endPainter();
}
