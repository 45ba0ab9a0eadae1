// STAND-IN: see StandInLocale.h.
#include "render/StandInLocale.h"

namespace {
QDate g_fixedDate;
QLocale g_locale = QLocale::system();
}

QDate CurrentDate() { return g_fixedDate.isValid() ? g_fixedDate : QDate::currentDate(); }
void SetFixedDate(const QDate& date) { g_fixedDate = date; }
QLocale UserLocale() { return g_locale; }
void SetUserLocale(const QLocale& locale) { g_locale = locale; }

bool IsNumericText(const QString& text)
{
    bool ok = false;
    g_locale.toDouble(text.trimmed(), &ok);
    return ok;
}

double ParseNumber(const QString& text)
{
    bool ok = false;
    const double v = g_locale.toDouble(text.trimmed(), &ok);
    return ok ? v : 0.0;
}

QString FormatCurrency(double value) { return g_locale.toCurrencyString(value, QString(), 2); }
QString FormatStandard(double value) { return g_locale.toString(value, 'f', 2); }
QString FormatShortDate(const QDate& date) { return g_locale.toString(date, QLocale::ShortFormat); }
