#include "platform/Rounding.h"

#include <cfenv>
#include <cmath>
#include <limits>

double RoundHalfEven(double value)
{
    // nearbyint follows the current rounding mode, which is round-to-nearest-even by default;
    // pin it so that a library that changed the mode cannot change our results.
    const int saved = std::fegetround();
    if (saved != FE_TONEAREST) std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(value);
    if (saved != FE_TONEAREST) std::fesetround(saved);
    return r;
}

namespace {
template <typename T>
bool tryConvert(double value, T& out)
{
    if (!std::isfinite(value)) return false;
    const double r = RoundHalfEven(value);
    if (r < static_cast<double>(std::numeric_limits<T>::min()) ||
        r > static_cast<double>(std::numeric_limits<T>::max()))
        return false;
    out = static_cast<T>(r);
    return true;
}
} // namespace

bool TryCInt(double value, int16_t& out) { return tryConvert(value, out); }
bool TryCLng(double value, int32_t& out) { return tryConvert(value, out); }

int32_t WholePartOr(double value, int32_t fallback)
{
    if (!std::isfinite(value)) return fallback;
    const double whole = std::trunc(value);
    if (whole < static_cast<double>(std::numeric_limits<int32_t>::min()) ||
        whole > static_cast<double>(std::numeric_limits<int32_t>::max()))
        return fallback;
    return static_cast<int32_t>(whole);
}

int16_t ClampToInt16(long long value)
{
    if (value < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
    if (value > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
    return static_cast<int16_t>(value);
}

int32_t ClampToInt32(long long value)
{
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value);
}
