#pragma once
// Whether data can be drawn as a barcode of a type: the serial dialog refuses a serial
// barcode it cannot draw, and a print run counts the labels whose barcode was refused.
#include <QString>
#include <cstdint>

// True when DrawBarcode draws `data` as a barcode of `type`; false for a type that draws
// nothing (outside 0 to 13).
bool BarcodeDataPrintable(int type, const QString& data);
