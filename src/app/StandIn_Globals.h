#pragma once
// STAND-IN, deleted when the serial-number and merge globals land on main.
#include <QString>
#include <cstdint>

extern QString gSerialPrefix;
extern int32_t gSerialNumber;
extern int16_t gSerialIncrement;
extern int16_t gSerialBarcodeType;
extern double gSerialBarcodeWidth;
extern double gSerialBarcodeHeight;
extern bool gSerialPrintText;
extern int16_t gMergeFieldUpper;
