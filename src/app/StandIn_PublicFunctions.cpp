// STAND-IN, deleted when the shared helper routines land on main.
#include "app/StandIn_PublicFunctions.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QLocale>
#include <QUrl>

double ParseNumber(const QString& Value)
{
    bool ok = false;
    const double v = QLocale().toDouble(Value.trimmed(), &ok);
    return ok ? v : 0.0;
}

void FillBarcodeList(QComboBox* list)
{
    static const char* names[14] = {"UPC-A", "UPC-E", "EAN-13", "EAN-8", "Code 2 of 5", "Interleaved 2 of 5",
                                    "Code 128-A", "Code 128-B", "Code 128-C", "Code 39", "Code 39 Extended",
                                    "Codabar", "PostNet", "Royal Mail CBC"};
    for (const char* n : names) list->addItem(QString::fromLatin1(n));
}

int16_t AutoCompleteCombo(QComboBox*, int16_t& KeyAscii) { return KeyAscii == 8 ? 8 : KeyAscii; }

void SelectComboItem(QComboBox* Combo)
{
    const int i = Combo->findText(Combo->currentText(), Qt::MatchFixedString);
    if (i >= 0) Combo->setCurrentIndex(i);
}

int32_t ShellOpen(const QString& Target, int32_t)
{
    const QUrl url = Target.contains(QLatin1String("://")) ? QUrl(Target) : QUrl::fromLocalFile(Target);
    return QDesktopServices::openUrl(url) ? 33 : 0;
}
