#include "platform/Twips.h"

#include "platform/Rounding.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <limits>

namespace {
double g_dpiOverride = 0;
}

double ScreenDpi()
{
    if (g_dpiOverride > 0) return g_dpiOverride;
    if (qGuiApp) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const double dpi = screen->logicalDotsPerInch();
            if (dpi > 0 && std::isfinite(dpi)) return dpi;
        }
    }
    return 96.0;
}

void SetScreenDpiOverride(double dpi) { g_dpiOverride = (dpi > 0 && std::isfinite(dpi)) ? dpi : 0; }

double TwipsPerPixel() { return kTwipsPerInch / ScreenDpi(); }
double TwipsToPixels(double twips) { return twips * ScreenDpi() / kTwipsPerInch; }
double PixelsToTwips(double pixels) { return pixels * kTwipsPerInch / ScreenDpi(); }
double TwipsToMm(double twips) { return twips * kMmPerInch / kTwipsPerInch; }
double MmToTwips(double mm) { return mm * kTwipsPerInch / kMmPerInch; }
double PixelsToMm(double pixels) { return pixels * kMmPerInch / ScreenDpi(); }
double MmToPixels(double mm) { return mm * ScreenDpi() / kMmPerInch; }

int TwipsToPixelsRounded(double twips)
{
    int32_t out = 0;
    const double px = TwipsToPixels(twips);
    if (TryCLng(px, out)) return out;
    if (!std::isfinite(px)) return 0;
    return px < 0 ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
}
