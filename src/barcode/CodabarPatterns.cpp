#include "barcode/CodabarPatterns.h"

namespace {

struct CodabarRow {
    char character;
    const char* widths;
};

const CodabarRow kCodabar[24] = {
    {'0', "1111122"}, {'1', "1111221"}, {'2', "1112112"}, {'3', "2211111"},
    {'4', "1121121"}, {'5', "2111121"}, {'6', "1211112"}, {'7', "1211211"},
    {'8', "1221111"}, {'9', "2112111"}, {'-', "1112211"}, {'$', "1122111"},
    {':', "2111212"}, {'/', "2121112"}, {'.', "2121211"}, {'+', "1121212"},
    {'A', "1122121"}, {'B', "1212112"}, {'C', "1112122"}, {'D', "1112221"},
    {'T', "1122121"}, {'N', "1212112"}, {'*', "1112122"}, {'E', "1112221"},
};

bool IsDataCharacter(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || QStringLiteral("-$:/.+").contains(c);
}

}  // namespace

std::string GetCodabarPattern(const QString& character)
{
    if (character.size() == 1)
        for (const CodabarRow& row : kCodabar)
            if (char16_t(row.character) == character.front().unicode())
                return std::string(row.widths) + "1";
    return "1";
}

QChar CodabarStartStopFor(QChar letter)
{
    switch (letter.unicode()) {
    case 'a': case 't': return QLatin1Char('A');
    case 'b': case 'n': return QLatin1Char('B');
    case 'c': case '*': return QLatin1Char('C');
    case 'd': case 'e': return QLatin1Char('D');
    default: return QChar();
    }
}

std::optional<LinearSymbol> BuildCodabar(const QString& data)
{
    qsizetype first = 0, last = data.size();   // the data characters: [first, last)
    QChar start = QLatin1Char('A'), stop = QLatin1Char('A');
    if (!data.isEmpty() && !CodabarStartStopFor(data.front()).isNull()) {
        start = CodabarStartStopFor(data.front());
        ++first;
    }
    if (last > first && !CodabarStartStopFor(data.back()).isNull()) {
        stop = CodabarStartStopFor(data.back());
        --last;
    }
    if (first >= last)
        return std::nullopt;
    LinearSymbol s;
    s.data = data;
    s.pieces.push_back({GetCodabarPattern(QString(start))});
    for (qsizetype i = first; i < last; ++i) {
        if (!IsDataCharacter(data.at(i)))
            return std::nullopt;
        s.pieces.push_back({GetCodabarPattern(QString(data.at(i)))});
    }
    s.pieces.push_back({GetCodabarPattern(QString(stop))});
    return s;
}
