// The read-outs of where the pointer is and how large a frame is, in the display unit:
// status panel 1 (the pointer), panel 2 (a frame's size) and the position and size boxes;
// and the selection shown as it is stored once a command or a gesture has ended.
#include "board/DesignBoard.h"

#include "platform/Controls.h"
#include "platform/LocaleServices.h"
#include "board/Readouts.h"

#include <QAction>
#include <QLineEdit>

namespace {

const QString kObjectsSelected = QStringLiteral("Objects Selected: ");

}  // namespace

double FormattedAndReadBack(double value, int decimals)
{
    return ToNumber(FormatFixed(value, decimals)).value_or(value);
}

QString DesignBoard::DisplayLength(double mm) const
{
    const double divisor = UnitDivisor > 0 ? UnitDivisor : 1.0;
    return FormatFixed(mm / divisor, 2);
}

void DesignBoard::ShowPointerPosition(const BoardItem* Ctl, float X, float Y)
{
    if (!Ctl || !picBoard) return;
    const ImageSurface& s = picBoard->surface();
    // The pointer on the board.
    const double bx = Ctl->Left() + s.ScaleX(X, vbTwips, vbUser);
    const double by = Ctl->Top() + s.ScaleY(Y, vbTwips, vbUser);
    NotePointerAt(picBoard->unitsToPixelsX(bx), picBoard->unitsToPixelsY(by));
    // Cross hairs, across the board; neither shown nor brought forward here.
    const QAction* mnuOptXHair = Host.OptionsItems().mnuOptXHair;
    if (mnuOptXHair && mnuOptXHair->isChecked() && HairX && HairY) {
        HairX->setLine(static_cast<float>(bx), 0, static_cast<float>(bx), static_cast<float>(s.scaleHeight()));
        HairY->setLine(0, static_cast<float>(by), static_cast<float>(s.scaleWidth()), static_cast<float>(by));
    }
    // The pointer's position in the status bar, rounded to a tenth of a millimetre first.
    const double px = FormattedAndReadBack(bx - OriginX, 1);
    const double py = FormattedAndReadBack(by - OriginY, 1);
    const QString unit = UnitDivisor == 1.0 ? QStringLiteral("mm") : QStringLiteral("in");
    Host.SetStatusText(1, QStringLiteral("X:") + DisplayLength(px) + QStringLiteral(" - Y:") + DisplayLength(py) + unit);
    // The single selection's position in the position boxes.
    if (SelectedIndex != -1) {
        if (const BoardLabel* l = lblHold.existing(SelectedIndex)) {
            if (txtDSize[0]) txtDSize[0]->setText(DisplayLength(l->Left() - OriginX));
            if (txtDSize[1]) txtDSize[1]->setText(DisplayLength(l->Top() - OriginY));
        }
    }
}

void DesignBoard::NotePointerAt(double x, double y)
{
    m_pointerKnown = true;
    m_pointerPixelX = x;
    m_pointerPixelY = y;
}

void DesignBoard::PlaceCrossHairsAtPointer()
{
    const QAction* mnuOptXHair = Host.OptionsItems().mnuOptXHair;
    if (!m_pointerKnown || !picBoard || !HairX || !HairY || !mnuOptXHair || !mnuOptXHair->isChecked()) return;
    const ImageSurface& s = picBoard->surface();
    const float x = static_cast<float>(picBoard->pixelsToUnitsX(m_pointerPixelX));
    const float y = static_cast<float>(picBoard->pixelsToUnitsY(m_pointerPixelY));
    const float w = static_cast<float>(s.scaleWidth()), h = static_cast<float>(s.scaleHeight());
    HairX->setLine(x, 0, x, 5 * h);
    HairY->setLine(0, y, 5 * w, y);
}

void DesignBoard::ShowStoredSelection()
{
    // A gesture shows its own frame and read-outs until it ends.
    if (Dragging || DrawingBox || DrawingLine || DraggingMagX || DraggingMagY) return;
    const int upper = ObjectUpper();
    const bool group = GroupUpper >= 0;
    const bool single = !group && SelectedIndex >= 0 && SelectedIndex <= upper;

    // The boxes: the single selection's X, Y, width and height, else "0.00". A box the user
    // is typing into keeps what is typed until it is applied.
    double values[4] = {0, 0, 0, 0};
    if (single) {
        const ObjectRecord& o = Objects[static_cast<size_t>(SelectedIndex)];
        values[0] = o.X, values[1] = o.Y, values[2] = o.Width, values[3] = o.Height;
    }
    for (int i = 0; i < 4; ++i) {
        QLineEdit* box = txtDSize[i];
        if (!box || (SizeBoxEdited[i] && box->hasFocus())) continue;
        SetText(box, DisplayLength(values[i]), ChangeEvent::Silent);
        SizeBoxEdited[i] = false;
    }

    // The frame and the handles.
    if (single) {
        // Handles that a held Ctrl key hides stay hidden.
        std::array<bool, 4> shown{};
        for (size_t i = 0; i < lblHandle.size(); ++i) shown[i] = lblHandle[i] && lblHandle[i]->Visible();
        ShowSelectionHandles(lblHold(SelectedIndex));
        if (CtrlDown)
            for (size_t i = 0; i + 1 < lblHandle.size(); ++i)
                if (lblHandle[i] && !shown[i]) lblHandle[i]->hide();
    } else if (group) {
        ShowGroupSelection(0);
    } else {
        if (shpBox) shpBox->hide();
        for (BoardLabel* h : lblHandle)
            if (h) h->hide();
    }

    // Panel 2: the single selection's size, as a press shows it; nothing for a group.
    if (single) {
        const ObjectRecord& o = Objects[static_cast<size_t>(SelectedIndex)];
        Host.SetStatusText(2, QStringLiteral("Width: ") + FormatFixed(o.Width / UnitDivisor, 1) +
                                  QStringLiteral(" Height: ") + FormatFixed(o.Height / UnitDivisor, 1));
    } else {
        Host.SetStatusText(2, QString());
    }
    // Panel 3: the commands that make a group show its count; a count left from a group that
    // has ended goes (one that still tells the selection, 1 or 0 objects, stays). The guide
    // lines' zone is not a count and stays.
    if (!group) {
        const QString shown = Host.StatusText(3);
        if (shown.startsWith(kObjectsSelected) && shown != kObjectsSelected + QString::number(single ? 1 : 0))
            Host.SetStatusText(3, QString());
    }
}
