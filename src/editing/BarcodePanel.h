#pragma once
// The barcode panel picBCode: the symbology list, the data box, "Print Characters on
// Barcode" and the create button. It prepares a new barcode (the board creates it from what
// the panel shows) and edits the selected one. Every change of symbology or data is checked
// against the symbology's characters and length; a refusal is reported and keeps the create
// button greyed. The shared font lists are placed over the panel when it is in front.
#include "model/DesignNames.h"
#include "platform/PanelBuilder.h"

#include <cstdint>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class EditingHost;
class DesignBoard;

class BarcodePanel : public PropertyPanel, public DesignNames {
    Q_OBJECT
public:
    BarcodePanel(QWidget* strip, const DesignNames& names);
    // Connects the handlers (once, when the window's controls and the board exist).
    void Connect(EditingHost& host, DesignBoard& board);

    // The characters of Data that the symbology TypeIndex refuses, in data order, as often as
    // they occur; empty when all are allowed. Sets AllowedChars and MaxDataLen to the
    // symbology's row; an index outside the table leaves both as they were.
    QString CheckBarcodeChars(int16_t TypeIndex, const QString& Data);
    QString AllowedChars;     // the characters of the row last looked up
    int16_t MaxDataLen = 0;   // its longest data, -1 for no limit

    // The symbology for a new barcode (the palette's barcode button): chosen in the list and
    // checked against the data box, writing nothing into the selection.
    void PrepareType(int16_t TypeIndex);

    void cboBCode_Click();
    void txtBCodeData_Change();
    void txtBCodeData_GotFocus();
    void txtBCodeData_KeyPress(int16_t& KeyAscii);
    void txtBCodeData_LostFocus();
    void chkPriCharacter_Click();
    void cmdBCode_Click();

    QComboBox* cboBCode = nullptr;
    QLineEdit* txtBCodeData = nullptr;
    QCheckBox* chkPriCharacter = nullptr;
    QPushButton* cmdBCode = nullptr;

private:
    // The single selection when it is a barcode, else null.
    struct ObjectRecord* SelectedBarcode() const;
    // The checks of a symbology choice; with Apply the selected barcode takes it.
    void TypeChosen(bool Apply);
    // Whether Data passes the data box's checks for the chosen symbology (no message).
    bool DataAccepted(const QString& Data);
    // Tells the user why Data is refused, when it is: characters of Checked the symbology
    // `type` does not encode, or more characters than it holds. True when it is refused.
    bool RefuseData(int16_t type, const QString& Checked, const QString& Data);
    EditingHost* Host = nullptr;
    DesignBoard* Board = nullptr;
};

// The two refusals of the barcode panel.
QString RefusedCharactersMessage(const QString& refused, const QString& symbology);
QString DataTooLongMessage(const QString& data);
