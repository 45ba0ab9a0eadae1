#pragma once
// STAND-IN until the shared locale and clock seam lands: today's date, the user locale's
// numeric test and conversion, and its named formats. Tests fix the date and the locale.
// Delete this file (and its .cpp) when the real helpers arrive.
#include <QDate>
#include <QLocale>
#include <QString>

QDate CurrentDate();
void SetFixedDate(const QDate& date);           // an invalid date returns to the real clock
QLocale UserLocale();
void SetUserLocale(const QLocale& locale);

bool IsNumericText(const QString& text);        // the locale's numeric test
double ParseNumber(const QString& text);        // 0 for empty or non-numeric text
QString FormatCurrency(double value);           // the named format "Currency"
QString FormatStandard(double value);           // the named format "Standard"
QString FormatShortDate(const QDate& date);     // the locale's short date
