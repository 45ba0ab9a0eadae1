#include "printing/BarcodeDataCheck.h"

#include "barcode/BarcodeEncoding.h"

bool BarcodeDataPrintable(int type, const QString& data)
{
    return BarcodeDataEncodable(type, data);   // false for a type that draws nothing
}
