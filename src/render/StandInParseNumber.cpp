// STAND-IN: see StandInParseNumber.h.
#include "render/StandInParseNumber.h"

#include "platform/LocaleServices.h"

double ParseNumber(const QString& text)
{
    if (text.isEmpty()) return 0;
    return ToNumber(text).value_or(0.0);
}
