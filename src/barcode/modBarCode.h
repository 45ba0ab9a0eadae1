#pragma once
// The barcode drawing: DrawBarcode validates and encodes data and draws the symbol on
// gDrawTarget.
#include <QString>
#include <cstdint>
#include <string_view>

// Draws `Data` as a barcode of `BarType` with its top-left corner at (X, Y), in a box
// `Height` high (bars and human-readable text) and `Width` wide (for UPC and EAN, -1 asks
// for a module of 3.0 units). Data the type refuses draw nothing. On return `Data` holds
// the data as the symbol carries them: UPC-A, EAN-13 and EAN-8 completed with their check
// digit, UPC-E as its eight digits, an odd Interleaved 2 of 5 with its leading "0".
// Afterwards the surface keeps the font (FontName when not empty, FontSize, bold and
// italic off) and black text, its drawing mode is the one found, and its line style is 0.
void DrawBarcode(QString& Data, int16_t BarType, float X, float Y, double Height, double Width,
                 bool PrintChars, double FontSize, const QString& FontName);

// Draws a width string from (gBarX, gBarY), bars gBarHeight high and modules gModuleWidth
// wide, advancing gBarX past it; prints Caption under its first bar when gPrintSymbolChars.
void DrawBarPattern(std::string_view Pattern, const QString& Caption);

// A UPC/EAN guard (kind 0 normal, 1 centre, 2 UPC-E end), drawn 1.25 longer than data bars.
void DrawGuardBars(int kind);

// The encoders, as DrawBarcode calls them (h is the height of the bar area).
void DrawUpcEan(QString& Data, int16_t BarType, float X, float Y, double h, double Width,
                bool PrintChars, double FontSize);
void DrawCode2of5(const QString& Data, float X, float Y, double h, double Width, bool PrintChars, double FontSize);
void DrawInterleaved2of5(QString& Data, float X, float Y, double h, double Width, bool PrintChars, double FontSize);
void DrawCode39(const QString& Data, float X, float Y, double h, double Width, bool PrintChars, double FontSize);
void DrawCode39Extended(const QString& Data, float X, float Y, double h, double Width, bool PrintChars, double FontSize);
void DrawCodabar(const QString& Data, float X, float Y, double h, double Width, bool PrintChars, double FontSize);
void DrawCode128(const QString& Data, int16_t Subtype, float X, float Y, double h, double Width,
                 bool PrintChars, double FontSize);
void DrawPostNet(const QString& Data, float X, float Y);
void DrawRoyalMail(const QString& Data, float X, float Y);

// Postal bars from gBarX, one pitch per bar: PostNet codes "1"/"2", four-state codes "0"-"3".
void DrawPostNetPattern(const QString& codes);
void DrawFourStatePattern(const QString& codes);
