#include "barcode/BarcodeType.h"

namespace {

const char* const kCaptions[kBarcodeTypeCount] = {
    "UPC-A", "UPC-E", "EAN-13", "EAN-8", "Code 2 of 5", "Interleaved 2 of 5",
    "Code 128-A", "Code 128-B", "Code 128-C", "Code 39", "Code 39 Extended", "Codabar",
    "PostNet", "Royal Mail CBC",
};

const int kMaxLengths[kBarcodeTypeCount] = {12, 8, 13, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

QString Range(int first, int last, QChar except = QChar())
{
    QString s;
    for (int c = first; c <= last; ++c)
        if (QChar(c) != except)
            s += QChar(c);
    return s;
}

}  // namespace

QString BarcodeTypeCaption(int type)
{
    if (type < 0 || type >= kBarcodeTypeCount)
        return {};
    return QString::fromLatin1(kCaptions[type]);
}

QStringList BarcodeTypeCaptions()
{
    QStringList list;
    for (int i = 0; i < kBarcodeTypeCount; ++i)
        list << BarcodeTypeCaption(i);
    return list;
}

QString BarcodeAllowedCharacters(int type)
{
    static const QString digits = QStringLiteral("0123456789");
    static const QString code128A = Range(32, 95, QLatin1Char(','));
    static const QString code128B = Range(32, 126, QLatin1Char(','));
    static const QString code39 = QStringLiteral(" -.*$/+%0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    static const QString code39Ext = Range(32, 126);
    static const QString codabar = QStringLiteral("0123456789-$:/.+abcdtn*e");
    static const QString royalMail = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ()");
    switch (type) {
    case BarcodeUpcA: case BarcodeUpcE: case BarcodeEan13: case BarcodeEan8:
    case BarcodeCode2of5: case BarcodeInterleaved2of5: case BarcodeCode128C: case BarcodePostNet:
        return digits;
    case BarcodeCode128A: return code128A;
    case BarcodeCode128B: return code128B;
    case BarcodeCode39: return code39;
    case BarcodeCode39Extended: return code39Ext;
    case BarcodeCodabar: return codabar;
    case BarcodeRoyalMail: return royalMail;
    default: return {};
    }
}

int BarcodeMaxLength(int type)
{
    if (type < 0 || type >= kBarcodeTypeCount)
        return 0;
    return kMaxLengths[type];
}

bool BarcodeCharactersAllowed(int type, const QString& data)
{
    const QString allowed = BarcodeAllowedCharacters(type);
    if (allowed.isEmpty())
        return false;
    for (QChar c : data)
        if (!allowed.contains(c))
            return false;
    const int max = BarcodeMaxLength(type);
    return max == 0 || data.size() <= max;
}
