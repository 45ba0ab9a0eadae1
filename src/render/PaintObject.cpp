#include "render/PaintObject.h"

#include "barcode/modBarCode.h"
#include "model/LabelDocument.h"
#include "model/LabelView.h"
#include "platform/AnsiText.h"
#include "platform/DrawSurface.h"
#include "platform/Rounding.h"
#include "platform/PictureCache.h"
#include "render/DrawTextObject.h"
#include "render/LabelPainter.h"

#include <algorithm>
#include <cmath>

namespace {

// The shape's box in device pixels of the surface.
struct PixelBox { double x1, y1, x2, y2; };

PixelBox ShapeBox(const PaintContext& ctx, const LabelView& f, const ObjectRecord& o, DrawSurface& s)
{
    const double l = f.OriginX + o.X, t = f.OriginY + o.Y;
    const double r = l + o.Width, b = t + o.Height;
    if (!ctx.toPrinter && ctx.boardUserScale)
        return {s.toPixelX(l), s.toPixelY(t), s.toPixelX(r), s.toPixelY(b)};
    auto px = [&](double mm) { return s.ScaleX(mm, vbMillimeters, vbPixels) * f.Zoom; };
    auto py = [&](double mm) { return s.ScaleY(mm, vbMillimeters, vbPixels) * f.Zoom; };
    return {px(l), py(t), px(r), py(b)};
}

// Creates and selects the shape's pen and brush; the last shape's are deleted once they
// are no longer selected.
void SelectShapeTools(PaintContext& ctx, const ObjectRecord& o, DrawSurface& s, double zoom)
{
    HPEN pen = o.Style > 0 ? CreatePen(PS_SOLID, PenPixels(o.Style, s.dpiX(), zoom, ctx.toPrinter), o.Color)
                           : CreatePen(PS_NULL, 0, 0);
    HBRUSH brush = o.Extra > -1 ? CreateSolidBrush(static_cast<uint32_t>(o.Extra) & 0xFFFFFF) : nullptr;
    HGDIOBJ hollow = GetStockObject(HOLLOW_BRUSH);

    HGDIOBJ previousPen = SelectObject(ctx.dc, pen);
    if (!ctx.originalPenKnown) ctx.originalPen = previousPen, ctx.originalPenKnown = true;
    HGDIOBJ previousBrush = SelectObject(ctx.dc, brush ? brush : hollow);
    if (!ctx.originalBrushKnown) ctx.originalBrush = previousBrush, ctx.originalBrushKnown = true;

    if (ctx.shapePen) DeleteObject(ctx.shapePen);
    if (ctx.shapeBrush) DeleteObject(ctx.shapeBrush);
    ctx.shapePen = pen;
    ctx.shapeBrush = brush;
}

}  // namespace

int PenPixels(double width96, double dpi, double zoom, bool toPrinter)
{
    const double px = width96 * (dpi / 96.0) * (toPrinter ? zoom : 1.0);
    return std::max(1, RoundToDevicePixel(px));
}

void PaintObject(int Index, PaintContext& ctx)
{
    const LabelView& v = ctx.view;
    DrawSurface* s = &ctx.surface;
    if (Index < 0 || Index >= static_cast<int>(ctx.doc.Objects.size())) return;
    const ObjectRecord& o = ctx.doc.Objects[Index];
    const double zoom = v.Zoom;

    switch (o.Kind) {
    case KindBarcode: {
        QString data = TrimBlanks(o.Text);
        DrawBarcode(*s, data, o.Style, static_cast<float>(v.OriginX + o.X), static_cast<float>(v.OriginY + o.Y),
                    o.Height, o.Width, o.Flag1, o.FontSize * zoom, TrimBlanks(o.FontName));
        break;
    }
    case KindPicture: {
        // Read once and kept while the file stays as it is; once for a whole print run.
        const QString path = TrimBlanks(o.Text);
        const PictureLookup picture = ctx.options.Pictures ? ctx.options.Pictures->lookUp(path) : LookUpPicture(path);
        if (picture.result == StdPicture::LoadResult::Missing) {
            ctx.report.Pictures.push_back({path, false});
            return;
        }
        if (picture.result == StdPicture::LoadResult::Unreadable || !picture.picture) {
            ctx.report.Pictures.push_back({path, true});
            return;
        }
        s->paintPicture(*picture.picture, v.OriginX + o.X, v.OriginY + o.Y, o.Width, o.Height);
        break;
    }
    case KindText:
    case KindDataField: {
        const QString name = TrimBlanks(o.FontName);
        s->setFontName(name.isEmpty() ? ctx.options.ListFontName : name);
        s->setFontSize(o.FontSize != 0 && std::isfinite(o.FontSize) ? o.FontSize * zoom : ctx.options.ListFontSize);
        s->setFontBold(o.Flag1);
        s->setFontItalic(o.Kind == KindText && o.Flag2);
        s->setForeColor(o.Color & 0xFFFFFF);
        DrawTextObject(static_cast<int16_t>(Index), ctx);
        break;
    }
    case KindLine:
    case KindRectangle:
    case KindRoundedRectangle:
    case KindEllipse: {
        SelectShapeTools(ctx, o, *s, zoom);
        const PixelBox b = ShapeBox(ctx, v, o, *s);
        const int x1 = RoundToDevicePixel(b.x1), y1 = RoundToDevicePixel(b.y1), x2 = RoundToDevicePixel(b.x2), y2 = RoundToDevicePixel(b.y2);
        if (o.Kind == KindLine) {
            MoveToEx(ctx.dc, x1, y1, nullptr);
            // Compared on the record, so that a square box is vertical wherever it lies.
            if (o.Height < o.Width)
                LineTo(ctx.dc, x2, y1);
            else
                LineTo(ctx.dc, x1, y2);
        } else if (o.Kind == KindRectangle) {
            Rectangle(ctx.dc, x1, y1, x2, y2);
        } else if (o.Kind == KindRoundedRectangle) {
            const int corner = RoundToDevicePixel(12.0 * zoom * s->dpiX() / 96.0);
            RoundRect(ctx.dc, x1, y1, x2, y2, corner, corner);
        } else {
            Ellipse(ctx.dc, x1, y1, x2, y2);
        }
        break;
    }
    default:
        break;   // blank slots and unknown kinds paint nothing
    }
}
