#include "barcode/TwoOfFivePatterns.h"

namespace {

// The five elements of each digit, narrow 1 and wide 2.
const char* const kTwoOfFive[10] = {
    "11221", "21112", "12112", "22111", "11212", "21211", "12211", "11122", "21121", "12121",
};

bool AllDigits(const QString& s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

}  // namespace

std::string GetCode2of5Pattern(int key)
{
    if (key == -1)
        return "212111";
    if (key == -2)
        return "211121";
    if (key < 0 || key > 9)
        return {};
    std::string s;
    for (const char* e = kTwoOfFive[key]; *e; ++e) {
        s += *e;
        s += '1';
    }
    return s;
}

std::string GetInterleavedPairPattern(const QString& pair)
{
    if (pair == QLatin1String("-1"))
        return "1111";
    if (pair == QLatin1String("-2"))
        return "211";
    if (pair.isEmpty() || pair.size() > 2 || !AllDigits(pair))
        return {};
    const char* bars = kTwoOfFive[pair.front().unicode() - '0'];
    const char* spaces = kTwoOfFive[pair.back().unicode() - '0'];
    std::string s;
    for (int i = 0; i < 5; ++i) {
        s += bars[i];
        s += spaces[i];
    }
    return s;
}

std::optional<LinearSymbol> BuildCode2of5(const QString& data)
{
    if (!AllDigits(data))
        return std::nullopt;
    LinearSymbol s;
    s.data = data;
    s.pieces.push_back({GetCode2of5Pattern(-1)});
    for (QChar c : data)
        s.pieces.push_back({GetCode2of5Pattern(c.unicode() - '0')});
    s.pieces.push_back({GetCode2of5Pattern(-2)});
    return s;
}

std::optional<LinearSymbol> BuildInterleaved2of5(const QString& data)
{
    if (!AllDigits(data))
        return std::nullopt;
    LinearSymbol s;
    s.data = data.size() % 2 ? QStringLiteral("0") + data : data;
    s.pieces.push_back({GetInterleavedPairPattern(QStringLiteral("-1"))});
    for (qsizetype i = 0; i < s.data.size(); i += 2)
        s.pieces.push_back({GetInterleavedPairPattern(s.data.mid(i, 2))});
    s.pieces.push_back({GetInterleavedPairPattern(QStringLiteral("-2"))});
    return s;
}
