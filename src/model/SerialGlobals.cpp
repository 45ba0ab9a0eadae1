#include "model/SerialGlobals.h"


void ResetSerialSettings() { ApplySerialSettings(SerialSettings{}); }

SerialSettings CurrentSerialSettings()
{
    SerialSettings s;
    s.Prefix = gSerialPrefix;
    s.Number = gSerialNumber;
    s.Increment = gSerialIncrement;
    s.BarcodeType = gSerialBarcodeType;
    s.BarcodeWidth = gSerialBarcodeWidth;
    s.BarcodeHeight = gSerialBarcodeHeight;
    s.PrintText = gSerialPrintText;
    return s;
}

void ApplySerialSettings(const SerialSettings& s)
{
    gSerialPrefix = s.Prefix;
    gSerialNumber = s.Number;
    gSerialIncrement = s.Increment;
    gSerialBarcodeType = s.BarcodeType;
    gSerialBarcodeWidth = s.BarcodeWidth;
    gSerialBarcodeHeight = s.BarcodeHeight;
    gSerialPrintText = s.PrintText;
}
