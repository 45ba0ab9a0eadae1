// STAND-IN, deleted when the serial-number and merge globals land on main.
#include "app/StandIn_Globals.h"

QString gSerialPrefix;
int32_t gSerialNumber = 1001;
int16_t gSerialIncrement = 1;
int16_t gSerialBarcodeType = 6;
double gSerialBarcodeWidth = 35.0;
double gSerialBarcodeHeight = 15.0;
bool gSerialPrintText = true;
int16_t gMergeFieldUpper = -1;
