#include "app/modFont.h"

#include <QComboBox>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <algorithm>

QStringList FontFamilies()
{
    QStringList families = QFontDatabase::families();
    std::stable_sort(families.begin(), families.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return families;
}

void FillFontFamilyList(QComboBox* list)
{
    list->addItems(FontFamilies());
}

int FontEntryFor(const QComboBox* list, const QString& fontName)
{
    const QString name = fontName.trimmed();
    if (name.isEmpty()) return -1;
    for (int i = 0; i < list->count(); ++i)
        if (list->itemText(i) == name) return i;
    const QString substitute = QFontInfo(QFont(name)).family();
    for (int i = 0; i < list->count(); ++i)
        if (list->itemText(i) == substitute) return i;
    return -1;
}
