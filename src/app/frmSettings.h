#pragma once
// The Default Settings dialog: default barcode types, barcode character size, default
// font and size, and the printing offsets of gSettings. "&Save Defaults" copies the values
// into gSettings in memory; the settings file is written when the program ends.
#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

class frmSettings : public QDialog {
    Q_OBJECT
public:
    explicit frmSettings(QWidget* owner);
    void Form_Load();
    void cmdSave_Click();
    void cmdCancel_Click();

    QComboBox* cboXOff = nullptr;
    QComboBox* cboYOff = nullptr;
    QComboBox* cboFont = nullptr;
    QComboBox* cboSize = nullptr;
    QWidget* picBC = nullptr;
    QComboBox* cboBCNumeric = nullptr;
    QComboBox* cboBCAlpha = nullptr;
    QComboBox* cboBCSize = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdSave = nullptr;
    bool TypedSinceFocus = false;

private:
    void MakeTypeAhead(QComboBox* combo);
};
