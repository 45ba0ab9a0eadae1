#include "printing/BarcodeDataCheck.h"

#include "barcode/BarcodeEncoding.h"

bool BarcodeDataPrintable(int type, const QString& data)
{
    if (type < 0 || type > 13) return false;
    return BarcodeDataEncodable(type, data);
}
