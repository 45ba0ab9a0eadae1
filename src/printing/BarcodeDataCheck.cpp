#include "printing/BarcodeDataCheck.h"

#include "barcode/BarcodeEncoding.h"

QString SerialText(const QString& prefix, int32_t number) { return prefix + QString::number(number); }

bool BarcodeDataPrintable(int type, const QString& data)
{
    if (type < 0 || type > 13) return false;
    return BarcodeDataEncodable(type, data);
}
