#include "printing/BarcodeDataCheck.h"

#if __has_include("barcode/BarcodeEncoding.h")
#include "barcode/BarcodeEncoding.h"
#define PELMORA_HAS_BARCODES 1
#endif

QString SerialText(const QString& prefix, int32_t number) { return prefix + QString::number(number); }

bool BarcodeDataPrintable(int type, const QString& data)
{
    if (type < 0 || type > 13) return false;
#ifdef PELMORA_HAS_BARCODES
    return BarcodeDataEncodable(type, data);
#else
    // Without the symbologies built in, only blank data are known to be refused.
    return !data.trimmed().isEmpty();
#endif
}
