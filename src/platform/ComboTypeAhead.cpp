#include "platform/ComboTypeAhead.h"

#include "platform/AnsiText.h"
#include "platform/Controls.h"

#include <QComboBox>
#include <QLineEdit>

int16_t AutoCompleteCombo(QComboBox* Combo, int16_t& KeyAscii)
{
    QLineEdit* edit = Combo ? Combo->lineEdit() : nullptr;
    if (KeyAscii == 13) {
        if (edit) edit->end(false);
        SendKeys(QStringLiteral("{TAB}"));
        KeyAscii = 0;
    }
    if (KeyAscii == 8) return 8;
    if (!edit) {
        KeyAscii = 0;
        return 0;
    }

    const QString text = edit->text();
    const int n = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    const QString prefix = text.left(n);
    const QChar typed = (KeyAscii > 0 && KeyAscii <= 255) ? FromAnsiChar(static_cast<unsigned char>(KeyAscii)) : QChar();
    KeyAscii = 0;

    if (!typed.isNull()) {
        const QString wanted = prefix + typed;
        for (int i = 0; i < Combo->count(); ++i) {
            const QString entry = Combo->itemText(i);
            if (entry.size() < wanted.size() || entry.left(wanted.size()).compare(wanted, Qt::CaseInsensitive) != 0)
                continue;
            const QString completed = wanted + entry.mid(wanted.size());
            Combo->setEditText(completed);
            const int start = static_cast<int>(wanted.size());
            const int rest = static_cast<int>(completed.size()) - start;
            if (rest > 0) edit->setSelection(start, rest);
            else edit->setCursorPosition(start);
            return 0;
        }
    }
    if (text != prefix) Combo->setEditText(prefix);
    edit->setCursorPosition(static_cast<int>(prefix.size()));
    return 0;
}

void SelectComboItem(QComboBox* Combo)
{
    if (!Combo) return;
    const QString text = Combo->currentText();
    for (int i = 0; i < Combo->count(); ++i) {
        const QString entry = Combo->itemText(i);
        if (entry.compare(text, Qt::CaseInsensitive) != 0) continue;
        if (Combo->isEditable() && Combo->currentIndex() == i && text != entry) Combo->setEditText(entry);
        SetListIndex(Combo, i, ChangeEvent::Always);
        return;
    }
}
