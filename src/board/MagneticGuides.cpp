// The magnetic guide lines lnMX (vertical) and lnMY (horizontal): pulled out of the ruler
// strips along the board's left and top edges, dropped back there to remove them, and the
// snapping of points and of the frame to the lines that are shown.
#include "board/DesignBoard.h"

#include "model/Globals.h"
#include "model/ProgramSettings.h"
#include "platform/LocaleServices.h"

namespace {

// The grab band along a ruler strip and the band that removes a dropped line, in twips:
// screen lengths, whatever the zoom.
constexpr double kGrabBandTwips = 125;
constexpr double kDropBandTwips = 200;

double TwipsToUnitsX(const BoardPicture* board, double twips)
{
    return board ? board->surface().ScaleX(twips, vbTwips, vbUser) : 0;
}
double TwipsToUnitsY(const BoardPicture* board, double twips)
{
    return board ? board->surface().ScaleY(twips, vbTwips, vbUser) : 0;
}

// Strictly inside the open interval around a line, with both bounds taken as 32-bit floats.
bool NearLine(float v, double line)
{
    const float lo = static_cast<float>(line - 0.5);
    const float hi = static_cast<float>(line + 0.5);
    return lo < v && v < hi;
}

}  // namespace

double DesignBoard::SnapToMagnetic(double v, const BoardLine* line, double magLine, double origin)
{
    if (!line || !line->Visible()) return v;
    const double zone = gSettings.MagneticZone;
    const double lo = magLine - zone + origin;
    const double hi = zone + magLine + origin;
    if (lo < v && v < hi) {
        Snapped = true;
        return origin + magLine;
    }
    return v;
}

double DesignBoard::SnapToMagneticX(double v) { return SnapToMagnetic(v, lnMX, MagLineX, OriginX); }

double DesignBoard::SnapToMagneticY(double v) { return SnapToMagnetic(v, lnMY, MagLineY, OriginY); }

void DesignBoard::SnapFrameToGuides()
{
    if (!shpBox) return;
    const double w = shpBox->Width(), h = shpBox->Height();
    double l = shpBox->Left(), t = shpBox->Top();
    Snapped = false;
    l = SnapToMagneticX(l);
    if (!Snapped) l = SnapToMagneticX(l + w) - w;
    if (!Snapped) l = SnapToMagneticX(l + w / 2) - w / 2;
    Snapped = false;
    t = SnapToMagneticY(t);
    if (!Snapped) t = SnapToMagneticY(t + h) - h;
    if (!Snapped) t = SnapToMagneticY(t + h / 2) - h / 2;
    shpBox->Move(static_cast<float>(l), static_cast<float>(t));
}

QString DesignBoard::MagneticZoneText() const
{
    const double zone = gSettings.MagneticZone;
    if (gRulerStep == 1.0) return QStringLiteral("Magnetic Rule - Zone: ") + FormatFixed(zone, 1) + QStringLiteral(" mm");
    return QStringLiteral("Magnetic Rule - Zone: ") + FormatFixed(zone / UnitDivisor, 3) + QStringLiteral("in");
}

bool DesignBoard::GrabGuideLines(int Button, float X, float Y)
{
    if (Button != 1) return false;
    // Where the lines stand, for a drag that loses its release.
    m_grabbedMX = PlaceOf(lnMX);
    m_grabbedMY = PlaceOf(lnMY);
    const bool selectTool = ActiveTool == ToolSelect;
    if (X < TwipsToUnitsX(picBoard, kGrabBandTwips) ||
        (selectTool && lnMX && lnMX->Visible() && NearLine(X, MagLineX + OriginX)))
        DraggingMagX = true;
    if (Y < TwipsToUnitsY(picBoard, kGrabBandTwips) ||
        (selectTool && lnMY && lnMY->Visible() && NearLine(Y, MagLineY + OriginY)))
        DraggingMagY = true;
    if (!DraggingMagX && !DraggingMagY) return false;
    Host.SetStatusText(3, MagneticZoneText());
    return true;
}

void DesignBoard::DropGuideLines(float X, float Y)
{
    if (DraggingMagX) {
        DraggingMagX = false;
        MagLineX = X - OriginX;
        if (X < TwipsToUnitsX(picBoard, kDropBandTwips)) {
            if (lnMX) lnMX->hide();
            MagLineX = -1.0;
        }
        Host.SetStatusText(3, QString());
    }
    if (DraggingMagY) {
        DraggingMagY = false;
        MagLineY = Y - OriginY;
        if (Y < TwipsToUnitsY(picBoard, kDropBandTwips)) {
            if (lnMY) lnMY->hide();
            MagLineY = -1.0;
        }
        Host.SetStatusText(3, QString());
    }
}
