#include "platform/LocaleServices.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace {
std::optional<QLocale>& localeOverride()
{
    static std::optional<QLocale> value;
    return value;
}

std::optional<QDate>& todayOverride()
{
    static std::optional<QDate> value;
    return value;
}

bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }
bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// A separator as a single character; a null QChar when the locale has none or a longer one.
QChar singleChar(const QString& s) { return s.size() == 1 ? s.at(0) : QChar(); }

// The value times 10^decimals, rounded half to even on its 15-digit decimal form, as a string
// of digits without leading zeros ("0" for zero). `negative` tells the sign of the input.
std::string scaledDigits(double value, int decimals, bool& negative)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", value);
    const char* p = buf;
    negative = (*p == '-');
    if (negative) ++p;
    std::string d;                       // 15 significant digits
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') d.push_back(*p);
    const int exponent = (*p == 'e') ? std::atoi(p + 1) : 0;
    const int k = exponent + 1 + decimals;   // digits kept
    std::string kept;
    if (k >= static_cast<int>(d.size())) {
        kept = d + std::string(static_cast<size_t>(k) - d.size(), '0');
    } else if (k >= 0) {
        kept = d.substr(0, static_cast<size_t>(k));
        const int next = d[static_cast<size_t>(k)] - '0';
        bool restNonZero = false;
        for (size_t i = static_cast<size_t>(k) + 1; i < d.size(); ++i)
            if (d[i] != '0') restNonZero = true;
        const bool lastOdd = !kept.empty() && ((kept.back() - '0') % 2 == 1);
        if (next > 5 || (next == 5 && (restNonZero || lastOdd))) {
            int i = static_cast<int>(kept.size()) - 1;
            for (; i >= 0; --i) {
                if (kept[static_cast<size_t>(i)] == '9') {
                    kept[static_cast<size_t>(i)] = '0';
                } else {
                    ++kept[static_cast<size_t>(i)];
                    break;
                }
            }
            if (i < 0) kept.insert(kept.begin(), '1');
        }
    }
    const size_t nz = kept.find_first_not_of('0');
    return nz == std::string::npos ? std::string("0") : kept.substr(nz);
}

QString groupDigits(const QString& whole, const QString& separator)
{
    if (separator.isEmpty()) return whole;
    QString out;
    const int n = static_cast<int>(whole.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += separator;
        out += whole.at(i);
    }
    return out;
}

// The number without its sign: whole part (grouped or not), decimal separator, decimals.
QString formatMagnitude(double value, int decimals, bool grouped, bool& negative)
{
    if (decimals < 0) decimals = 0;
    const std::string digits = scaledDigits(value, decimals, negative);
    if (digits == "0") negative = false;
    std::string whole, frac;
    if (static_cast<int>(digits.size()) > decimals) {
        whole = digits.substr(0, digits.size() - static_cast<size_t>(decimals));
        frac = digits.substr(digits.size() - static_cast<size_t>(decimals));
    } else {
        whole = "0";
        frac = std::string(static_cast<size_t>(decimals) - digits.size(), '0') + digits;
    }
    QString out = QString::fromStdString(whole);
    if (grouped) out = groupDigits(out, ThousandsSeparator());
    if (decimals > 0) out += DecimalSeparator() + QString::fromStdString(frac);
    return out;
}

QString formatSigned(double value, int decimals, bool grouped)
{
    if (!std::isfinite(value)) return UserLocale().toString(value);
    bool negative = false;
    const QString magnitude = formatMagnitude(value, decimals, grouped, negative);
    return negative ? UserLocale().negativeSign() + magnitude : magnitude;
}
} // namespace

QLocale UserLocale() { return localeOverride().value_or(QLocale::system()); }

QDate Today() { return todayOverride().value_or(QDate::currentDate()); }

QDate AddDays(const QDate& date, qint64 days) { return date.addDays(days); }

QString DecimalSeparator() { return UserLocale().decimalPoint(); }

QString ThousandsSeparator() { return UserLocale().groupSeparator(); }

std::optional<double> ToNumber(const QString& text)
{
    const QChar dec = singleChar(DecimalSeparator());
    QChar group = singleChar(ThousandsSeparator());
    if (group == dec) group = QChar();

    int i = 0;
    int end = static_cast<int>(text.size());
    while (i < end && isBlank(text.at(i))) ++i;
    while (end > i && isBlank(text.at(end - 1))) --end;
    auto at = [&](int pos) { return pos < end ? text.at(pos) : QChar(); };

    std::string canon;
    if (at(i) == QLatin1Char('+') || at(i) == QLatin1Char('-')) {
        if (at(i) == QLatin1Char('-')) canon.push_back('-');
        ++i;
    }
    int digitCount = 0;
    int run = 0;
    while (isDigit(at(i))) {
        canon.push_back(char(at(i).unicode()));
        ++i, ++run, ++digitCount;
    }
    if (!group.isNull() && at(i) == group) {
        if (run < 1 || run > 3) return std::nullopt;
        while (at(i) == group) {
            ++i;
            for (int g = 0; g < 3; ++g, ++i) {
                if (!isDigit(at(i))) return std::nullopt;
                canon.push_back(char(at(i).unicode()));
                ++digitCount;
            }
        }
        if (isDigit(at(i))) return std::nullopt;
    }
    if (!dec.isNull() && at(i) == dec) {
        ++i;
        canon.push_back('.');
        while (isDigit(at(i))) {
            canon.push_back(char(at(i).unicode()));
            ++i, ++digitCount;
        }
    }
    if (digitCount == 0) return std::nullopt;
    if (at(i) == QLatin1Char('e') || at(i) == QLatin1Char('E')) {
        ++i;
        canon.push_back('e');
        if (at(i) == QLatin1Char('+') || at(i) == QLatin1Char('-')) {
            canon.push_back(char(at(i).unicode()));
            ++i;
        }
        if (!isDigit(at(i))) return std::nullopt;
        while (isDigit(at(i))) {
            canon.push_back(char(at(i).unicode()));
            ++i;
        }
    }
    if (i != end) return std::nullopt;

    double value = 0;
    const char* first = canon.data();
    const char* last = canon.data() + canon.size();
    const auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || ptr != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

bool IsNumericText(const QString& text) { return ToNumber(text).has_value(); }

QString FormatFixed(double value, int decimals) { return formatSigned(value, decimals, false); }

QString FormatGeneral(double value)
{
    if (!std::isfinite(value)) return UserLocale().toString(value);
    if (value == 0) return QStringLiteral("0");
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", value);
    QString text = QString::fromLatin1(buf);
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    if (e >= 0) {
        // "1e+20" -> "1E+20", "1.5e-07" -> "1.5E-7"
        QString mantissa = text.left(e);
        QString exponent = text.mid(e + 1);
        const QChar sign = exponent.at(0);
        exponent = exponent.mid(1);
        while (exponent.size() > 1 && exponent.startsWith(QLatin1Char('0'))) exponent.remove(0, 1);
        text = mantissa + QLatin1Char('E') + sign + exponent;
    }
    text.replace(QLatin1Char('.'), DecimalSeparator());
    if (text.startsWith(QLatin1Char('-'))) text.replace(0, 1, UserLocale().negativeSign());
    return text;
}

QString FormatStandard(double value) { return formatSigned(value, 2, true); }

QString FormatCurrency(double value)
{
    const QLocale locale = UserLocale();
    if (!std::isfinite(value)) return locale.toString(value);
    bool negative = false;
    const QString magnitude = formatMagnitude(value, 2, true, negative);
    // The locale's own pattern, read from how it writes one unit of money.
    const QString one = locale.toString(1.0, 'f', 2);
    const QString pattern = locale.toCurrencyString(negative ? -1.0 : 1.0, QString(), 2);
    const qsizetype at = pattern.indexOf(one);
    if (at < 0) return (negative ? locale.negativeSign() : QString()) + locale.currencySymbol() + magnitude;
    QString out = pattern;
    out.replace(at, one.size(), magnitude);
    return out;
}

QString ShortDateFormat()
{
    QString format = UserLocale().dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyy")) && format.contains(QLatin1String("yy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

QString FormatShortDate(const QDate& date) { return UserLocale().toString(date, ShortDateFormat()); }

QString LocaleInfo(int lcType)
{
    switch (lcType) {
    case 14: return DecimalSeparator();
    case 15: return ThousandsSeparator();
    case 20: return UserLocale().currencySymbol();
    case 31: return ShortDateFormat();
    default: return QString();
    }
}

ScopedLocale::ScopedLocale(const QLocale& locale, std::optional<QDate> today)
    : m_prevLocale(localeOverride()), m_prevToday(todayOverride())
{
    localeOverride() = locale;
    if (today) todayOverride() = today;
}

ScopedLocale::~ScopedLocale()
{
    localeOverride() = m_prevLocale;
    todayOverride() = m_prevToday;
}
