#pragma once
// UPC-A, UPC-E, EAN-13 and EAN-8: number sets, guards, check digits and the symbol layout.
#include "barcode/WidthPattern.h"
#include <QString>
#include <optional>
#include <string>

enum GuardKind : int16_t { GuardNormal = 0, GuardCentre = 1, GuardUpcEEnd = 2 };

// The digit's four widths in number set A (L), light module first, preceded by "0" when
// `leftHalf`; empty for a digit outside 0 to 9. Drawn without the "0", set A's widths are
// number set C (R), dark module first.
std::string GetEanSetAPattern(int digit, bool leftHalf);
// The same for number set B (G).
std::string GetEanSetBPattern(int digit, bool leftHalf);
// "111", "011111" or "0111111"; empty for another kind.
std::string GuardPattern(int kind);

// The check digit of the digits (0 to 9 each) for UPC-A (weights 3, 1, 3 ... from the first)
// or EAN-13 / EAN-8 (weights chosen so that the rightmost digit before the check weighs 3).
int UpcEanCheckDigit(const QString& digits);

// The UPC-A digits (number system, ten digits, check) that a UPC-E of eight digits stands for.
QString ExpandUpcE(const QString& eightDigits);

// A UPC or EAN symbol: its pieces, plus the digits printed outside the bars.
struct UpcEanSymbol : LinearSymbol {
    QString leftText;   // printed left of the start guard (EAN-13 first digit, UPC-E number system)
    QString rightText;  // printed right of the end guard (EAN-13 ">", UPC-E check digit)
};

// The symbol for type 0 to 3, or nothing when the data cannot be such a symbol:
// - UPC-A: 11 digits (the check digit is added) or 12 with the right check digit;
// - UPC-E: 6 digits (number system 0), 7 (number system 0 or 1, six digits) or 8 (with the
//   right check digit); the data carried are always the eight digits;
// - EAN-13: 12 digits (check added) or 13 with the right check digit;
// - EAN-8: 7 digits (check added) or 8 with the right check digit.
std::optional<UpcEanSymbol> BuildUpcEan(int type, const QString& data);
