#pragma once
// The one place that knows the user's locale and today's date: separators, the named number
// formats, the short date, and the numeric test and conversion behind typed numbers.
// By default everything follows QLocale::system() and the system clock; tests pin both with
// ScopedLocale (a fixed QLocale and a fixed date).
//
// Numbers typed by the user are accepted by this table (separators are the locale's own):
//   accepted   leading and trailing blanks (spaces, tabs); one leading "+" or "-";
//              digits with at most one decimal separator (".5" and "5." count);
//              thousands separators in the whole part only, in groups of three ("1,234,567");
//              an exponent "e"/"E", optional sign and digits, after a mantissa ("1.5e3").
//   rejected   empty or blank text; anything after the number ("12abc", "12 3", "1.2.3");
//              a misplaced group separator ("1,23", ",123", "1,234.5,6"); a trailing sign;
//              currency symbols, brackets, hexadecimal; a value too large for a double.
// So in en_US "1,234.5" is 1234.5 and "1,5" is not a number; in de_DE "1.234,5" is 1234.5,
// "1,5" is 1.5 and "1.5" is not a number.
//
// Formatting rounds on the decimal value: the double is first written with 15 significant
// digits (so 2.675 reads 2.675, not 2.67499999...), then cut to the wanted decimals with
// halves to the even neighbour: 0.125 -> "0.12", 0.135 -> "0.14", 2.675 -> "2.68",
// 1.005 -> "1.00". A result that rounds to zero shows no minus sign.
#include <QDate>
#include <QLocale>
#include <QString>
#include <optional>

// The locale in force (QLocale::system() unless overridden).
QLocale UserLocale();
// Today's date (the system clock unless overridden).
QDate Today();
// Date arithmetic by whole days.
QDate AddDays(const QDate& date, qint64 days);

// The user's decimal and thousands separators (one character each as a rule; may be empty).
QString DecimalSeparator();
QString ThousandsSeparator();

// The numeric test and conversion of typed text (see the table above).
bool IsNumericText(const QString& text);
std::optional<double> ToNumber(const QString& text);

// "0.00"-style pictures: `decimals` places, the locale's decimal separator, no grouping.
QString FormatFixed(double value, int decimals);
// A number as plain text in its shortest form, up to 15 significant digits, with the
// locale's decimal separator and no grouping: 15 -> "15", 15.5 -> "15,5" (de_DE),
// 0.1 + 0.2 -> "0.3"; very large or small values take an exponent ("1E+20").
QString FormatGeneral(double value);
// The named format "Standard": thousands separators and two decimals ("1,234.50").
QString FormatStandard(double value);
// The named format "Currency": the locale's currency symbol and placement, two decimals,
// thousands separators ("$1,234.50", "1.234,50 €").
QString FormatCurrency(double value);
// The locale's short date format, with a two-digit year widened to four digits.
QString ShortDateFormat();
QString FormatShortDate(const QDate& date);

// The value of a Windows locale information code for the user locale: 14 decimal separator,
// 15 thousands separator, 20 currency symbol, 31 short date format; other codes give "".
QString LocaleInfo(int lcType);

// Pins the locale and/or today's date for its lifetime (tests). Nested overrides restore
// the previous state when they end.
class ScopedLocale {
public:
    explicit ScopedLocale(const QLocale& locale, std::optional<QDate> today = std::nullopt);
    ~ScopedLocale();
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

private:
    std::optional<QLocale> m_prevLocale;
    std::optional<QDate> m_prevToday;
};
