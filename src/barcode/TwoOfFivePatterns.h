#pragma once
// Code 2 of 5 (Industrial: the information in the bars only) and Interleaved 2 of 5.
#include "barcode/WidthPattern.h"
#include <QString>
#include <optional>
#include <string>

// Code 2 of 5: the digit 0 to 9 (five bars, each followed by a narrow space), the start for
// -1 and the stop for -2; empty for any other key.
std::string GetCode2of5Pattern(int key);

// Interleaved 2 of 5: the key "-1" gives the start, "-2" the stop; one or two digits give
// the first digit's elements as bars interleaved with the last digit's as spaces.
std::string GetInterleavedPairPattern(const QString& pair);

// The symbols; nothing when the data are not all digits (or empty).
std::optional<LinearSymbol> BuildCode2of5(const QString& data);
// An odd number of digits gets a leading "0", so that every digit is carried as given.
std::optional<LinearSymbol> BuildInterleaved2of5(const QString& data);
