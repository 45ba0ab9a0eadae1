// STAND-IN: see StandInPrintingGlobals.h.
#include "render/StandInPrintingGlobals.h"

std::array<QString, 101> gMergeFields;
int16_t gMergeFieldUpper = -1;
QString gSerialPrefix;
int32_t gSerialNumber = 1001;
int16_t gSerialIncrement = 1;
int16_t gSerialBarcodeType = 6;
double gSerialBarcodeWidth = 35.0;
double gSerialBarcodeHeight = 15.0;
bool gSerialPrintText = true;
