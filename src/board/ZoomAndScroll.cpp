// The board's zoom and scrolling: the zoom list cboZoom, fitting the label to the board, the
// zoom fly-out's buttons, the centre button and the two scroll bars.
#include "board/DesignBoard.h"

#include "platform/ParseNumber.h"
#include "board/DesignBoard.h"
#include "board/Readouts.h"
#include "model/Globals.h"
#include "platform/AnsiText.h"
#include "platform/Controls.h"
#include "platform/LocaleServices.h"

#include <QAction>
#include <QComboBox>
#include <QScrollBar>
#include <QWidget>

namespace {

// The board's size on the screen in millimetres.
double BoardWidthMm(const BoardPicture* b)
{
    return b->surface().ScaleX(b->surface().pixelWidth(), vbPixels, vbMillimeters);
}
double BoardHeightMm(const BoardPicture* b)
{
    return b->surface().ScaleY(b->surface().pixelHeight(), vbPixels, vbMillimeters);
}

}  // namespace

double DesignBoard::ZoomTextToFactor(const QString& Text)
{
    if (!Text.endsWith(QLatin1Char('%'))) return 0;
    const QString number = Text.left(Text.size() - 1);
    if (!IsNumericText(number)) return 0;
    return ParseNumber(number) / 100.0;
}

void DesignBoard::cboZoom_Click()
{
    if (!cboZoom || !picBoard) return;
    // The zoom of the step chosen, and the board's scale.
    const double z = ZoomTextToFactor(cboZoom->currentText());
    if (z > 0) Zoom = z;
    picBoard->applyZoomScale(Zoom);
    // The cross hairs stay where the pointer is, across the board at its new scale.
    PlaceCrossHairsAtPointer();
    // A selected text shows in its hit label: measured again at the new zoom.
    const int k = SelectedIndex;
    if (k >= 0 && k <= ObjectUpper() && Objects[static_cast<size_t>(k)].Kind == KindText) {
        const ObjectRecord& o = Objects[static_cast<size_t>(k)];
        if (BoardLabel* l = lblHold(k)) {
            l->setCaption(QString());
            const QFont f = l->captionFont();
            l->setCaptionFont(f.family(), o.FontSize * Zoom, f.bold(), f.italic());
            RenderLabel(0, 0, false);
            SkipDrawIndex = -1;
            l->setAutoSize(true);
            l->setCaption(TrimBlanks(Objects[static_cast<size_t>(k)].Text));
            ShowSelectionHandles(l);
        }
        ToolPointer = 0;
        Host.SetMousePointer(0);
        return;
    }
    // Anything else: the board is painted again and the selection framed.
    ToolPointer = 0;
    Host.SetMousePointer(0);
    RenderLabel(0, 0, false);
    if (SelectedIndex > -1 && SelectedIndex <= ObjectUpper()) ShowSelectionHandles(lblHold(SelectedIndex));
    if (GroupUpper > -1) ShowGroupSelection(0);
}

void DesignBoard::ApplyZoomIndex(int index)
{
    if (!cboZoom || index < 0 || index >= cboZoom->count()) return;
    // Choosing the step the list already shows raises nothing: apply it all the same, so
    // that the zoom, the scale and the list never disagree.
    if (cboZoom->currentIndex() == index) cboZoom_Click();
    else SetListIndex(cboZoom, index, ChangeEvent::Raise);
}

bool DesignBoard::SelectZoomStep()
{
    if (!cboZoom) return false;
    const int n = cboZoom->count();
    for (int i = 0; i + 1 < n; ++i) {
        const double a = ZoomTextToFactor(cboZoom->itemText(i));
        const double b = ZoomTextToFactor(cboZoom->itemText(i + 1));
        if (a <= Zoom && Zoom < b) {
            ApplyZoomIndex(i);
            return true;
        }
    }
    // At or above the last step: the last step.
    if (n > 0 && Zoom >= ZoomTextToFactor(cboZoom->itemText(n - 1))) {
        ApplyZoomIndex(n - 1);
        return true;
    }
    return false;
}

void DesignBoard::ZoomToFit(int Mode)
{
    if (!picBoard) return;
    const ImageSurface& s = picBoard->surface();
    // Mode 0 fits the label's longer side.
    int m = Mode;
    if (m == 0) m = gLabelWidth > gLabelHeight ? 2 : 1;
    // A label that fits already changes nothing: the selection stays and is framed as stored
    // (with nothing selected the dotted box goes, and with it the handles).
    const bool fits = m == 1 ? (0.9 * s.scaleHeight() < gLabelHeight && gLabelHeight < s.scaleHeight())
                             : (0.9 * s.scaleWidth() < gLabelWidth && gLabelWidth < s.scaleWidth());
    if (fits) {
        ShowStoredSelection();
        return;
    }
    // The zoom that fits the board, rounded.
    RedrawSuspended = true;
    const double before = Zoom;
    if (m == 1) {
        const QAction* mnuFileRulers = Host.OptionsItems().mnuFileRulers;
        const double f = mnuFileRulers && mnuFileRulers->isChecked() ? 0.85 : 0.95;
        Zoom = BoardHeightMm(picBoard) * f / gLabelHeight;
    } else {
        Zoom = BoardWidthMm(picBoard) * 0.95 / gLabelWidth;
    }
    Zoom = FormattedAndReadBack(Zoom * 0.95, 2);
    // On a step of the list: the view goes to the middle and is painted.
    if (SelectZoomStep()) {
        SetScrollValue(hS1, kScrollMiddle, ChangeEvent::Raise);
        SetScrollValue(vS1, kScrollMiddle, ChangeEvent::Raise);
        RedrawSuspended = false;
        RenderLabel(0, 0, false);
    } else {
        Zoom = before;
        ActiveTool = ToolSelect;
    }
    // The selection ends.
    RedrawSuspended = false;
    DeselectObject(true);
}

void DesignBoard::cmdMagnify_Click(int Index)
{
    if (Index >= 0 && Index <= 2) {
        ZoomToFit(Index);
    } else if (Index == 3) {
        RedrawSuspended = true;
        SetScrollValue(hS1, kScrollMiddle, ChangeEvent::Raise);
        SetScrollValue(vS1, kScrollMiddle, ChangeEvent::Raise);
        Zoom = 1.0;
        if (picBoard) picBoard->applyZoomScale(1.0);
        RedrawSuspended = false;
        if (cboZoom) ApplyZoomIndex(cboZoom->findText(QStringLiteral("100%"), Qt::MatchExactly));
    }
    if (picMag) picMag->hide();
}

void DesignBoard::cmdXC_Click()
{
    RedrawSuspended = true;
    SetScrollValue(hS1, kScrollMiddle, ChangeEvent::Raise);
    SetScrollValue(vS1, kScrollMiddle, ChangeEvent::Raise);
    RedrawSuspended = false;
    RenderLabel(0, 0, false);
    if (QWidget* txtSetFocus0 = Host.FocusSink()) txtSetFocus0->setFocus(Qt::OtherFocusReason);
}

void DesignBoard::hS1_Change() { RenderLabel(0, 0, false); }
void DesignBoard::vS1_Change() { RenderLabel(0, 0, false); }

void DesignBoard::hS1_GotFocus()
{
    if (QWidget* txtSetFocus0 = Host.FocusSink()) txtSetFocus0->setFocus(Qt::OtherFocusReason);
}

void DesignBoard::vS1_GotFocus()
{
    if (QWidget* txtSetFocus0 = Host.FocusSink()) txtSetFocus0->setFocus(Qt::OtherFocusReason);
}
