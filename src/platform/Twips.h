#pragma once
// Screen lengths: twips (1440 to the inch), device pixels at the screen's logical dpi, and
// millimetres. Windows and controls are laid out in twips; Qt places widgets in pixels.
// Results are not rounded; round with RoundHalfEven where a whole pixel is needed.

inline constexpr double kTwipsPerInch = 1440.0;
inline constexpr double kMmPerInch = 25.4;

// The logical dots per inch of the primary screen (96 when there is no screen), or the
// value set for tests.
double ScreenDpi();
// Pins the dpi used by the conversions below; 0 returns to the screen's own.
void SetScreenDpiOverride(double dpi);

double TwipsPerPixel();   // 15 at 96 dpi
double TwipsToPixels(double twips);
double PixelsToTwips(double pixels);
double TwipsToMm(double twips);
double MmToTwips(double mm);
double PixelsToMm(double pixels);
double MmToPixels(double mm);
// Twips to a whole number of pixels, halves to even.
int TwipsToPixelsRounded(double twips);
