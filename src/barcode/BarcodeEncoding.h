#pragma once
// One entry to the encoders by barcode type, for callers that need the symbol without
// drawing it (the data panel's check, tests).
#include "barcode/WidthPattern.h"
#include <QString>
#include <optional>

// The linear symbol of type 0 to 11 for the data, or nothing when the type refuses them
// (characters and length as BarcodeCharactersAllowed, then the symbology's own rules).
std::optional<LinearSymbol> BuildLinearBarcode(int type, const QString& data);

// The bar codes of a postal symbol (type 12 PostNet: "1"/"2" short/tall; type 13 Royal Mail
// CBC: "0" to "3" full, descender, ascender, tracker), or nothing when refused.
std::optional<QString> BuildPostalBars(int type, const QString& data);

// True when DrawBarcode draws the data for the type.
bool BarcodeDataEncodable(int type, const QString& data);

// The data as the symbol carries them and as DrawBarcode leaves them (UPC and EAN check
// digits, the UPC-E number system and check digit, the leading "0" of an odd Interleaved
// 2 of 5); the data unchanged for the other types; empty when the data are refused.
QString BarcodeEncodedData(int type, const QString& data);
