#include "render/TextTags.h"

#include "platform/AnsiText.h"
#include "platform/Rounding.h"
#include "platform/LocaleServices.h"
#include "platform/ParseNumber.h"

QStringList SplitTextLines(const QString& text)
{
    if (!text.contains(QLatin1Char('\r')))
        return {TrimBlanks(text)};
    QStringList lines = text.split(QStringLiteral("\r\n"));
    for (QString& l : lines) l = TrimBlanks(l);
    return lines;
}

QString SerialNumberText(const QString& prefix, int32_t number)
{
    return prefix + QString::number(number);
}

QString ExpandDateTags(const QString& line)
{
    QString out = line;
    const QString start = QString::fromLatin1(kDateTagStart);
    qsizetype pos = 0;
    while (true) {
        const qsizetype s = out.indexOf(start, pos);
        if (s < 0) break;
        const qsizetype e = out.indexOf(QLatin1Char(']'), s + start.size());
        if (e < 0) {               // no closing bracket: leave it as typed
            pos = s + 1;
            continue;
        }
        const QString offsetText = out.mid(s + start.size(), e - s - start.size());
        int32_t days = 0;
        const QDate date = TryCLng(ParseNumber(offsetText), days) ? AddDays(Today(), days) : QDate();
        if (!date.isValid()) {     // an offset beyond the calendar: leave the tag as typed
            pos = s + 1;
            continue;
        }
        const QString tag = out.mid(s, e - s + 1);
        out.replace(tag, FormatShortDate(date));
        pos = s + 1;
    }
    return out;
}

QString FormatFieldValue(const QString& value, int32_t format)
{
    switch (format) {
    case 0: return value;
    case 1: return IsNumericText(value) ? FormatCurrency(ParseNumber(value)) : value;
    case 2: return IsNumericText(value) ? FormatStandard(ParseNumber(value)) : value;
    default: return QString();
    }
}

QString FieldFormatMark(int32_t format)
{
    switch (format) {
    case 0: return QStringLiteral("S");
    case 1: return QStringLiteral("$");
    case 2: return QStringLiteral("#");
    default: return IsFieldBarcodeFormat(format) ? QStringLiteral("B") : QString();
    }
}
