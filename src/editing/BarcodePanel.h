#pragma once
// The barcode panel picBCode: the symbology list, the data box, "Print Characters on
// Barcode" and the create button. The shared font lists are placed over it when it is in
// front.
#include "platform/PanelBuilder.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class BarcodePanel : public PropertyPanel {
    Q_OBJECT
public:
    explicit BarcodePanel(QWidget* strip);

    QComboBox* cboBCode = nullptr;
    QLineEdit* txtBCodeData = nullptr;
    QCheckBox* chkPriCharacter = nullptr;
    QPushButton* cmdBCode = nullptr;
};
