#pragma once
// Small routines the whole program shares: typed numbers, the numeric key filter, the
// type-ahead combo box (platform/ComboTypeAhead.h), the barcode type list and opening a
// document or web page.
//
// The numeric text box: its key-press handler (OnKeyPress, platform/Controls.h) replaces the
// typed code by FilterKey(code, false, false, false, true, false, box); 0 drops the key.
#include "platform/ComboTypeAhead.h"
#include "platform/ParseNumber.h"

#include <QString>
#include <cstdint>

class QComboBox;
class QLineEdit;
class QListWidget;

// Opens a web address (http, https) in the browser or an existing document with its
// application. Anything else (a command, a program, a missing path) is refused and nothing
// runs. Returns above 32 on success, else 2 (no such file) or 5 (refused), as the shell's
// codes go. `ShowCmd` is accepted for the callers' sake; the desktop decides the window.
int32_t ShellOpen(const QString& Target, int32_t ShowCmd);


// Appends the fourteen symbology names in barcode type order; does not clear the list, does
// not select anything and runs no handler.
void FillBarcodeList(QComboBox* list);
void FillBarcodeList(QListWidget* list);

// The key filter of text boxes. Returns the ANSI code to keep, 0 to drop the key; a forced
// upper or lower case is also written back to `KeyAscii`. In a numeric box a second decimal
// separator is taken only when the box allows arithmetic and its text holds an operator (a
// second operand); a leading minus sign alone never lets it in. A locale without a decimal
// separator gives a box that takes whole numbers only.
int16_t FilterKey(int16_t& KeyAscii, bool ForceUpper, bool ForceLower, bool AllowLetters, bool AllowNumbers,
                  bool AllowMath, QLineEdit* Box);
