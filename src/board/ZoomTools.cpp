// The zoom-in and zoom-out tools on the board: a click zooms by a step and brings the
// clicked point of the label to the centre of the view; the zoom-in tool's box fills the
// board with what it framed.
#include "board/DesignBoard.h"

#include "board/DesignBoard.h"
#include "board/Readouts.h"
#include "model/Globals.h"
#include "platform/Controls.h"
#include "platform/Rounding.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>

namespace {

double LastStepFactor(const QComboBox* list)
{
    return list && list->count() > 0 ? DesignBoard::ZoomTextToFactor(list->itemText(list->count() - 1)) : 0;
}

}  // namespace

// The end of every zoom action: no object is selected, the dotted box and the handles go.
static void EndZoomSelection(DesignBoard& f)
{
    f.SelectedIndex = -1;
    f.DeselectObject(false);
    if (f.shpBox) f.shpBox->hide();
    for (BoardLabel* h : f.lblHandle)
        if (h) h->hide();
    for (QLineEdit* box : f.txtDSize)
        if (box) box->setText(f.DisplayLength(0));
}

// A click of either tool: the zoom times the factor, on the step at or below it; the label
// point under the pointer comes to the centre of the view.
static void ZoomClick(DesignBoard& f, double factor, int tool)
{
    const ImageSurface& s = f.picBoard->surface();
    const double halfW = s.scaleWidth() / 2, halfH = s.scaleHeight() / 2;
    f.RedrawSuspended = true;
    const double before = f.Zoom;
    f.Zoom = FormattedAndReadBack(f.Zoom * factor, 2);
    const double last = LastStepFactor(f.cboZoom);
    // At the last step already a zoom-in finds no step beyond it.
    const bool found = !(factor > 1 && before >= last) && f.SelectZoomStep();
    if (found) {
        // Scroll units are board units at the zoom of the click.
        const int h = static_cast<int>(RoundHalfEven(f.hS1->value() - (halfW - f.GrabX)));
        const int v = static_cast<int>(RoundHalfEven(f.vS1->value() - (halfH - f.GrabY)));
        SetScrollValue(f.hS1, h, ChangeEvent::Raise);
        SetScrollValue(f.vS1, v, ChangeEvent::Raise);
        f.RedrawSuspended = false;
        f.RenderLabel(0, 0, false);
        f.ActiveTool = static_cast<int16_t>(tool);
        f.ToolPointer = 99;
        f.Host.SetMousePointer(99);
    } else {
        f.Zoom = before;
        f.ActiveTool = ToolSelect;
    }
    f.RedrawSuspended = false;
    EndZoomSelection(f);
}

void DesignBoard::ZoomInAction(bool click)
{
    if (!picBoard || !cboZoom || !hS1 || !vS1 || !shpBox) return;
    if (click) {
        ZoomClick(*this, 1.5, ToolZoomIn);
        return;
    }
    // A box larger than the label both ways fits the whole label.
    RedrawSuspended = true;
    if (static_cast<float>(gLabelWidth) < shpBox->Width() && static_cast<float>(gLabelHeight) < shpBox->Height()) {
        ZoomToFit(0);
        RedrawSuspended = false;
        SelectedIndex = -1;
        return;
    }
    // The box fills the board.
    ZoomBoxLeft = shpBox->Left() - OriginX;
    ZoomBoxTop = shpBox->Top() - OriginY;
    const double boxLeft = ZoomBoxLeft, boxTop = ZoomBoxTop;
    SetScrollValue(hS1, kScrollMaximum / 2, ChangeEvent::Raise);
    SetScrollValue(vS1, kScrollMaximum / 2, ChangeEvent::Raise);
    const double zw = shpBox->Width(), zh = shpBox->Height();
    EndZoomSelection(*this);
    const ImageSurface& s = picBoard->surface();
    const double boardWmm = s.ScaleX(s.pixelWidth(), vbPixels, vbMillimeters);
    const double boardHmm = s.ScaleY(s.pixelHeight(), vbPixels, vbMillimeters);
    if (zw / s.scaleWidth() <= zh / s.scaleHeight()) Zoom = zh > 0 ? boardHmm / zh : Zoom;
    else Zoom = zw > 0 ? boardWmm / zw : Zoom;
    if (!SelectZoomStep()) ApplyZoomIndex(cboZoom->count() - 1);
    const double hw = s.scaleWidth() / 2, hh = s.scaleHeight() / 2;
    if (zw < gLabelWidth) SetScrollValue(hS1, static_cast<int>(RoundHalfEven(hS1->value() - (gLabelWidth / 2 - hw) + boxLeft)), ChangeEvent::Raise);
    if (zh < gLabelHeight) SetScrollValue(vS1, static_cast<int>(RoundHalfEven(vS1->value() - (gLabelHeight / 2 - hh) + boxTop)), ChangeEvent::Raise);
    RedrawSuspended = false;
    RenderLabel(0, 0, false);
    Host.SetMousePointer(0);
    ActiveTool = ToolSelect;
}

void DesignBoard::ZoomOutAction()
{
    if (!picBoard || !cboZoom || !hS1 || !vS1) return;
    ZoomClick(*this, 0.75, ToolZoomOut);
}
