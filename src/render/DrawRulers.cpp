#include "render/DrawRulers.h"

#include "platform/DrawSurface.h"
#include "platform/Rounding.h"

#include <cmath>

namespace {

constexpr uint32_t kStripColor = 0xDCFFFF;   // red 255, green 255, blue 220
constexpr uint32_t kTickColor = 0x969696;    // grey 150

struct RulerStart {
    int n;      // index of the first tick
    double c;   // offset correction
};

RulerStart StartOf(double origin, double rulerStep)
{
    const double v = (1.0 - origin) / rulerStep;
    RulerStart r{};
    int32_t n = 0;
    if (!TryCLng(v, n)) n = 0;
    r.n = n;
    if (rulerStep == 1.0) {
        r.c = 0;
    } else {
        const double w = std::floor(v * 1000.0) / 1000.0;
        r.c = -(r.n - w) * rulerStep;
    }
    return r;
}

QString NumberText(int n, double rulerStep) { return QString::number(rulerStep == 1.0 ? n : n / 10); }

// The run time prints a number with a blank before it when it is not negative.
QString Printed(int n, const QString& t, double rulerStep) { return (rulerStep == 1.0 ? n : n / 10) >= 0 ? QStringLiteral(" ") + t : t; }

}  // namespace

void DrawRulers(ImageSurface& s, double originX, double originY, double zoom, double rulerStep)
{
    if (!(rulerStep > 0)) return;

    s.setFontName(QStringLiteral("Arial"));
    s.setFontSize(7);
    s.setDrawMode(vbCopyPen);
    s.setDrawStyle(vbSolid);   // ticks are solid whatever the last text left behind

    const double mm3x = s.ScaleX(3, vbMillimeters, vbUser), mm4x = s.ScaleX(4, vbMillimeters, vbUser);
    const double mm5x = s.ScaleX(5, vbMillimeters, vbUser);
    const double mm3y = s.ScaleY(3, vbMillimeters, vbUser), mm4y = s.ScaleY(4, vbMillimeters, vbUser);
    const double mm5y = s.ScaleY(5, vbMillimeters, vbUser), mmHalfY = s.ScaleY(0.5, vbMillimeters, vbUser);
    const double sw = s.scaleWidth(), sh = s.scaleHeight();

    // Top ruler.
    {
        RulerStart st = StartOf(originX, rulerStep);
        s.box(0, 0, sw, mm5y, kStripColor, true);
        s.setForeColor(kBlack);
        int n = st.n;
        int counter = 0;
        for (double p = 1; static_cast<float>(p) < sw; p += rulerStep, ++n, ++counter) {
            const double x = p - st.c;
            if (n % 10 == 0) {
                s.line(x, mm3y, x, mm5y, kTickColor);
                if (zoom > 0.49 || counter > 20) {
                    const QString t = NumberText(n, rulerStep);
                    s.setCurrentX(x - s.textWidth(t) / 2);
                    s.setCurrentY(mmHalfY);
                    s.printInline(Printed(n, t, rulerStep));
                    counter = 0;
                }
            } else if (n % 5 == 0) {
                if (zoom > 0.2) s.line(x, mm3y, x, mm5y, kTickColor);
            } else if (zoom > 0.7) {
                s.line(x, mm4y, x, mm5y, kTickColor);
            }
        }
    }
    // Left ruler.
    {
        RulerStart st = StartOf(originY, rulerStep);
        s.box(0, 0, mm5x, sh, kStripColor, true);
        s.setForeColor(kBlack);
        int n = st.n;
        int counter = 0;
        for (double p = 1; static_cast<float>(p) < sh; p += rulerStep, ++n, ++counter) {
            const double y = p - st.c;
            if (n % 10 == 0) {
                s.line(mm3x, y, mm5x, y, kTickColor);
                if (zoom > 0.49 || counter > 20) {
                    const QString t = NumberText(n, rulerStep);
                    s.setCurrentX(zoom > 0.49 ? mm3x - s.textWidth(t) : mm3x - s.textWidth(t) / 2);
                    s.setCurrentY(y - s.textHeight(QStringLiteral("0")));
                    s.printInline(Printed(n, t, rulerStep));
                    counter = 0;
                }
            } else if (n % 5 == 0) {
                if (zoom > 0.2) s.line(mm3x, y, mm5x, y, kTickColor);
            } else if (zoom > 0.7) {
                s.line(mm4x, y, mm5x, y, kTickColor);
            }
        }
    }
    s.box(0, 0, mm5x, mm5y, kStripColor, true);
}
