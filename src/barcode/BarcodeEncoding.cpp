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
    const Symbology* s = FindSymbology(type);
    switch (s->encoder) {
    case BarcodeEncoder::UpcEan: {
        auto symbol = BuildUpcEan(type, data);
        if (!symbol)
            return std::nullopt;
        return LinearSymbol(*symbol);
    }
    case BarcodeEncoder::Code2of5: return BuildCode2of5(data);
    case BarcodeEncoder::Interleaved2of5: return BuildInterleaved2of5(data);
    case BarcodeEncoder::Code128: return BuildCode128(data, s->subtype);
    case BarcodeEncoder::Code39: return BuildCode39(data);
    case BarcodeEncoder::Code39Extended: return BuildCode39Extended(data);
    case BarcodeEncoder::Codabar: return BuildCodabar(data);
    case BarcodeEncoder::PostNet: case BarcodeEncoder::RoyalMail: case BarcodeEncoder::None: break;
    }
    return std::nullopt;
}

bool IsPostalBarcode(int type)
{
    const Symbology* s = FindSymbology(type);
    return s && (s->encoder == BarcodeEncoder::PostNet || s->encoder == BarcodeEncoder::RoyalMail);
}

BarcodeSizeMm PostalBarcodeSize(int type, int length)
{
    constexpr double kMmPerInch = 25.4;
    if (type == BarcodePostNet) {
        const double bars = (double(length) + 1) * 5 + 2;
        return {(bars * 0.02 + (bars - 1) * 0.026) * kMmPerInch, 0.125 * kMmPerInch};
    }
    if (type == BarcodeRoyalMail) return {((double(length) + 1) * 4 + 1.5) * 1.1, 5.0};
    return {};
}

std::optional<QString> BuildPostalBars(int type, const QString& data)
{
    if (!BarcodeCharactersAllowed(type, data))
        return std::nullopt;
    switch (FindSymbology(type)->encoder) {
    case BarcodeEncoder::PostNet: return BuildPostNetBars(data);
    case BarcodeEncoder::RoyalMail: return BuildRoyalMailBars(data);
    default: return std::nullopt;
    }
}

bool BarcodeDataEncodable(int type, const QString& data)
{
    if (IsPostalBarcode(type))
        return BuildPostalBars(type, data).has_value();
    return BuildLinearBarcode(type, data).has_value();
}

QString BarcodeEncodedData(int type, const QString& data)
{
    if (IsPostalBarcode(type))
        return BuildPostalBars(type, data) ? data : QString();
    auto s = BuildLinearBarcode(type, data);
    return s ? s->data : QString();
}
