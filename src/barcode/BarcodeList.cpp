#include "barcode/BarcodeList.h"

#include "barcode/BarcodeType.h"
#include "platform/Controls.h"

#include <QComboBox>
#include <QListWidget>

void FillBarcodeList(QComboBox* list) { AddListItems(list, BarcodeTypeCaptions()); }
void FillBarcodeList(QListWidget* list) { AddListItems(list, BarcodeTypeCaptions()); }
