#pragma once
// The screen's font families for the font lists.
#include <QString>
#include <QStringList>

class QComboBox;

// Every font family of the system, sorted alphabetically without regard to case.
QStringList FontFamilies();

// Adds the font families to a list (which the caller has emptied).
void FillFontFamilyList(QComboBox* list);

// The index of the entry that stands for a settings' font name: the entry equal to the
// trimmed name, letter case counting; when the list lacks that family, the entry of the
// family the system substitutes for it (fontconfig's match, e.g. Liberation Sans for
// Arial). -1 when neither is in the list.
int FontEntryFor(const QComboBox* list, const QString& fontName);
