#pragma once
// STAND-IN until the merge data and serial-number globals land: the globals the text
// drawing reads. Delete this file (and its .cpp) when the real ones arrive.
#include <QString>
#include <array>
#include <cstdint>

extern std::array<QString, 101> gMergeFields;   // field names, or the current record's values
extern int16_t gMergeFieldUpper;                // -1 = no merge data

extern QString gSerialPrefix;
extern int32_t gSerialNumber;
extern int16_t gSerialIncrement;
extern int16_t gSerialBarcodeType;              // -1 = printed as text
extern double gSerialBarcodeWidth;              // millimetres
extern double gSerialBarcodeHeight;
extern bool gSerialPrintText;
