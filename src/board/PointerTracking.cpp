// The pointer over the board: the tool's pointer, the cross hairs, the position read-out, and
// the overlays of a gesture in progress (the rubber band, the rubber line, a guide line being
// dragged). Nothing here paints the label.
#include "board/DesignBoard.h"

#include "model/Globals.h"
#include "platform/LocaleServices.h"

#include <QCursor>
#include <QLineEdit>
#include <cmath>

void DesignBoard::picBoard_MouseMove(int, int, float X, float Y)
{
    if (!picBoard) return;
    const ImageSurface& s = picBoard->surface();
    const float boardW = static_cast<float>(s.scaleWidth()), boardH = static_cast<float>(s.scaleHeight());
    NotePointerAt(picBoard->unitsToPixelsX(X), picBoard->unitsToPixelsY(Y));
    // The tool's pointer, unless the tool's own icon shows.
    if (Host.CurrentMousePointer() != 99) Host.SetMousePointer(ToolPointer);
    // The cross hairs follow the pointer across the board.
    const QAction* mnuOptXHair = Host.OptionsItems().mnuOptXHair;
    if (mnuOptXHair && mnuOptXHair->isChecked() && HairX && HairY) {
        HairX->setLine(X, 0, X, 5 * boardH);
        HairY->setLine(0, Y, 5 * boardW, Y);
        HairX->ZOrderFront();
        HairY->ZOrderFront();
        HairX->show();
        HairY->show();
    }
    // The pointer's position in the display unit.
    const QString unit = gRulerStep == 1.0 ? QStringLiteral("mm") : QStringLiteral("in");
    Host.SetStatusText(1, QStringLiteral("X: ") + FormatFixed((X - OriginX) / UnitDivisor, 2) + QStringLiteral(" - Y:") +
                              FormatFixed((Y - OriginY) / UnitDivisor, 2) + unit);
    // The overlays of a gesture in progress: the rubber band, the rubber line, a guide line.
    if (DrawingBox) SizeBoxFromAnchor(X, Y, 0);
    if (DrawingLine) TrackLineEnd(X, Y);
    if (DraggingMagX && lnMX) {
        lnMX->setLine(X, 0, X, boardH);
        lnMX->ZOrderFront();
        lnMX->show();
    }
    if (DraggingMagY && lnMY) {
        lnMY->setLine(0, Y, boardW, Y);
        lnMY->ZOrderFront();
        lnMY->show();
    }
}

void DesignBoard::SizeBoxFromAnchor(float X, float Y, int Corner)
{
    if (!shpBox) return;
    double fx = GrabX, fy = GrabY;
    switch (Corner) {
    case 1: fx = GrabRight, fy = GrabBottom; break;
    case 2: fx = GrabX, fy = GrabBottom; break;
    case 3: fx = GrabRight, fy = GrabY; break;
    default: break;
    }
    const double left = std::min<double>(X, fx), width = std::fabs(X - fx);
    const double top = std::min<double>(Y, fy), height = std::fabs(Y - fy);
    double w = width, h = height;
    // A selected line's own frame keeps the line's thin side: 0.5 mm of screen. A creation
    // tool's band is never a line's frame, whatever lies under it.
    const bool ownFrame = !DrawingBox && !DrawingLine;
    if (ownFrame && SelectedIndex >= 0 && SelectedIndex <= ObjectUpper()) {
        const ObjectRecord& o = Objects[static_cast<size_t>(SelectedIndex)];
        if (o.Kind == KindLine) {
            const double thin = 0.5 / Zoom;
            if (o.Width > o.Height) h = thin;
            else w = thin;
        }
    }
    shpBox->Move(static_cast<float>(left), static_cast<float>(top), static_cast<float>(w), static_cast<float>(h));
    if (txtDSize[2]) txtDSize[2]->setText(DisplayLength(width));
    if (txtDSize[3]) txtDSize[3]->setText(DisplayLength(height));
    Host.SetStatusText(2, QStringLiteral("Width: ") + DisplayLength(width) + QStringLiteral(" Height: ") +
                              DisplayLength(height));
}

void DesignBoard::TrackLineEnd(float X, float Y)
{
    if (!shpLine) return;
    const double dx = std::fabs(X - GrabX), dy = std::fabs(Y - GrabY);
    if (dy > dx) shpLine->setX2(static_cast<float>(GrabX)), shpLine->setY2(Y);
    else shpLine->setX2(X), shpLine->setY2(static_cast<float>(GrabY));
}
