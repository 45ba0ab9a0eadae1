#pragma once
// Codabar.
#include "barcode/WidthPattern.h"
#include <QString>
#include <optional>
#include <string>

// The character's seven widths followed by "1", the gap after it; "1" alone for a character
// without a row. "T", "N", "*" and "E" have the patterns of "A", "B", "C" and "D".
std::string GetCodabarPattern(const QString& character);

// The start/stop character (a capital of "ABCD") that a start/stop letter of the data
// ("a", "b", "c", "d", "t", "n", "*", "e") stands for; a null character for any other.
QChar CodabarStartStopFor(QChar letter);

// The symbol: start character, data characters, stop character, each with its gap.
// A start/stop letter as the first character of the data is the start character, as the
// last character the stop character; an end without one takes "A". Such a letter anywhere
// else, data of start/stop letters only, or a character outside the set are refused.
std::optional<LinearSymbol> BuildCodabar(const QString& data);
