#pragma once
// Barcode type codes, their list captions, and the characters and lengths each one takes.
#include <QString>
#include <QStringList>
#include <cstdint>

enum BarcodeType : int16_t {
    BarcodeUpcA = 0,
    BarcodeUpcE = 1,
    BarcodeEan13 = 2,
    BarcodeEan8 = 3,
    BarcodeCode2of5 = 4,
    BarcodeInterleaved2of5 = 5,
    BarcodeCode128A = 6,
    BarcodeCode128B = 7,
    BarcodeCode128C = 8,
    BarcodeCode39 = 9,
    BarcodeCode39Extended = 10,
    BarcodeCodabar = 11,
    BarcodePostNet = 12,
    BarcodeRoyalMail = 13,
};

inline constexpr int kBarcodeTypeCount = 14;

// The entry of the barcode type lists for a code ("UPC-A" ... "Royal Mail CBC"); empty
// for a value outside 0 to 13.
QString BarcodeTypeCaption(int type);
// All fourteen captions in code order.
QStringList BarcodeTypeCaptions();

// The characters a type takes (compared exactly, letter case counting); empty for a value
// outside 0 to 13.
QString BarcodeAllowedCharacters(int type);
// The longest data a type takes, or 0 when it has no limit.
int BarcodeMaxLength(int type);

// True when every character of `data` (blanks included) is one the type takes and the data
// are not longer than its limit. This is the character and length check; a symbology may
// still refuse data whose characters are all allowed (for instance a UPC-E that cannot be
// expanded, or a Codabar start/stop letter in mid-data): see BuildBarcode.
bool BarcodeCharactersAllowed(int type, const QString& data);
