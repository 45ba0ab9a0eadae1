#include "platform/Gdi.h"

#include "platform/DeviceContext.h"
#include "platform/DrawSurface.h"

#include <QPainter>
#include <algorithm>
#include <mutex>
#include <unordered_set>

namespace {

// Pens and brushes handed out by CreatePen / CreateSolidBrush and not yet deleted. Handles
// are checked against it, so a stale or foreign handle is refused instead of used.
std::unordered_set<GdiObject*>& LiveObjects()
{
    static std::unordered_set<GdiObject*> live;
    return live;
}

// Guards the live set and the selection counts (the stock objects are shared by every
// surface), so that surfaces may be drawn on from two threads at once.
std::mutex& GdiLock()
{
    static std::mutex m;
    return m;
}

GdiObject MakeStock(GdiObject::Type type, int style, uint32_t color)
{
    GdiObject o;
    o.type = type;
    o.style = style;
    o.width = 1;
    o.color = color;
    o.stock = true;
    return o;
}

GdiObject gWhiteBrush = MakeStock(GdiObject::Type::Brush, 0, 0xFFFFFF);
GdiObject gLtGrayBrush = MakeStock(GdiObject::Type::Brush, 0, 0xC0C0C0);
GdiObject gGrayBrush = MakeStock(GdiObject::Type::Brush, 0, 0x808080);
GdiObject gDkGrayBrush = MakeStock(GdiObject::Type::Brush, 0, 0x404040);
GdiObject gBlackBrush = MakeStock(GdiObject::Type::Brush, 0, 0x000000);
GdiObject gNullBrush = MakeStock(GdiObject::Type::Brush, 1, 0x000000);
GdiObject gWhitePen = MakeStock(GdiObject::Type::Pen, PS_SOLID, 0xFFFFFF);
GdiObject gBlackPen = MakeStock(GdiObject::Type::Pen, PS_SOLID, 0x000000);
GdiObject gNullPen = MakeStock(GdiObject::Type::Pen, PS_NULL, 0x000000);

bool IsStock(const GdiObject* o)
{
    for (const GdiObject* stock : {&gWhiteBrush, &gLtGrayBrush, &gGrayBrush, &gDkGrayBrush, &gBlackBrush,
                                   &gNullBrush, &gWhitePen, &gBlackPen, &gNullPen})
        if (o == stock)
            return true;
    return false;
}

// Only the pointer is compared: a stale handle is never dereferenced.
bool IsKnown(GdiObject* o)
{
    return o && (IsStock(o) || LiveObjects().count(o) != 0);
}

void Normalize(int& left, int& top, int& right, int& bottom)
{
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
}

Qt::PenStyle QtPenStyle(int style)
{
    switch (style) {
    case PS_DASH: return Qt::DashLine;
    case PS_DOT: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
    }
}

// The surface's line style code for a pen style.
int SurfaceStyle(int penStyle)
{
    switch (penStyle) {
    case PS_DASH: case 3: case 4: return vbDash;
    case PS_DOT: return vbDot;
    default: return vbSolid;
    }
}

enum class Shape { RoundRect, Ellipse };

// Rounded rectangles and ellipses: the brush fills the shape whose bounding pixels are
// [left, right) x [top, bottom); the pen's centre line runs through the outermost pixels.
bool DrawShape(HDC dc, Shape shape, int left, int top, int right, int bottom, int ew, int eh)
{
    if (!dc || !dc->surface)
        return false;
    Normalize(left, top, right, bottom);
    if (right - left < 1 || bottom - top < 1)
        return true;
    const bool fill = !dc->brush->isHollowBrush();
    const bool outline = !dc->pen->isNullPen();
    if (!fill && !outline)
        return true;
    QPainter* p = dc->surface->preparedPainter();
    if (!p)
        return false;
    const QRectF outer(left, top, right - left, bottom - top);
    // The pen's centre line, placed as Rectangle places its outline bands: a pen w pixels
    // wide on the outermost pixel c covers [c - (w - 1) / 2, c - (w - 1) / 2 + w).
    const int penWidth = std::max(1, dc->pen->width);
    const double off = -((penWidth - 1) / 2) + penWidth / 2.0;
    const QRectF mid(left + off, top + off, right - left - 1, bottom - top - 1);
    const double rx = std::max(0, ew) / 2.0, ry = std::max(0, eh) / 2.0;
    if (fill) {
        // Under an outline the fill follows the pen's centre line, so that no fill pixel
        // shows outside the outline.
        const QRectF area = outline && mid.width() > 0 && mid.height() > 0 ? mid : outer;
        const double inset = area == mid ? 0.5 : 0.0;
        p->setPen(Qt::NoPen);
        p->setBrush(ColorFromBgr(dc->brush->color));
        if (shape == Shape::Ellipse)
            p->drawEllipse(area);
        else
            p->drawRoundedRect(area, std::min(std::max(0.0, rx - inset), area.width() / 2),
                               std::min(std::max(0.0, ry - inset), area.height() / 2));
    }
    if (outline) {
        p->setBrush(Qt::NoBrush);
        p->setPen(QPen(ColorFromBgr(dc->pen->color), penWidth, QtPenStyle(dc->pen->style),
                       Qt::SquareCap, Qt::MiterJoin));
        if (mid.width() <= 0 || mid.height() <= 0)
            p->drawLine(mid.topLeft(), mid.bottomRight());
        else if (shape == Shape::Ellipse)
            p->drawEllipse(mid);
        else
            p->drawRoundedRect(mid, std::min(std::max(0.0, rx - 0.5), mid.width() / 2),
                               std::min(std::max(0.0, ry - 0.5), mid.height() / 2));
    }
    p->setBrush(Qt::NoBrush);
    return true;
}

} // namespace

DeviceContext::DeviceContext(DrawSurface* s) : surface(s), pen(&gBlackPen), brush(&gWhiteBrush)
{
    const std::lock_guard lock(GdiLock());
    pen->selected++;
    brush->selected++;
}

DeviceContext::~DeviceContext()
{
    const std::lock_guard lock(GdiLock());
    pen->selected--;
    brush->selected--;
}

HPEN CreatePen(int style, int width, uint32_t bgr)
{
    auto* o = new GdiObject;
    o->type = GdiObject::Type::Pen;
    o->style = (style >= PS_SOLID && style <= PS_NULL) ? style : PS_SOLID;
    o->width = std::clamp(width, 0, 32767);
    o->color = bgr & 0xFFFFFF;
    const std::lock_guard lock(GdiLock());
    LiveObjects().insert(o);
    return o;
}

HBRUSH CreateSolidBrush(uint32_t bgr)
{
    auto* o = new GdiObject;
    o->type = GdiObject::Type::Brush;
    o->style = 0;
    o->color = bgr & 0xFFFFFF;
    const std::lock_guard lock(GdiLock());
    LiveObjects().insert(o);
    return o;
}

HGDIOBJ GetStockObject(int which)
{
    switch (which) {
    case WHITE_BRUSH: return &gWhiteBrush;
    case 1: return &gLtGrayBrush;
    case 2: return &gGrayBrush;
    case 3: return &gDkGrayBrush;
    case BLACK_BRUSH: return &gBlackBrush;
    case NULL_BRUSH: return &gNullBrush;
    case 6: return &gWhitePen;
    case BLACK_PEN: return &gBlackPen;
    case NULL_PEN: return &gNullPen;
    default: return nullptr;
    }
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object)
{
    const std::lock_guard lock(GdiLock());
    if (!dc || !IsKnown(object))
        return nullptr;
    GdiObject*& slot = object->type == GdiObject::Type::Pen ? dc->pen : dc->brush;
    GdiObject* previous = slot;
    if (previous == object)
        return previous;
    previous->selected--;
    object->selected++;
    slot = object;
    return previous;
}

bool DeleteObject(HGDIOBJ object)
{
    const std::lock_guard lock(GdiLock());
    if (!IsKnown(object))
        return false;
    if (object->stock)
        return true;
    if (object->selected > 0)
        return false;
    LiveObjects().erase(object);
    delete object;
    return true;
}

bool MoveToEx(HDC dc, int x, int y, POINT* previous)
{
    if (!dc)
        return false;
    if (previous) {
        previous->x = dc->x;
        previous->y = dc->y;
    }
    dc->x = x;
    dc->y = y;
    return true;
}

bool LineTo(HDC dc, int x, int y)
{
    if (!dc || !dc->surface)
        return false;
    if (!dc->pen->isNullPen())
        dc->surface->linePixels(dc->x, dc->y, x, y, dc->pen->width, SurfaceStyle(dc->pen->style), dc->pen->color);
    dc->x = x;
    dc->y = y;
    return true;
}

bool Rectangle(HDC dc, int left, int top, int right, int bottom)
{
    if (!dc || !dc->surface)
        return false;
    Normalize(left, top, right, bottom);
    if (!dc->brush->isHollowBrush())
        dc->surface->fillPixels(left, top, right, bottom, dc->brush->color);
    if (!dc->pen->isNullPen())
        dc->surface->framePixels(left, top, right, bottom, dc->pen->width, SurfaceStyle(dc->pen->style),
                                 dc->pen->color);
    return true;
}

bool RoundRect(HDC dc, int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight)
{
    return DrawShape(dc, Shape::RoundRect, left, top, right, bottom, ellipseWidth, ellipseHeight);
}

bool Ellipse(HDC dc, int left, int top, int right, int bottom)
{
    return DrawShape(dc, Shape::Ellipse, left, top, right, bottom, 0, 0);
}

int SetBkMode(HDC dc, int mode)
{
    if (!dc || !dc->surface || (mode != TRANSPARENT && mode != OPAQUE))
        return 0;
    const int previous = dc->surface->fontTransparent() ? TRANSPARENT : OPAQUE;
    dc->surface->setFontTransparent(mode == TRANSPARENT);
    return previous;
}

int LiveGdiObjectCount()
{
    const std::lock_guard lock(GdiLock());
    return int(LiveObjects().size());
}
