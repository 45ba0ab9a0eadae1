#include "render/RenderLabel.h"

#include "app/frmMain.h"
#include "model/Globals.h"
#include "platform/AnsiText.h"
#include "platform/DialogService.h"
#include "platform/DrawSurface.h"
#include "platform/Gdi.h"
#include "platform/Rounding.h"
#include "board/BoardControls.h"
#include "render/DrawRulers.h"
#include "render/PaintObject.h"
#include "render/SelectionHandles.h"
#include "model/ProgramSettings.h"

#include <QScrollBar>
#include <QSet>
#include <cmath>

namespace {

QSet<QString> g_missingShown;    // picture files reported missing in this pass or run
bool g_invalidShown = false;     // "Invalid Picture Format" shown in this pass or run
bool g_inPrintRun = false;       // printing passes since the last board pass

int ScrollValue(const QScrollBar* bar) { return bar ? bar->value() : 250; }

// Whether a printing pass leaves the object out: its top-left corner lies more than 2 mm
// outside the label.
bool OutsideLabel(const ObjectRecord& o)
{
    const float w = static_cast<float>(gLabelWidth), h = static_cast<float>(gLabelHeight);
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

void ResetPictureMessages()
{
    g_missingShown.clear();
    g_invalidShown = false;
}

void RenderLabel(double XOffset, double YOffset, bool ToPrinter)
{
    frmMain* f = gMainForm;
    if (!f) return;
    // 1. Guards.
    if (!f->FormActivated || f->RedrawSuspended) return;
    ++gRenderLabelPasses;
    BoardPicture* board = f->picBoard;
    // A board pass draws on the board; the surface in force before it is given back at the
    // end, so that a repaint in the middle of a print run leaves the run's surface alone.
    DrawSurface* const targetBefore = gDrawTarget;
    if (!ToPrinter) {
        if (!board) return;
        gDrawTarget = &board->surface();
    }
    DrawSurface* s = gDrawTarget;
    if (!s) return;
    // A board pass reports afresh; a print run reports once from its first label on.
    if (!ToPrinter || !g_inPrintRun) ResetPictureMessages();
    g_inPrintRun = ToPrinter;

    // 2. Save and hide.
    const double savedZoom = f->Zoom;
    const bool savedBoxVisible = f->shpBox && f->shpBox->Visible();
    if (f->shpBox) f->shpBox->setVisibleFlag(false);

    // 3. Surface preparation.
    if (!ToPrinter) {
        board->setAutoRedraw(true);
        s->cls();
    } else {
        f->SkipDrawIndex = -1;
    }

    // 4. Surface settings.
    s->setDrawMode(vbCopyPen);
    s->setForeColor(kBlack);
    PaintContext ctx;
    ctx.form = f;
    ctx.toPrinter = ToPrinter;
    ctx.boardUserScale = !ToPrinter && board->inUserScale();
    ctx.dc = s->hDC();
    HBRUSH faceBrush = CreateSolidBrush(kWhite);
    ctx.originalBrush = SelectObject(ctx.dc, faceBrush);
    ctx.originalBrushKnown = true;
    HPEN facePen = nullptr;

    // 5. Origin and zoom.
    if (!ToPrinter) {
        double fx = RoundHalfEven((s->scaleWidth() - gLabelWidth) / 2);
        double fy = RoundHalfEven((s->scaleHeight() - gLabelHeight) / 2);
        if (f->ZoomBoxLeft > -1) {
            f->ZoomBoxLeft = -1;
            f->ZoomBoxTop = -1;
        }
        fx -= ScrollValue(f->hS1) - 250;
        fy -= ScrollValue(f->vS1) - 250;
        f->OriginX = fx;
        f->OriginY = fy;
    } else {
        f->OriginX = gSettings.PrintOffsetX + XOffset;
        f->OriginY = gSettings.PrintOffsetY + YOffset;
        f->Zoom = 1.0;
        if (f->PreviewMode) {
            // The page picture's pixels per millimetre of page over the screen's.
            const double perMm = s->ScaleX(1.0, vbUser, vbPixels);
            const double screenPerMm = s->ScaleX(1.0, vbMillimeters, vbPixels);
            if (perMm > 0 && screenPerMm > 0) f->Zoom = perMm / screenPerMm;
        }
        SetBkMode(ctx.dc, TRANSPARENT);
    }

    // 6. The label face, on the board and in the preview; it lies at the same offsets as
    // the objects.
    if (!ToPrinter || f->PreviewMode) {
        facePen = CreatePen(PS_NULL, 0, 0);
        ctx.originalPen = SelectObject(ctx.dc, facePen);
        ctx.originalPenKnown = true;
        const double fx = f->OriginX, fy = f->OriginY;
        int l, t, r, b;
        if (!ToPrinter && board->inUserScale()) {
            l = RoundToDevicePixel(s->toPixelX(fx));
            t = RoundToDevicePixel(s->toPixelY(fy));
            r = RoundToDevicePixel(s->toPixelX(fx + gLabelWidth));
            b = RoundToDevicePixel(s->toPixelY(fy + gLabelHeight));
        } else {
            const double z = f->Zoom;
            l = RoundToDevicePixel(s->ScaleX(fx, vbMillimeters, vbPixels) * z);
            t = RoundToDevicePixel(s->ScaleY(fy, vbMillimeters, vbPixels) * z);
            r = RoundToDevicePixel(s->ScaleX(fx + gLabelWidth, vbMillimeters, vbPixels) * z);
            b = RoundToDevicePixel(s->ScaleY(fy + gLabelHeight, vbMillimeters, vbPixels) * z);
        }
        const int corner = RoundToDevicePixel(8.0 * f->Zoom * s->dpiX() / 96.0);
        RoundRect(ctx.dc, l, t, r, b, corner, corner);
    }

    // 7. Before the objects.
    s->setDrawMode(vbCopyPen);
    s->setDrawStyle(vbSolid);

    // 8. The objects, in paint order.
    const int upper = f->ObjectUpper();
    const int selected = f->SelectedIndex;
    const bool keepSelectedCaption = selected >= 0 && selected <= upper && f->Objects[selected].Kind == KindText;
    for (int i = 0; i <= upper && i < static_cast<int>(f->Objects.size()); ++i) {
        // 8.1 Hit labels lose their captions, except that of a selected text, which shows
        // the text while it is edited in place.
        if (!(keepSelectedCaption && i == selected)) ResetHitLabel(f->lblHold(i));
        const ObjectRecord& o = f->Objects[i];
        // 8.2 Printing: objects whose corner lies outside the label are left out.
        if (ToPrinter && OutsideLabel(o)) continue;
        // 8.3 The object being edited is left out of a board pass.
        if (i == f->SkipDrawIndex) continue;
        // 8.4 Paint it.
        const PaintResult r = PaintObject(i, ctx);
        if (r == PaintResult::MissingPicture) {
            const QString path = TrimBlanks(f->Objects[i].Text);
            if (!g_missingShown.contains(path)) {
                g_missingShown.insert(path);
                MsgBox(QStringLiteral("The file: ") + path + QStringLiteral(" has been removed"), vbOKOnly);
            }
        } else if (r == PaintResult::UnreadablePicture) {
            if (!g_invalidShown) {
                g_invalidShown = true;
                MsgBox(QStringLiteral("Invalid Picture Format"), vbOKOnly);
            }
        }
        if (i >= static_cast<int>(f->Objects.size())) break;
        // 8.5 The hit label lies over the object.
        if (!ToPrinter) {
            const ObjectRecord& p = f->Objects[i];
            if (BoardLabel* l = f->lblHold(i))
                l->Move(static_cast<float>(f->OriginX + p.X), static_cast<float>(f->OriginY + p.Y),
                        static_cast<float>(p.Width), static_cast<float>(p.Height));
        }
    }

    // 9. Handles of a single selection.
    if (f->SelectedIndex > -1 && f->GroupUpper == -1 && f->SelectedIndex < static_cast<int>(f->Objects.size()))
        ShowSelectionHandles(f->lblHold(f->SelectedIndex));

    // 10. Rulers and magnetic guide lines.
    if (!ToPrinter) {
        DrawRulers();
        if (f->lnMX && f->lnMX->Visible()) {
            const float x = static_cast<float>(f->MagLineX + f->OriginX);
            f->lnMX->setLine(x, f->lnMX->Y1(), x, f->lnMX->Y2());
        }
        if (f->lnMY && f->lnMY->Visible()) {
            const float y = static_cast<float>(f->MagLineY + f->OriginY);
            f->lnMY->setLine(f->lnMY->X1(), y, f->lnMY->X2(), y);
        }
    }

    // 11. Restores.
    if (f->shpBox) f->shpBox->setVisibleFlag(savedBoxVisible);
    if (board && !ToPrinter) board->setAutoRedraw(false);
    f->SkipDrawIndex = -1;
    f->Zoom = savedZoom;

    // 12. Clean-up: the surface gets its pen and brush back; what the pass created goes.
    if (ctx.originalPenKnown) SelectObject(ctx.dc, ctx.originalPen);
    if (ctx.originalBrushKnown) SelectObject(ctx.dc, ctx.originalBrush);
    if (facePen) DeleteObject(facePen);
    DeleteObject(faceBrush);
    if (ctx.shapePen) DeleteObject(ctx.shapePen);
    if (ctx.shapeBrush) DeleteObject(ctx.shapeBrush);

    if (!ToPrinter) {
        s->flush();
        board->refresh();
        if (targetBefore) gDrawTarget = targetBefore;
    } else if (s->kind() != DrawSurface::Kind::Printer) {
        s->flush();
    }
}
