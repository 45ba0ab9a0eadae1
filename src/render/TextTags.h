#pragma once
// The print tags of text objects and the output formats of data fields.
//   "[#SRNO]"        the serial number (prefix and number)
//   "[#DT" n "]"     today's date plus n days, in the locale's short date format
#include "model/FieldFormat.h"

#include <QString>
#include <QStringList>
#include <cstdint>

inline constexpr const char* kSerialTag = "[#SRNO]";
inline constexpr const char* kDateTagStart = "[#DT";

// The lines of an object's text: cut at every CR LF, each trimmed of blanks. A text that
// ends with CR LF has an empty last line.
QStringList SplitTextLines(const QString& text);

// The serial number as printed: the prefix followed by the number's decimal digits.
QString SerialNumberText(const QString& prefix, int32_t number);

// Replaces every date tag of the line by today's date plus its day offset. A "[#DT"
// without a "]" after it stays as typed and the scan moves on.
QString ExpandDateTags(const QString& line);

// A data field's value as printed for the formats 0, 1 and 2 (the barcode formats are
// drawn, not formatted); any other format prints nothing (empty).
QString FormatFieldValue(const QString& value, int32_t format);

// The board's mark after a data field's caption: "S", "$", "#", "B", or empty.
QString FieldFormatMark(int32_t format);
