#pragma once
// Whole-number rounding and checked integer conversions with the run time's rules:
// halves go to the even neighbour, and a value that does not fit is a failed step
// that leaves the target as it was.
#include <algorithm>
#include <cmath>
#include <cstdint>

double RoundHalfEven(double value);

// Each returns false, and leaves `out` unchanged, when the rounded value does not fit
// (or is not a finite number).
bool TryCInt(double value, int16_t& out);   // 16-bit
bool TryCLng(double value, int32_t& out);   // 32-bit

// The whole part of `value` (its digits before the decimal point) when it fits 32 bits, else
// `fallback` (also for a value that is no number).
int32_t WholePartOr(double value, int32_t fallback);

// Narrowing that saturates instead of failing, for values that are already range-checked
// by the caller's logic but come through a wider type.
int16_t ClampToInt16(long long value);
int32_t ClampToInt32(long long value);

// A coordinate in device pixels as a whole pixel: rounded half to even and kept inside
// int range (a value that is no number gives 0). The same result as RoundHalfEven, without
// its rounding-mode calls, which cost more than the rest of drawing a barcode bar.
inline int RoundToDevicePixel(double v)
{
    if (!std::isfinite(v))
        return 0;
    constexpr double lim = 1.0e9;
    v = std::clamp(v, -lim, lim);
    long long r = static_cast<long long>(v);   // towards zero
    if (double(r) > v)
        --r;                                    // now the floor
    const double frac = v - double(r);          // exact for |v| <= 1e9
    if (frac > 0.5 || (frac == 0.5 && (r & 1) != 0))
        ++r;
    return int(r);
}
