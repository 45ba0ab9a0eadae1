#include "model/FieldFormat.h"

bool IsKnownFieldFormat(int32_t format)
{
    return format == FieldStandard || format == FieldCurrency || format == FieldThousands ||
           IsFieldBarcodeFormat(format);
}

bool IsFieldBarcodeFormat(int32_t format)
{
    return format >= FieldBarcodeBase && format - FieldBarcodeBase < kSymbologyCount;
}

int16_t FieldBarcodeType(int32_t format)
{
    return IsFieldBarcodeFormat(format) ? static_cast<int16_t>(format - FieldBarcodeBase) : int16_t(-1);
}

int FieldBarcodeListIndex(int32_t format) { return BarcodeListIndex(FieldBarcodeType(format)); }
