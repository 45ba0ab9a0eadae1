#include "barcode/UpcEanPatterns.h"
#include "barcode/BarcodeType.h"

namespace {

// Number set A (L): light, dark, light, dark.
const char* const kSetA[10] = {
    "3211", "2221", "2122", "1411", "1132", "1231", "1114", "1312", "1213", "3112",
};
// Number set B (G): light, dark, light, dark.
const char* const kSetB[10] = {
    "1123", "1222", "2212", "1141", "2311", "1321", "4111", "2131", "3121", "2113",
};
// EAN-13: number set (A or B) of left-half positions 1 to 6 by the first digit.
const char* const kEan13Parity[10] = {
    "AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB",
    "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA",
};
// UPC-E, number system 0: number set of the six digits by the check digit (number
// system 1 takes the other set at every place).
const char* const kUpcEParity[10] = {
    "BBBAAA", "BBABAA", "BBAABA", "BBAAAB", "BABBAA",
    "BAABBA", "BAAABB", "BABABA", "BABAAB", "BAABAB",
};

bool AllDigits(const QString& s)
{
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

int Digit(const QString& s, qsizetype i) { return s.at(i).unicode() - '0'; }

std::string SetPattern(const char* const* table, int digit, bool leftHalf)
{
    if (digit < 0 || digit > 9)
        return {};
    std::string s = leftHalf ? "0" : "";
    s += table[digit];
    return s;
}

BarPiece Guard(int kind) { return BarPiece{GuardPattern(kind), {}, kind, 0}; }

BarPiece DigitPiece(const QString& data, qsizetype i, char set, bool leftHalf)
{
    const int d = Digit(data, i);
    return BarPiece{set == 'B' ? GetEanSetBPattern(d, leftHalf) : GetEanSetAPattern(d, leftHalf),
                    data.mid(i, 1), -1, 0};
}

// Completes `data` to `fullLength` digits with the check digit, or checks the one given.
std::optional<QString> Complete(const QString& data, qsizetype fullLength)
{
    if (data.size() == fullLength - 1)
        return data + QChar('0' + UpcEanCheckDigit(data));
    if (data.size() == fullLength && UpcEanCheckDigit(data.left(fullLength - 1)) == Digit(data, fullLength - 1))
        return data;
    return std::nullopt;
}

}  // namespace

std::string GetEanSetAPattern(int digit, bool leftHalf) { return SetPattern(kSetA, digit, leftHalf); }
std::string GetEanSetBPattern(int digit, bool leftHalf) { return SetPattern(kSetB, digit, leftHalf); }

std::string GuardPattern(int kind)
{
    switch (kind) {
    case GuardNormal: return "111";
    case GuardCentre: return "011111";
    case GuardUpcEEnd: return "0111111";
    default: return {};
    }
}

int UpcEanCheckDigit(const QString& digits)
{
    // Counted from the right: the digit next to the check weighs 3, the one before it 1 ...
    long long sum = 0;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i)
        sum += (Digit(digits, i) % 10) * (((n - i) % 2 == 1) ? 3 : 1);
    return int((10 - sum % 10) % 10);
}

QString ExpandUpcE(const QString& e)
{
    // e: number system, six digits d1..d6, check.
    const QString ns = e.mid(0, 1);
    const QString d = e.mid(1, 6);
    QString body;
    switch (d.at(5).unicode()) {
    case '0': case '1': case '2':
        body = d.mid(0, 2) + d.mid(5, 1) + QStringLiteral("0000") + d.mid(2, 3);
        break;
    case '3':
        body = d.mid(0, 3) + QStringLiteral("00000") + d.mid(3, 2);
        break;
    case '4':
        body = d.mid(0, 4) + QStringLiteral("00000") + d.mid(4, 1);
        break;
    default:
        body = d.mid(0, 5) + QStringLiteral("0000") + d.mid(5, 1);
        break;
    }
    const QString a = ns + body;
    return a + QChar('0' + UpcEanCheckDigit(a));
}

std::optional<UpcEanSymbol> BuildUpcEan(int type, const QString& data)
{
    if (!AllDigits(data))
        return std::nullopt;
    UpcEanSymbol s;
    auto& p = s.pieces;
    switch (type) {
    case BarcodeUpcA:
    case BarcodeEan8: {
        const qsizetype full = type == BarcodeUpcA ? 12 : 8;
        auto d = Complete(data, full);
        if (!d)
            return std::nullopt;
        s.data = *d;
        p.push_back(Guard(GuardNormal));
        for (qsizetype i = 0; i < full; ++i) {
            if (i == full / 2)
                p.push_back(Guard(GuardCentre));
            p.push_back(DigitPiece(s.data, i, 'A', i < full / 2));
        }
        p.push_back(Guard(GuardNormal));
        return s;
    }
    case BarcodeEan13: {
        auto d = Complete(data, 13);
        if (!d)
            return std::nullopt;
        s.data = *d;
        const char* parity = kEan13Parity[Digit(s.data, 0)];
        s.leftText = s.data.left(1);
        s.rightText = QStringLiteral(">");
        p.push_back(Guard(GuardNormal));
        for (qsizetype i = 1; i < 13; ++i) {
            if (i == 7)
                p.push_back(Guard(GuardCentre));
            p.push_back(DigitPiece(s.data, i, i < 7 ? parity[i - 1] : 'A', i < 7));
        }
        p.push_back(Guard(GuardNormal));
        return s;
    }
    case BarcodeUpcE: {
        QString e;
        if (data.size() == 6)
            e = QStringLiteral("0") + data;
        else if (data.size() == 7 || data.size() == 8)
            e = data.left(7);
        else
            return std::nullopt;
        if (e.at(0) != QLatin1Char('0') && e.at(0) != QLatin1Char('1'))
            return std::nullopt;
        const QString check = ExpandUpcE(e + QLatin1Char('0')).right(1);
        if (data.size() == 8 && data.right(1) != check)
            return std::nullopt;
        s.data = e + check;
        s.leftText = s.data.left(1);
        s.rightText = check;
        const int ns = Digit(s.data, 0);
        const char* parity = kUpcEParity[Digit(s.data, 7)];
        p.push_back(Guard(GuardNormal));
        for (qsizetype i = 1; i <= 6; ++i) {
            char set = parity[i - 1];
            if (ns == 1)
                set = set == 'A' ? 'B' : 'A';
            p.push_back(DigitPiece(s.data, i, set, true));
        }
        p.push_back(Guard(GuardUpcEEnd));
        return s;
    }
    default:
        return std::nullopt;
    }
}
