#include "barcode/BarcodeEncoding.h"
#include "barcode/BarcodeType.h"
#include "barcode/CodabarPatterns.h"
#include "barcode/Code128Patterns.h"
#include "barcode/Code39Patterns.h"
#include "barcode/PostalPatterns.h"
#include "barcode/TwoOfFivePatterns.h"
#include "barcode/UpcEanPatterns.h"

std::optional<LinearSymbol> BuildLinearBarcode(int type, const QString& data)
{
    if (!BarcodeCharactersAllowed(type, data))
        return std::nullopt;
    switch (type) {
    case BarcodeUpcA: case BarcodeUpcE: case BarcodeEan13: case BarcodeEan8: {
        auto s = BuildUpcEan(type, data);
        if (!s)
            return std::nullopt;
        return LinearSymbol(*s);
    }
    case BarcodeCode2of5: return BuildCode2of5(data);
    case BarcodeInterleaved2of5: return BuildInterleaved2of5(data);
    case BarcodeCode128A: case BarcodeCode128B: case BarcodeCode128C:
        return BuildCode128(data, type - BarcodeCode128A);
    case BarcodeCode39: return BuildCode39(data);
    case BarcodeCode39Extended: return BuildCode39Extended(data);
    case BarcodeCodabar: return BuildCodabar(data);
    default: return std::nullopt;
    }
}

std::optional<QString> BuildPostalBars(int type, const QString& data)
{
    if (!BarcodeCharactersAllowed(type, data))
        return std::nullopt;
    if (type == BarcodePostNet)
        return BuildPostNetBars(data);
    if (type == BarcodeRoyalMail)
        return BuildRoyalMailBars(data);
    return std::nullopt;
}

bool BarcodeDataEncodable(int type, const QString& data)
{
    if (type == BarcodePostNet || type == BarcodeRoyalMail)
        return BuildPostalBars(type, data).has_value();
    return BuildLinearBarcode(type, data).has_value();
}

QString BarcodeEncodedData(int type, const QString& data)
{
    if (type == BarcodePostNet || type == BarcodeRoyalMail)
        return BuildPostalBars(type, data) ? data : QString();
    auto s = BuildLinearBarcode(type, data);
    return s ? s->data : QString();
}
