// Resizing the single selection by one of its four handles: the corner opposite the handle
// stays, the frame follows the handle (flipping past the fixed corner), a line changes only
// along its axis, and the release writes the frame into the record. Texts and data fields
// rescale their font by the change of width. PostNet and Royal Mail CBC barcodes have a size
// of their own and are not resized.
#include "board/DesignBoard.h"

#include "barcode/BarcodeType.h"
#include "model/FieldFormat.h"
#include "model/Globals.h"
#include "platform/AnsiText.h"
#include "platform/Controls.h"
#include "platform/LocaleServices.h"

#include <QComboBox>
#include <algorithm>
#include <cmath>

namespace {

bool FixedSizeBarcode(const ObjectRecord& o)
{
    return o.Kind == KindBarcode && IsPostalBarcode(o.Style);
}

// The thin side of a line across its axis.
constexpr double kLineThickness = 0.1;

}  // namespace

void DesignBoard::lblHandle_MouseDown(int, int Button, int, float X, float Y)
{
    if (Button != 1 || GroupUpper != -1) return;
    if (SelectedIndex < 0 || SelectedIndex > ObjectUpper() || !shpBox || !picBoard) return;
    if (FixedSizeBarcode(Objects[static_cast<size_t>(SelectedIndex)])) return;
    Dragging = true;
    GrabX = shpBox->Left();
    GrabY = shpBox->Top();
    GrabRight = shpBox->Left() + shpBox->Width();
    GrabBottom = shpBox->Top() + shpBox->Height();
    const ImageSurface& s = picBoard->surface();
    HandleGrabX = s.ScaleX(X, vbTwips, vbUser);
    HandleGrabY = s.ScaleY(Y, vbTwips, vbUser);
    const BoardLabel* hit = lblHold.existing(SelectedIndex);
    PressWidth = hit ? hit->Width() : 0;
}

void DesignBoard::lblHandle_MouseMove(int Index, int, int, float X, float Y)
{
    if (Index < 0 || Index > 3 || !picBoard) return;
    BoardLabel* h = lblHandle[static_cast<size_t>(Index)];
    if (!h) return;
    // The position read-out and the sizing pointer.
    ShowPointerPosition(h, X, Y);
    if (Host.CurrentMousePointer() != 99) Host.SetMousePointer(Index == 0 || Index == 3 ? 8 : 6);
    // The rest only while a handle is dragged.
    if (!Dragging || SelectedIndex < 0 || SelectedIndex > ObjectUpper() || !shpBox) return;
    // The handles hide while the frame follows.
    if (lblHandle[0] && lblHandle[0]->isVisible())
        for (BoardLabel* each : lblHandle)
            if (each) each->hide();
    // The frame shows solid while it is sized.
    const ImageSurface& s = picBoard->surface();
    const double xs = s.ScaleX(X, vbTwips, vbUser);
    const double ys = s.ScaleY(Y, vbTwips, vbUser);
    shpBox->setBorderStyle(BoardShape::BorderSolid);
    // The handle keeps its grab offset; a line's handle moves along the line only.
    const ObjectRecord& o = Objects[static_cast<size_t>(SelectedIndex)];
    double left = h->Left(), top = h->Top();
    if (o.Kind == KindLine) {
        if (o.Width > o.Height) left += xs - HandleGrabX;
        else top += ys - HandleGrabY;
    } else {
        left += xs - HandleGrabX;
        top += ys - HandleGrabY;
    }
    h->Move(static_cast<float>(left), static_cast<float>(top));
    // The frame from the fixed corner to the corner the handle stands for.
    const double m = 1.0 / Zoom;
    const double w = h->Width(), hh = h->Height();
    switch (Index) {
    case 0: SizeBoxFromAnchor(static_cast<float>(left + w + m), static_cast<float>(top + hh + m), 1); break;
    case 1: SizeBoxFromAnchor(static_cast<float>(left - m), static_cast<float>(top + hh + m), 2); break;
    case 2: SizeBoxFromAnchor(static_cast<float>(left + w + m), static_cast<float>(top - m), 3); break;
    default: SizeBoxFromAnchor(static_cast<float>(left - m), static_cast<float>(top - m), 0); break;
    }
}

void DesignBoard::lblHandle_MouseUp(int, int, int, float, float)
{
    if (!Dragging) return;
    Dragging = false;
    if (SelectedIndex < 0 || SelectedIndex > ObjectUpper() || !shpBox) return;
    ObjectRecord& o = Objects[static_cast<size_t>(SelectedIndex)];
    const int k = SelectedIndex;
    // The position snaps, never the size.
    SnapFrameToGuides();
    o.Y = static_cast<float>(shpBox->Top() - OriginY);
    o.X = static_cast<float>(shpBox->Left() - OriginX);
    const bool measured = o.Kind == KindText || o.Kind == KindDataField;
    if (o.Kind == KindLine) {
        // A line keeps its thin side and its direction.
        if (o.Width > o.Height) {
            o.Height = kLineThickness;
            o.Width = std::max<double>(shpBox->Width(), 2 * kLineThickness);
        } else {
            o.Width = kLineThickness;
            o.Height = std::max<double>(shpBox->Height(), kLineThickness);
        }
    } else {
        o.Width = shpBox->Width();
        if (!measured) o.Height = shpBox->Height();
    }
    shpBox->setBorderStyle(BoardShape::BorderDot);
    gModified = true;

    if (measured) {
        // The font follows the change of width; a width of nothing rescales nothing.
        const double newWidth = shpBox->Width();
        if (PressWidth > 0 && newWidth > 0 && std::isfinite(o.FontSize)) {
            const double scaled = std::floor(newWidth / PressWidth * o.FontSize);
            // Never past the largest size a project file takes back.
            o.FontSize = std::isfinite(scaled) && scaled >= 1 ? std::min(scaled, kMaxFontSize) : 1;
        }
        const bool fieldBarcode = o.Kind == KindDataField && IsFieldBarcodeFormat(o.Extra);
        BoardLabel* hit = lblHold(k);
        if (hit) {
            hit->Move(shpBox->Left(), shpBox->Top());
            if (fieldBarcode) {
                // The barcode takes the dragged width and keeps its height; it is not measured.
                hit->Move(shpBox->Left(), shpBox->Top(), static_cast<float>(o.Width), static_cast<float>(o.Height));
            } else {
                const bool isText = o.Kind == KindText;
                hit->setAutoSize(true);
                hit->setCaption(TrimBlanks(o.Text));
                const double points = o.FontSize * Zoom;
                if (points > 0) hit->setCaptionFont(TrimBlanks(o.FontName), points, isText && o.Flag1, isText && o.Flag2);
                hit->setAutoSize(false);
                o.Width = hit->Width();
                o.Height = hit->Height();
                if (!isText) hit->setCaption(QString());
            }
        }
        if (QComboBox* cboSize = Host.SizeList()) {
            const QString size = FormatGeneral(o.FontSize);
            const int i = cboSize->findText(size, Qt::MatchExactly);
            if (i >= 0) SetListIndex(cboSize, i, ChangeEvent::Silent);
            else SetComboText(cboSize, size, ChangeEvent::Silent);
        }
        if (hit) ShowSelectionHandles(hit);
        // A selected text shows itself in its hit label; a data field is painted anew.
        if (o.Kind == KindDataField) RenderLabel(0, 0, false);
    } else {
        RenderLabel(0, 0, false);
    }
    SkipDrawIndex = -1;
}
