#include "editing/BarcodePanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace panelkit;

BarcodePanel::BarcodePanel(QWidget* strip) : PropertyPanel(strip, QStringLiteral("picBCode"), QStringLiteral("Barcode"))
{
    Caption(this, QStringLiteral("Barcode Type"), 150, kRow1, 1300);
    cboBCode = Make<QComboBox>(this, QStringLiteral("cboBCode"));
    Place(cboBCode, 1450, kRow1, 2400, kRowHeight);
    Caption(this, QStringLiteral("Barcode Data"), 150, kRow2, 1300);
    txtBCodeData = Make<QLineEdit>(this, QStringLiteral("txtBCodeData"));
    Place(txtBCodeData, 1450, kRow2, 3900, kRowHeight);
    chkPriCharacter = Make<QCheckBox>(this, QStringLiteral("chkPriCharacter"), QStringLiteral("Print Characters on Barcode"));
    Place(chkPriCharacter, 4000, kRow1, 3150, kRowHeight);
    cmdBCode = Make<QPushButton>(this, QStringLiteral("cmdBCode"), QStringLiteral("Create Barcode"));
    cmdBCode->setToolTip(QStringLiteral("Draw the barcode on the label"));
    cmdBCode->setEnabled(false);
    Place(cmdBCode, 5450, kRow2, 1700, kRowHeight);
}
