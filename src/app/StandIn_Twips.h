#pragma once
// STAND-IN, deleted when the twips conversions land on main (same names as theirs).
double ScreenDpi();
void SetScreenDpiOverride(double dpi);
double TwipsPerPixel();
double TwipsToPixels(double twips);
double PixelsToTwips(double pixels);
int TwipsToPixelsRounded(double twips);
