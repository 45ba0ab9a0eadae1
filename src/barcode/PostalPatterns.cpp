#include "barcode/PostalPatterns.h"

namespace {

const char* const kPostNet[10] = {
    "22111", "11122", "11212", "11221", "12112", "12121", "12211", "21112", "21121", "21211",
};

// Characters in the 6 x 6 check arrangement: row r (1 to 6), column c (1 to 6) at
// index (r - 1) * 6 + (c - 1).
const char kRoyalMailTable[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Of four bars, which carry the ascending (by row) or descending (by column) part.
const char* const kRoyalMailHalves[6] = {"0011", "0101", "0110", "1001", "1010", "1100"};

int RoyalMailIndex(QChar c)
{
    for (int i = 0; i < 36; ++i)
        if (char16_t(kRoyalMailTable[i]) == c.unicode())
            return i;
    return -1;
}

}  // namespace

QString GetPostNetPattern(const QString& character)
{
    if (character.size() != 1 || character.front() < QLatin1Char('0') || character.front() > QLatin1Char('9'))
        return {};
    return QString::fromLatin1(kPostNet[character.front().unicode() - '0']);
}

int PostNetCheckDigit(const QString& digits)
{
    long long sum = 0;
    for (QChar c : digits)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            sum += c.unicode() - '0';
    return int((10 - sum % 10) % 10);
}

std::optional<QString> BuildPostNetBars(const QString& data)
{
    if (data.isEmpty())
        return std::nullopt;
    QString bars = QStringLiteral("2");
    for (QChar c : data) {
        const QString p = GetPostNetPattern(QString(c));
        if (p.isEmpty())
            return std::nullopt;
        bars += p;
    }
    bars += GetPostNetPattern(QString::number(PostNetCheckDigit(data)));
    bars += QLatin1Char('2');
    return bars;
}

QString GetRoyalMailPattern(const QString& character)
{
    if (character.size() != 1)
        return {};
    const QChar c = character.front();
    if (c == QLatin1Char('('))
        return QStringLiteral("2");
    if (c == QLatin1Char(')'))
        return QStringLiteral("0");
    const int i = RoyalMailIndex(c);
    if (i < 0)
        return {};
    const char* top = kRoyalMailHalves[i / 6];
    const char* bottom = kRoyalMailHalves[i % 6];
    QString s;
    for (int b = 0; b < 4; ++b) {
        const bool up = top[b] == '1', down = bottom[b] == '1';
        s += QLatin1Char(up && down ? '0' : down ? '1' : up ? '2' : '3');
    }
    return s;
}

QChar RoyalMailCheckCharacter(const QString& data)
{
    long long rows = 0, columns = 0;
    for (QChar c : data) {
        const int i = RoyalMailIndex(c);
        if (i >= 0) {
            rows += i / 6 + 1;
            columns += i % 6 + 1;
        }
    }
    int r = int(rows % 6), c = int(columns % 6);
    if (r == 0) r = 6;
    if (c == 0) c = 6;
    return QLatin1Char(kRoyalMailTable[(r - 1) * 6 + (c - 1)]);
}

std::optional<QString> BuildRoyalMailBars(const QString& data)
{
    qsizetype first = 0, last = data.size();
    if (last > 0 && data.front() == QLatin1Char('('))
        ++first;
    if (last > first && data.back() == QLatin1Char(')'))
        --last;
    if (first >= last)
        return std::nullopt;
    const QString body = data.mid(first, last - first);
    QString bars = QStringLiteral("2");
    for (QChar c : body) {
        if (RoyalMailIndex(c) < 0)
            return std::nullopt;
        bars += GetRoyalMailPattern(QString(c));
    }
    bars += GetRoyalMailPattern(QString(RoyalMailCheckCharacter(body)));
    bars += QLatin1Char('0');
    return bars;
}
