#pragma once
// Small routines the whole program shares: typed numbers, the numeric key filter, the
// type-ahead combo box and opening a document or web page. (The barcode type list is
// FillBarcodeList, barcode/BarcodeList.h.)
//
// The numeric text box: its key-press handler (OnKeyPress, platform/Controls.h) replaces the
// typed code by FilterKey(code, false, false, false, true, false, box); 0 drops the key.
// The type-ahead combo box: the form's TypedSinceFocus becomes false when the combo gets the
// focus; each key press sets it and goes through AutoCompleteCombo; losing the focus with
// it set calls SelectComboItem.
#include "platform/KeyFilter.h"
#include "platform/ParseNumber.h"

#include <QString>
#include <cstdint>

class QComboBox;

// Opens a web address (http, https) in the browser or an existing document with its
// application. Anything else (a command, a program, a missing path) is refused and nothing
// runs. Returns above 32 on success, else 2 (no such file) or 5 (refused), as the shell's
// codes go. `ShowCmd` is accepted for the callers' sake; the desktop decides the window.
int32_t ShellOpen(const QString& Target, int32_t ShowCmd);

// Type-ahead on an editable combo box for one typed ANSI code: completes the text from the
// first matching entry and selects the completed part; drops a key that begins no entry;
// Enter moves the focus on to the next control. Returns 8 for Backspace, else 0 (the key is
// then dropped); `KeyAscii` becomes 0 except for Backspace.
int16_t AutoCompleteCombo(QComboBox* Combo, int16_t& KeyAscii);

// Selects the first entry equal to the combo's text, ignoring case, and raises the combo's
// click handler; nothing changes when no entry is equal.
void SelectComboItem(QComboBox* Combo);
