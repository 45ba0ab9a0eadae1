#include "platform/Locales.h"

#include "platform/LocaleServices.h"

QString GetLocaleValue(int32_t LCType) { return LocaleInfo(LCType); }
