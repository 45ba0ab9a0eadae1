#pragma once
// STAND-IN until the barcode symbologies land: the entry point as they declare it, with a
// Code 39 encoder only, so that the painter can be tested end to end. Delete this file and
// its .cpp, and include "barcode/modBarCode.h" instead, when the real one arrives.
#include <QString>
#include <cstdint>

void DrawBarcode(QString& Data, int16_t BarType, float X, float Y, double Height, double Width,
                 bool PrintChars, double FontSize, const QString& FontName);
