// STAND-IN, deleted when the twips conversions land on main.
#include "app/StandIn_Twips.h"

#include "platform/Rounding.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
double g_override = 0;
}

double ScreenDpi()
{
    if (g_override > 0) return g_override;
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->logicalDotsPerInchY() : 96.0;
}
void SetScreenDpiOverride(double dpi) { g_override = dpi; }
double TwipsPerPixel() { return 1440.0 / ScreenDpi(); }
double TwipsToPixels(double twips) { return twips / TwipsPerPixel(); }
double PixelsToTwips(double pixels) { return pixels * TwipsPerPixel(); }
int TwipsToPixelsRounded(double twips) { return static_cast<int>(RoundHalfEven(TwipsToPixels(twips))); }
