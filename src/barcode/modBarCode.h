#pragma once
// The barcode drawing: DrawBarcode validates and encodes data and draws the symbol on the
// surface it is given.
#include <QString>
#include <cstdint>
#include <string_view>

class DrawSurface;
struct BarcodeState;

// Draws `Data` as a barcode of `BarType` on `Surface` with its top-left corner at (X, Y), in a box
// `Height` high (bars and human-readable text) and `Width` wide (for UPC and EAN, -1 asks
// for a module of 3.0 units). Data the type refuses draw nothing. On return `Data` holds
// the data as the symbol carries them: UPC-A, EAN-13 and EAN-8 completed with their check
// digit, UPC-E as its eight digits, an odd Interleaved 2 of 5 with its leading "0".
// Afterwards the surface keeps the font (FontName when not empty, FontSize, bold and
// italic off) and black text, its drawing mode is the one found, and its line style is 0.
// Returns false when the data were refused (blank data, an unknown type, characters or a
// length the type does not take, or a box that is no number).
bool DrawBarcode(DrawSurface& Surface, QString& Data, int16_t BarType, float X, float Y, double Height, double Width,
                 bool PrintChars, double FontSize, const QString& FontName);

// Draws a width string from (BarX, BarY), bars BarHeight high and modules ModuleWidth wide,
// advancing BarX past it; prints Caption under its first bar when PrintSymbolChars.
void DrawBarPattern(BarcodeState& st, std::string_view Pattern, const QString& Caption);

// A UPC/EAN guard (kind 0 normal, 1 centre, 2 UPC-E end), drawn 1.25 longer than data bars.
void DrawGuardBars(BarcodeState& st, int kind);

// The encoders, as DrawBarcode calls them (h is the height of the bar area). Each returns
// false when the symbology refuses the data (and then draws nothing).
bool DrawUpcEan(BarcodeState& st, QString& Data, int16_t BarType, float X, float Y, double h, double Width,
                bool PrintChars, double FontSize);
bool DrawCode2of5(BarcodeState& st, const QString& Data, float X, float Y, double h, double Width, bool PrintChars, double FontSize);
bool DrawInterleaved2of5(BarcodeState& st, QString& Data, float X, float Y, double h, double Width, bool PrintChars, double FontSize);
bool DrawCode39(BarcodeState& st, const QString& Data, float X, float Y, double h, double Width, bool PrintChars, double FontSize);
bool DrawCode39Extended(BarcodeState& st, const QString& Data, float X, float Y, double h, double Width, bool PrintChars, double FontSize);
bool DrawCodabar(BarcodeState& st, const QString& Data, float X, float Y, double h, double Width, bool PrintChars, double FontSize);
bool DrawCode128(BarcodeState& st, const QString& Data, int16_t Subtype, float X, float Y, double h, double Width,
                 bool PrintChars, double FontSize);
bool DrawPostNet(BarcodeState& st, const QString& Data, float X, float Y);
bool DrawRoyalMail(BarcodeState& st, const QString& Data, float X, float Y);

// Postal bars from BarX, one pitch per bar: PostNet codes "1"/"2", four-state codes "0"-"3".
void DrawPostNetPattern(BarcodeState& st, const QString& codes);
void DrawFourStatePattern(BarcodeState& st, const QString& codes);
