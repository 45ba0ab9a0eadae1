#pragma once
// The number the user typed, by the locale's rules.
#include <QString>

// 0 for empty or non-numeric text.
double ParseNumber(const QString& Value);
