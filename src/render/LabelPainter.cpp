#include "render/LabelPainter.h"

#include "platform/DrawSurface.h"
#include "platform/Gdi.h"
#include "platform/Rounding.h"
#include "render/DrawRulers.h"
#include "render/PaintObject.h"

#include <cmath>

namespace {

// Whether a printing pass leaves the object out: its top-left corner lies more than 2 mm
// outside the label.
bool OutsideLabel(const ObjectRecord& o, const PaintOptions& opt)
{
    const float w = static_cast<float>(opt.LabelWidth), h = static_cast<float>(opt.LabelHeight);
    return o.Y < -2.0f || o.X < -2.0f || o.X > w + 2.0f || o.Y > h + 2.0f;
}

}  // namespace

PaintReport PaintLabel(const LabelDocument& doc, LabelView& view, DrawSurface& surface, const MergeValues& merge,
                       const PaintOptions& options)
{
    PaintReport report;
    const bool ToPrinter = options.ToPrinter;
    report.Painted = true;
    DrawSurface* s = &surface;
    const bool boardUserScale = !ToPrinter && s->scaleMode() == vbUser;

    // Save.
    const double savedZoom = view.Zoom;

    // Surface preparation.
    if (!ToPrinter) {
        s->cls();
    } else {
        view.SkipDrawIndex = -1;
    }

    // Surface settings.
    s->setDrawMode(vbCopyPen);
    s->setForeColor(kBlack);
    PaintContext ctx{doc, view, surface, merge, options, report};
    ctx.toPrinter = ToPrinter;
    ctx.boardUserScale = boardUserScale;
    ctx.dc = s->hDC();
    HBRUSH faceBrush = CreateSolidBrush(kWhite);
    ctx.originalBrush = SelectObject(ctx.dc, faceBrush);
    ctx.originalBrushKnown = true;
    HPEN facePen = nullptr;

    // Origin and zoom.
    const double labelWidth = options.LabelWidth, labelHeight = options.LabelHeight;
    if (!ToPrinter) {
        double fx = RoundHalfEven((s->scaleWidth() - labelWidth) / 2);
        double fy = RoundHalfEven((s->scaleHeight() - labelHeight) / 2);
        if (view.ZoomBoxLeft > -1) {
            view.ZoomBoxLeft = -1;
            view.ZoomBoxTop = -1;
        }
        fx -= options.ScrollX - 250;
        fy -= options.ScrollY - 250;
        view.OriginX = fx;
        view.OriginY = fy;
    } else {
        view.OriginX = options.PrintOffsetX + options.XOffset;
        view.OriginY = options.PrintOffsetY + options.YOffset;
        view.Zoom = 1.0;
        if (options.Preview) {
            // The page picture's pixels per millimetre of page over the screen's.
            const double perMm = s->ScaleX(1.0, vbUser, vbPixels);
            const double screenPerMm = s->ScaleX(1.0, vbMillimeters, vbPixels);
            if (perMm > 0 && screenPerMm > 0) view.Zoom = perMm / screenPerMm;
        }
        SetBkMode(ctx.dc, TRANSPARENT);
    }

    // The label face, on the board and in the preview; it lies at the same offsets as
    // the objects.
    if (!ToPrinter || options.Preview) {
        facePen = CreatePen(PS_NULL, 0, 0);
        ctx.originalPen = SelectObject(ctx.dc, facePen);
        ctx.originalPenKnown = true;
        const double fx = view.OriginX, fy = view.OriginY;
        int l, t, r, b;
        if (boardUserScale) {
            l = RoundToDevicePixel(s->toPixelX(fx));
            t = RoundToDevicePixel(s->toPixelY(fy));
            r = RoundToDevicePixel(s->toPixelX(fx + labelWidth));
            b = RoundToDevicePixel(s->toPixelY(fy + labelHeight));
        } else {
            const double z = view.Zoom;
            l = RoundToDevicePixel(s->ScaleX(fx, vbMillimeters, vbPixels) * z);
            t = RoundToDevicePixel(s->ScaleY(fy, vbMillimeters, vbPixels) * z);
            r = RoundToDevicePixel(s->ScaleX(fx + labelWidth, vbMillimeters, vbPixels) * z);
            b = RoundToDevicePixel(s->ScaleY(fy + labelHeight, vbMillimeters, vbPixels) * z);
        }
        const int corner = RoundToDevicePixel(8.0 * view.Zoom * s->dpiX() / 96.0);
        RoundRect(ctx.dc, l, t, r, b, corner, corner);
    }

    // Before the objects.
    s->setDrawMode(vbCopyPen);
    s->setDrawStyle(vbSolid);

    // The objects, in paint order.
    const int upper = doc.ObjectUpper();
    for (int i = 0; i <= upper; ++i) {
        const ObjectRecord& o = doc.Objects[i];
        // Printing: objects whose corner lies outside the label are left out.
        if (ToPrinter && OutsideLabel(o, options)) continue;
        // The object being edited is left out of a board pass.
        if (i == view.SkipDrawIndex) continue;
        PaintObject(i, ctx);
    }

    // The rulers of a board pass.
    if (!ToPrinter && options.Rulers)
        if (auto* board = dynamic_cast<ImageSurface*>(s))
            DrawRulers(*board, view.OriginX, view.OriginY, view.Zoom, options.RulerStep);

    // Restores.
    view.SkipDrawIndex = -1;
    view.Zoom = savedZoom;

    // Clean-up: the surface gets its pen and brush back; what the pass created goes.
    if (ctx.originalPenKnown) SelectObject(ctx.dc, ctx.originalPen);
    if (ctx.originalBrushKnown) SelectObject(ctx.dc, ctx.originalBrush);
    if (facePen) DeleteObject(facePen);
    DeleteObject(faceBrush);
    if (ctx.shapePen) DeleteObject(ctx.shapePen);
    if (ctx.shapeBrush) DeleteObject(ctx.shapeBrush);

    if (s->kind() != DrawSurface::Kind::Printer) s->flush();
    return report;
}
