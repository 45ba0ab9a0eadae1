#include "barcode/Code39Patterns.h"

namespace {

struct Code39Row {
    char character;
    const char* widths;
};

const Code39Row kCode39[44] = {
    {'0', "111221211"}, {'1', "211211112"}, {'2', "112211112"}, {'3', "212211111"},
    {'4', "111221112"}, {'5', "211221111"}, {'6', "112221111"}, {'7', "111211212"},
    {'8', "211211211"}, {'9', "112211211"}, {'A', "211112112"}, {'B', "112112112"},
    {'C', "212112111"}, {'D', "111122112"}, {'E', "211122111"}, {'F', "112122111"},
    {'G', "111112212"}, {'H', "211112211"}, {'I', "112112211"}, {'J', "111122211"},
    {'K', "211111122"}, {'L', "112111122"}, {'M', "212111121"}, {'N', "111121122"},
    {'O', "211121121"}, {'P', "112121121"}, {'Q', "111111222"}, {'R', "211111221"},
    {'S', "112111221"}, {'T', "111121221"}, {'U', "221111112"}, {'V', "122111112"},
    {'W', "222111111"}, {'X', "121121112"}, {'Y', "221121111"}, {'Z', "122121111"},
    {'-', "121111212"}, {'.', "221111211"}, {' ', "122111211"}, {'*', "121121211"},
    {'$', "121212111"}, {'/', "121211121"}, {'+', "121112121"}, {'%', "111212121"},
};

// Full ASCII: the Code 39 text of each character 32 to 126.
const char* const kFullAscii[95] = {
    " ", "/A", "/B", "/C", "/D", "/E", "/F", "/G", "/H", "/I", "/J", "/K", "/L", "-", ".", "/O",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "/Z", "%F", "%G", "%H", "%I", "%J",
    "%V", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O",
    "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "%K", "%L", "%M", "%N", "%O",
    "%W", "+A", "+B", "+C", "+D", "+E", "+F", "+G", "+H", "+I", "+J", "+K", "+L", "+M", "+N", "+O",
    "+P", "+Q", "+R", "+S", "+T", "+U", "+V", "+W", "+X", "+Y", "+Z", "%P", "%Q", "%R", "%S",
};

const char* Code39Widths(char16_t c)
{
    for (const Code39Row& row : kCode39)
        if (char16_t(row.character) == c)
            return row.widths;
    return nullptr;
}

}  // namespace

std::string GetCode39Pattern(const QString& character)
{
    if (character.size() != 1)
        return {};
    const char* w = Code39Widths(character.front().unicode());
    return w ? std::string(w) : std::string();
}

QString Code39FullAsciiText(const QString& character)
{
    if (character.size() != 1)
        return {};
    const char16_t c = character.front().unicode();
    if (c < 32 || c > 126)
        return {};
    return QString::fromLatin1(kFullAscii[c - 32]);
}

std::string GetCode39ExtPattern(const QString& character)
{
    const QString text = Code39FullAsciiText(character);
    std::string s;
    for (QChar c : text) {
        s += Code39Widths(c.unicode());
        s += '1';
    }
    return s;
}

std::optional<LinearSymbol> BuildCode39(const QString& data)
{
    if (data.isEmpty())
        return std::nullopt;
    LinearSymbol s;
    s.data = data;
    s.pieces.push_back({GetCode39Pattern(QStringLiteral("*")), {}, -1, 1});
    for (QChar c : data) {
        if (c == QLatin1Char('*'))
            return std::nullopt;
        std::string w = GetCode39Pattern(QString(c));
        if (w.empty())
            return std::nullopt;
        s.pieces.push_back({std::move(w), {}, -1, 1});
    }
    s.pieces.push_back({GetCode39Pattern(QStringLiteral("*"))});
    return s;
}

std::optional<LinearSymbol> BuildCode39Extended(const QString& data)
{
    if (data.isEmpty())
        return std::nullopt;
    LinearSymbol s;
    s.data = data;
    s.pieces.push_back({GetCode39Pattern(QStringLiteral("*")) + "1"});
    for (QChar c : data) {
        std::string w = GetCode39ExtPattern(QString(c));
        if (w.empty())
            return std::nullopt;
        s.pieces.push_back({std::move(w)});
    }
    s.pieces.push_back({GetCode39Pattern(QStringLiteral("*"))});
    return s;
}
