#pragma once
// The Serial Number Setup dialog ("Serial Numbers"): edits the serial-number globals.
// A new dialog is made for every opening; it talks to the rest of the program only through
// the serial-number globals, gModified and (read only) gRulerStep.
#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmSerialNumber : public QDialog {
    Q_OBJECT
public:
    explicit frmSerialNumber(QWidget* owner = nullptr);

    void Form_Load();
    void chkBCode_Click();
    void cmdSave_Click();
    void cmdCancel_Click();

    QLineEdit* txtSerPref = nullptr;
    QLineEdit* txtSerIncr = nullptr;
    QComboBox* cboInc = nullptr;
    QGroupBox* picBC = nullptr;
    QCheckBox* chkBCode = nullptr;
    QComboBox* cboBCode = nullptr;
    std::array<QLineEdit*, 2> txtBCodeWid{};   // 0 width, 1 height, in the display unit
    std::array<QLabel*, 2> Label3{};           // "Barcode Width", "Barcode Height"
    std::array<QLabel*, 2> lblUnit{};          // "mm" or "in"
    QCheckBox* chkTxt = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdSave = nullptr;

    bool TypedSinceFocus = false;

private:
    bool inches() const;
};

// Opens the dialog modally over `owner` and discards it when it closes (File > "Serial
// Number Setup" and the print panel's "Serial Numbers").
void ShowSerialNumberDialog(QWidget* owner);
