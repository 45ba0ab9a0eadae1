#include "barcode/BarcodeType.h"

namespace {

QString Latin1(std::string_view s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

const Symbology* FindSymbology(int type)
{
    if (type < 0 || type >= kSymbologyCount)
        return nullptr;
    return &kSymbologies[static_cast<size_t>(type)];
}

bool BarcodeTypeDraws(int type)
{
    const Symbology* s = FindSymbology(type);
    return s && s->draws;
}

QString BarcodeTypeCaption(int type)
{
    const Symbology* s = FindSymbology(type);
    return s ? Latin1(s->caption) : QString();
}

QStringList BarcodeTypeCaptions()
{
    QStringList list;
    for (int i = 0; i < kBarcodeTypeCount; ++i)
        list << BarcodeTypeCaption(i);
    return list;
}

int BarcodeListIndex(int type) { return BarcodeTypeDraws(type) ? type : -1; }

QString BarcodeAllowedCharacters(int type)
{
    const Symbology* s = FindSymbology(type);
    return s && s->draws ? Latin1(s->characters) : QString();
}

int BarcodeMaxLength(int type)
{
    const Symbology* s = FindSymbology(type);
    return s ? s->maxLength : 0;
}

bool BarcodeCharactersAllowed(int type, const QString& data)
{
    const Symbology* s = FindSymbology(type);
    if (!s || !s->draws || s->characters.empty())
        return false;
    for (QChar c : data) {
        const char16_t u = c.unicode();
        if (u > 0x7F || s->characters.find(static_cast<char>(u)) == std::string_view::npos)
            return false;
    }
    return s->maxLength == 0 || data.size() <= s->maxLength;
}
