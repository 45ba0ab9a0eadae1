#pragma once
#include <cstdint>

class QLineEdit;

// The key filter of text boxes. Returns the ANSI code to keep, 0 to drop the key; a forced
// upper or lower case is also written back to `KeyAscii`. In a numeric box a second decimal
// separator is taken only when the box allows arithmetic and its text holds an operator (a
// second operand); a leading minus sign alone never lets it in. A locale without a decimal
// separator gives a box that takes whole numbers only.
int16_t FilterKey(int16_t& KeyAscii, bool ForceUpper, bool ForceLower, bool AllowLetters, bool AllowNumbers,
                  bool AllowMath, QLineEdit* Box);
