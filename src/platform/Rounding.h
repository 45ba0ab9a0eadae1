#pragma once
// Whole-number rounding and checked integer conversions with the run time's rules:
// halves go to the even neighbour, and a value that does not fit is a failed step
// that leaves the target as it was.
#include <cstdint>

double RoundHalfEven(double value);

// Each returns false, and leaves `out` unchanged, when the rounded value does not fit
// (or is not a finite number).
bool TryCInt(double value, int16_t& out);   // 16-bit
bool TryCLng(double value, int32_t& out);   // 32-bit

// Narrowing that saturates instead of failing, for values that are already range-checked
// by the caller's logic but come through a wider type.
int16_t ClampToInt16(long long value);
int32_t ClampToInt32(long long value);
