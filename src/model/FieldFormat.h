#pragma once
// How a data field prints its value: the Extra field of kind 20. Formats 100 + t print the
// value as a barcode of type t, for every code t of the barcode table (100 to 115); the
// codes that draw nothing ("Bookland + 2", "Bookland + 5") are barcode formats like the
// others and print nothing.
#include "barcode/BarcodeType.h"

#include <cstdint>

enum FieldFormat : int32_t {
    FieldStandard = 0,
    FieldCurrency = 1,
    FieldThousands = 2,
    FieldBarcodeBase = 100,   // 100 + barcode type
};

// The formats a data field may hold: 0, 1, 2 and 100 to 115.
bool IsKnownFieldFormat(int32_t format);

// Whether a format prints the value as a barcode (100 to 115).
bool IsFieldBarcodeFormat(int32_t format);
// The barcode type of a barcode format, or -1 for any other format.
int16_t FieldBarcodeType(int32_t format);
// The entry of the field barcode menu (and of the barcode lists) that stands for a format,
// or -1 when none does: a plain format, or a barcode type that draws nothing.
int FieldBarcodeListIndex(int32_t format);
