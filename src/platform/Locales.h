#pragma once
// The user locale's settings, read by Windows locale information code.
#include <QString>
#include <cstdint>

// 14 the decimal separator, 15 the thousands separator, 20 the currency symbol, 31 the short
// date format; any other code gives the empty text. Read anew at every call.
QString GetLocaleValue(int32_t LCType);

inline constexpr int32_t LOCALE_SDECIMAL = 14;
inline constexpr int32_t LOCALE_STHOUSAND = 15;
