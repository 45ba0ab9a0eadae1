#include "platform/ParseNumber.h"

#include "platform/LocaleServices.h"

double ParseNumber(const QString& Value)
{
    if (Value.isEmpty()) return 0;
    return ToNumber(Value).value_or(0.0);
}
