#pragma once
// Code 128 in three fixed forms: subtype 0 code set A, 1 code set B, 2 code set C.
#include "barcode/WidthPattern.h"
#include <QString>
#include <cstdint>
#include <optional>
#include <string>

// The weighted sum of the check character, kept by GetCode128Pattern: one for each thread,
// so that two symbols may be built at once.
extern thread_local int64_t gCode128Sum;

// The widths of the symbol character with value 0 to 106 (six elements, 11 modules; the
// stop, 106, seven elements and 13 modules); empty outside 0 to 106.
std::string Code128Widths(int value);

// The symbol character's value for a piece, or -1 when it matches none: "start" is the
// start character of the subtype and "stop" the stop; for subtype 2 a piece of digits is
// the character of that number; for subtypes 0 and 1 a data character (asCharacter) has its
// code minus 32, and otherwise the piece is the decimal text of a value.
int Code128Value(const QString& piece, bool asCharacter, int subtype);

// The width string of one symbol character, adding its weighted value to gCode128Sum:
// weight 0 (the start) sets the sum to the value, weight -1 leaves it alone, any other
// weight adds value x weight. A piece that matches no character gives the empty text.
std::string GetCode128Pattern(const QString& piece, int weight, bool asCharacter, int subtype);

// Reduces gCode128Sum to its remainder after division by 103 and returns it as decimal text.
QString GetCode128CheckValue();

// The symbol: start, data pieces, check character and stop. Code set C takes the digits in
// pairs; an odd last digit follows a switch to code set B and is encoded there.
std::optional<LinearSymbol> BuildCode128(const QString& data, int subtype);
