#pragma once
// The type-ahead combo box: the form's TypedSinceFocus becomes false when the combo gets the
// focus; each key press sets it and goes through AutoCompleteCombo; losing the focus with it
// set calls SelectComboItem.
#include <cstdint>

class QComboBox;

// Type-ahead on an editable combo box for one typed ANSI code: completes the text from the
// first matching entry and selects the completed part; drops a key that begins no entry;
// Enter moves the focus on to the next control. Returns 8 for Backspace, else 0 (the key is
// then dropped); `KeyAscii` becomes 0 except for Backspace.
int16_t AutoCompleteCombo(QComboBox* Combo, int16_t& KeyAscii);

// Selects the first entry equal to the combo's text, ignoring case, and raises the combo's
// click handler; nothing changes when no entry is equal.
void SelectComboItem(QComboBox* Combo);
