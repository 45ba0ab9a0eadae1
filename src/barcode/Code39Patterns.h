#pragma once
// Code 39 and its full-ASCII form, Code 39 Extended.
#include "barcode/WidthPattern.h"
#include <QString>
#include <optional>
#include <string>

// The nine widths of one Code 39 character ("0"-"9", "A"-"Z", "-", ".", space, "$", "/",
// "+", "%" and the start/stop "*"); empty for any other text.
std::string GetCode39Pattern(const QString& character);

// The Code 39 characters that stand for one character 32 to 126 in full ASCII ("a" is
// "+A", "*" is "/J" ...); empty for any other text.
QString Code39FullAsciiText(const QString& character);

// Full ASCII: the width strings of the one or two Code 39 characters that stand for the
// character, each followed by "1", the one-module gap; empty for any other text.
std::string GetCode39ExtPattern(const QString& character);

// Code 39: "*", the data characters and "*", one module apart. The asterisk is the
// start/stop pattern and is refused inside the data, as is any character outside the set.
std::optional<LinearSymbol> BuildCode39(const QString& data);
// Code 39 Extended: the Code 39 symbol of the full-ASCII translation of any text of
// characters 32 to 126.
std::optional<LinearSymbol> BuildCode39Extended(const QString& data);
