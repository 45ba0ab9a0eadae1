#include "render/LabelPainter.h"

#include "board/BoardControls.h"
#include "platform/DrawSurface.h"
#include "platform/Gdi.h"
#include "platform/Rounding.h"
#include "render/DrawRulers.h"
#include "render/PaintObject.h"
#include "render/SelectionHandles.h"

#include <cmath>

namespace {

// Whether a printing pass leaves the object out: its top-left corner lies more than 2 mm
// outside the label.
bool OutsideLabel(const ObjectRecord& o, const PaintOptions& opt)
{
    const float w = static_cast<float>(opt.LabelWidth), h = static_cast<float>(opt.LabelHeight);
    return o.Y < -2.0f || o.X < -2.0f || o.X > w + 2.0f || o.Y > h + 2.0f;
}

// Empties a hit label's caption and stops it sizing itself.
void ResetHitLabel(BoardLabel* l)
{
    if (!l) return;
    if (l->AutoSize()) l->setAutoSize(false);
    if (!l->Caption().isEmpty()) l->setCaption(QString());
}

}  // namespace

PaintReport PaintLabel(const LabelDocument& doc, LabelView& view, DrawSurface& surface, const MergeValues& merge,
                       const PaintOptions& options, const BoardControls* board)
{
    PaintReport report;
    const bool ToPrinter = options.ToPrinter;
    BoardPicture* picBoard = board ? board->picBoard : nullptr;
    if (!ToPrinter && !picBoard) return report;
    report.Painted = true;
    DrawSurface* s = &surface;
    HitLabelArray* hitLabels = board ? board->lblHold : nullptr;
    BoardShape* shpBox = board ? board->shpBox : nullptr;

    // 2. Save and hide.
    const double savedZoom = view.Zoom;
    const bool savedBoxVisible = shpBox && shpBox->Visible();
    if (shpBox) shpBox->setVisibleFlag(false);

    // 3. Surface preparation.
    if (!ToPrinter) {
        picBoard->setAutoRedraw(true);
        s->cls();
    } else {
        view.SkipDrawIndex = -1;
    }

    // 4. Surface settings.
    s->setDrawMode(vbCopyPen);
    s->setForeColor(kBlack);
    PaintContext ctx{doc, view, surface, merge, options, report};
    ctx.toPrinter = ToPrinter;
    ctx.boardUserScale = !ToPrinter && picBoard->inUserScale();
    ctx.dc = s->hDC();
    HBRUSH faceBrush = CreateSolidBrush(kWhite);
    ctx.originalBrush = SelectObject(ctx.dc, faceBrush);
    ctx.originalBrushKnown = true;
    HPEN facePen = nullptr;

    // 5. Origin and zoom.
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

    // 6. The label face, on the board and in the preview; it lies at the same offsets as
    // the objects.
    if (!ToPrinter || options.Preview) {
        facePen = CreatePen(PS_NULL, 0, 0);
        ctx.originalPen = SelectObject(ctx.dc, facePen);
        ctx.originalPenKnown = true;
        const double fx = view.OriginX, fy = view.OriginY;
        int l, t, r, b;
        if (!ToPrinter && picBoard->inUserScale()) {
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

    // 7. Before the objects.
    s->setDrawMode(vbCopyPen);
    s->setDrawStyle(vbSolid);

    // 8. The objects, in paint order.
    const int upper = doc.ObjectUpper();
    const int selected = view.SelectedIndex;
    const bool keepSelectedCaption = selected >= 0 && selected <= upper && doc.Objects[selected].Kind == KindText;
    for (int i = 0; i <= upper; ++i) {
        // 8.1 Hit labels lose their captions, except that of a selected text, which shows
        // the text while it is edited in place.
        if (hitLabels && !(keepSelectedCaption && i == selected)) ResetHitLabel((*hitLabels)(i));
        const ObjectRecord& o = doc.Objects[i];
        // 8.2 Printing: objects whose corner lies outside the label are left out.
        if (ToPrinter && OutsideLabel(o, options)) continue;
        // 8.3 The object being edited is left out of a board pass.
        if (i == view.SkipDrawIndex) continue;
        // 8.4 Paint it.
        PaintObject(i, ctx);
        // 8.5 The hit label lies over the object.
        if (!ToPrinter && hitLabels) {
            if (BoardLabel* l = (*hitLabels)(i))
                l->Move(static_cast<float>(view.OriginX + o.X), static_cast<float>(view.OriginY + o.Y),
                        static_cast<float>(o.Width), static_cast<float>(o.Height));
        }
    }

    // 9. Handles of a single selection.
    if (board && hitLabels && view.SelectedIndex > -1 && view.GroupUpper == -1 && view.SelectedIndex <= upper)
        ShowSelectionHandles((*hitLabels)(view.SelectedIndex), *board);

    // 10. Rulers and magnetic guide lines.
    if (!ToPrinter) {
        if (options.Rulers) DrawRulers(picBoard->surface(), view.OriginX, view.OriginY, view.Zoom, options.RulerStep);
        if (board->lnMX && board->lnMX->Visible()) {
            const float x = static_cast<float>(view.MagLineX + view.OriginX);
            board->lnMX->setLine(x, board->lnMX->Y1(), x, board->lnMX->Y2());
        }
        if (board->lnMY && board->lnMY->Visible()) {
            const float y = static_cast<float>(view.MagLineY + view.OriginY);
            board->lnMY->setLine(board->lnMY->X1(), y, board->lnMY->X2(), y);
        }
    }

    // 11. Restores.
    if (shpBox) shpBox->setVisibleFlag(savedBoxVisible);
    if (!ToPrinter) picBoard->setAutoRedraw(false);
    view.SkipDrawIndex = -1;
    view.Zoom = savedZoom;

    // 12. Clean-up: the surface gets its pen and brush back; what the pass created goes.
    if (ctx.originalPenKnown) SelectObject(ctx.dc, ctx.originalPen);
    if (ctx.originalBrushKnown) SelectObject(ctx.dc, ctx.originalBrush);
    if (facePen) DeleteObject(facePen);
    DeleteObject(faceBrush);
    if (ctx.shapePen) DeleteObject(ctx.shapePen);
    if (ctx.shapeBrush) DeleteObject(ctx.shapeBrush);

    if (!ToPrinter) {
        s->flush();
        picBoard->refresh();
    } else if (s->kind() != DrawSurface::Kind::Printer) {
        s->flush();
    }
    return report;
}
