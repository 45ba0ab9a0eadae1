#pragma once
// The barcode type lists of the barcode panel, Default Settings and Serial Number Setup.
class QComboBox;
class QListWidget;

// Appends the fourteen symbology names in barcode type order; does not clear the list, does
// not select anything and runs no handler.
void FillBarcodeList(QComboBox* list);
void FillBarcodeList(QListWidget* list);
