#pragma once
// The one entry point of the barcode symbologies: validates Data for BarType and draws the
// symbol on gDrawTarget with its top-left corner at (X, Y), in the surface's units.
// For an 11-digit UPC-A or a 12-digit EAN-13 Data comes back with its check digit.
#include <QString>
#include <cstdint>

void DrawBarcode(QString& Data, int16_t BarType, float X, float Y, double Height, double Width, bool PrintChars,
                 double FontSize, const QString& FontName);
