#pragma once
// PostNet and Royal Mail CBC (four-state customer code): height-modulated bars.
#include <QString>
#include <optional>

// PostNet: "2" a tall bar, "1" a short bar; five bars for "0" to "9", empty for any other text.
QString GetPostNetPattern(const QString& character);
// The check digit: (10 - digit sum mod 10) mod 10.
int PostNetCheckDigit(const QString& digits);
// Every bar of the symbol: frame bar, the digits, the check digit, frame bar; nothing for
// data that are not all digits (or empty).
std::optional<QString> BuildPostNetBars(const QString& data);

// Royal Mail CBC bar states: "0" full bar, "1" descender, "2" ascender, "3" tracker.
// Four states for "0" to "9" and "A" to "Z", "2" for "(" (start), "0" for ")" (stop), and
// empty for any other text.
QString GetRoyalMailPattern(const QString& character);
// The check character of the data's characters "0"-"9" and "A"-"Z" (others add nothing).
QChar RoyalMailCheckCharacter(const QString& data);
// Every bar of the symbol: start, the characters, the check character, stop. A "(" as the
// first character and a ")" as the last are the start and stop bars themselves; either
// anywhere else, data without characters, or another character are refused.
std::optional<QString> BuildRoyalMailBars(const QString& data);
