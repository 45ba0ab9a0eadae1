#include "barcode/Code128Patterns.h"

thread_local int64_t gCode128Sum = 0;

namespace {

const char* const kCode128[107] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213",
    "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132",
    "221231", "213212", "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211",
    "212123", "212321", "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313",
    "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121", "313121", "211331",
    "231131", "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111",
    "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221", "112214",
    "112412", "122114", "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111",
    "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311", "113141",
    "114131", "311141", "411131", "211412", "211214", "211232", "2331112",
};

constexpr int kStart = 103;   // + subtype
constexpr int kStop = 106;
constexpr int kCodeB = 100;   // switch to code set B, in code set C

int DecimalValue(const QString& piece)
{
    if (piece.isEmpty() || piece.size() > 3)
        return -1;
    int v = 0;
    for (QChar c : piece) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        v = v * 10 + (c.unicode() - '0');
    }
    return v;
}

}  // namespace

std::string Code128Widths(int value)
{
    if (value < 0 || value > 106)
        return {};
    return kCode128[value];
}

int Code128Value(const QString& piece, bool asCharacter, int subtype)
{
    if (subtype < 0 || subtype > 2)
        return -1;
    int v = -1;
    if (piece == QLatin1String("start"))
        v = kStart + subtype;
    else if (piece == QLatin1String("stop"))
        v = kStop;
    else if (subtype == 2 || !asCharacter)
        v = DecimalValue(piece);
    else if (piece.size() == 1) {
        const int c = piece.front().unicode();
        const int top = subtype == 0 ? 95 : 126;
        if (c >= 32 && c <= top)
            v = c - 32;
    }
    return v >= 0 && v <= 106 ? v : -1;
}

std::string GetCode128Pattern(const QString& piece, int weight, bool asCharacter, int subtype)
{
    const int v = Code128Value(piece, asCharacter, subtype);
    if (v < 0)
        return {};
    if (weight == 0)
        gCode128Sum = v;
    else if (weight != -1) {
        gCode128Sum += int64_t(v) * weight;
        if (gCode128Sum > (int64_t(1) << 40))   // the remainder is all that counts
            gCode128Sum %= 103;
    }
    return kCode128[v];
}

QString GetCode128CheckValue()
{
    gCode128Sum %= 103;
    return QString::number(gCode128Sum);
}

std::optional<LinearSymbol> BuildCode128(const QString& data, int subtype)
{
    if (data.isEmpty() || subtype < 0 || subtype > 2)
        return std::nullopt;
    LinearSymbol s;
    s.data = data;
    gCode128Sum = 0;
    auto add = [&](const QString& piece, int weight, bool asCharacter, int set) {
        std::string w = GetCode128Pattern(piece, weight, asCharacter, set);
        if (w.empty())
            return false;
        s.pieces.push_back({std::move(w)});
        return true;
    };
    add(QStringLiteral("start"), 0, true, subtype);
    int weight = 1;
    if (subtype == 2) {
        for (QChar c : data)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
        qsizetype i = 0;
        for (; i + 1 < data.size(); i += 2)
            add(data.mid(i, 2), weight++, true, 2);
        if (i < data.size()) {
            add(QString::number(kCodeB), weight++, true, 2);
            add(data.mid(i, 1), weight++, true, 1);
        }
    } else {
        for (QChar c : data)
            if (!add(QString(c), weight++, true, subtype))
                return std::nullopt;
    }
    add(GetCode128CheckValue(), -1, false, subtype == 2 ? 2 : subtype);
    add(QStringLiteral("stop"), -1, true, subtype);
    return s;
}
