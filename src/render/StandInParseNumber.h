#pragma once
// STAND-IN until the shared helper routines land: ParseNumber over the locale seam.
// Delete this file (and its .cpp) when the real ParseNumber arrives.
#include <QString>

double ParseNumber(const QString& text);
