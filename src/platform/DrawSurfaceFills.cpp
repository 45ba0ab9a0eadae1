// The drawing surface's device-pixel drawing: fills, lines and outlines, shared by the
// surface calls and the GDI calls; fills of one colour on the same rows (the bars of a
// barcode) are gathered and written together.
#include "platform/DrawSurface.h"
#include "platform/DrawSurfacePixels.h"

#include <QPainter>
#include <algorithm>
#include <climits>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

using surface_pixels::CompositionFor;
using surface_pixels::FillImage;
using surface_pixels::RgbFromBgr;

namespace {

// Dash patterns of the styled one-pixel pens, in pixels on / off.
struct DashPattern { int on; int off; };
DashPattern PatternOf(int style)
{
    if (style == vbDot)
        return {3, 3};
    return {18, 6};
}

} // namespace

void surface_pixels::FillImage(QImage& img, int left, int top, int right, int bottom, uint32_t bgr, int drawMode)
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
    // Other modes on a printer: through the painter.
    QPainter* p = preparedPainter();
    if (!p)
        return;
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
        const QColor colour = ColorFromBgr(RgbFromBgr(b.rgb));   // the swap works both ways
        // Cleared before the painter is asked for, which writes the gathered fills (and,
        // first, the text gathered before them).
        b.spans.clear();
        QPainter* p = painter();
        if (!p)
            return;
        // No save and restore around it: every drawing sets the pen and brush it needs, and
        // each state change costs the page content a new graphics state.
        setCompositionFor(*p, false);
        p->setPen(Qt::NoPen);
        p->setBrush(colour);
        p->drawRects(rects.data(), int(rects.size()));
        return;
    }
    if (!img || b.bottom > img->height()) {
        b.spans.clear();
        return;
    }
    const uint32_t bgr = RgbFromBgr(b.rgb);   // the swap works both ways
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
