// The read-outs of where the pointer is and how large a frame is, in the display unit:
// status panel 1 (the pointer), panel 2 (a frame's size) and the position and size boxes.
#include "board/DesignBoard.h"

#include "platform/LocaleServices.h"
#include "board/Readouts.h"

#include <QLineEdit>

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
