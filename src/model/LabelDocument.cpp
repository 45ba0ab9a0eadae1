#include "model/LabelDocument.h"

#include "model/Globals.h"

namespace {

LabelDocument g_mainDesign;

}  // namespace

LabelDocument& MainDesign() { return g_mainDesign; }

// The module-level names of the design's settings.
QString& gSerialPrefix = g_mainDesign.Serial.Prefix;
int32_t& gSerialNumber = g_mainDesign.Serial.Number;
int16_t& gSerialIncrement = g_mainDesign.Serial.Increment;
int16_t& gSerialBarcodeType = g_mainDesign.Serial.BarcodeType;
double& gSerialBarcodeWidth = g_mainDesign.Serial.BarcodeWidth;
double& gSerialBarcodeHeight = g_mainDesign.Serial.BarcodeHeight;
bool& gSerialPrintText = g_mainDesign.Serial.PrintText;
bool& gModified = g_mainDesign.Modified;
