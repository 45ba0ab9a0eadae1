#include "editing/BarcodePanel.h"

#include "platform/ToolIcons.h"
#include "barcode/BarcodeType.h"
#include "editing/DiscardTyping.h"
#include "editing/EditingHost.h"
#include "model/Globals.h"
#include "platform/AnsiText.h"
#include "platform/Controls.h"
#include "platform/DialogService.h"
#include "board/DesignBoard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace panelkit;

QString RefusedCharactersMessage(const QString& refused, const QString& symbology)
{
    return QStringLiteral("The following characters ") + refused + QStringLiteral(" are not allowed in the ") + symbology +
           QStringLiteral(" barcode format");
}

QString DataTooLongMessage(const QString& data)
{
    return QStringLiteral("The barcode ") + data + QStringLiteral(" is too long for this format");
}

BarcodePanel::BarcodePanel(QWidget* strip, const DesignNames& names)
    : PropertyPanel(strip, QStringLiteral("picBCode"), QStringLiteral("Barcode")), DesignNames(names)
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

void BarcodePanel::Connect(EditingHost& host, DesignBoard& board)
{
    if (Host) return;
    Host = &host;
    Board = &board;
    // The symbology list takes no typing: it is chosen from the open list.
    cboBCode->installEventFilter(new DiscardTyping(cboBCode, /*passEnter=*/true));
    connect(cboBCode, &QComboBox::currentIndexChanged, this, [this](int) { cboBCode_Click(); });
    connect(txtBCodeData, &QLineEdit::textChanged, this, [this](const QString&) { txtBCodeData_Change(); });
    OnGotFocus(txtBCodeData, [this] { txtBCodeData_GotFocus(); });
    OnKeyPress(txtBCodeData, [this](int16_t& key) { txtBCodeData_KeyPress(key); });
    OnLostFocus(txtBCodeData, [this] { txtBCodeData_LostFocus(); });
    connect(chkPriCharacter, &QCheckBox::stateChanged, this, [this](int) { chkPriCharacter_Click(); });
    connect(cmdBCode, &QPushButton::clicked, this, [this] { cmdBCode_Click(); });
}

QString BarcodePanel::CheckBarcodeChars(int16_t TypeIndex, const QString& Data)
{
    if (BarcodeTypeDraws(TypeIndex)) {
        AllowedChars = BarcodeAllowedCharacters(TypeIndex);
        const int longest = BarcodeMaxLength(TypeIndex);
        MaxDataLen = longest > 0 ? static_cast<int16_t>(longest) : int16_t(-1);
    }
    QString refused;
    for (const QChar c : Data)
        if (!AllowedChars.contains(c)) refused.append(c);
    return refused;
}

ObjectRecord* BarcodePanel::SelectedBarcode() const
{
    if (!Host || SelectedIndex < 0 || SelectedIndex > ObjectUpper()) return nullptr;
    ObjectRecord& o = Objects[static_cast<size_t>(SelectedIndex)];
    return o.Kind == KindBarcode ? &o : nullptr;
}

void BarcodePanel::cboBCode_Click() { TypeChosen(true); }

void BarcodePanel::PrepareType(int16_t TypeIndex)
{
    if (TypeIndex < 0 || TypeIndex >= cboBCode->count()) return;
    if (cboBCode->currentIndex() == TypeIndex) return;
    SetListIndex(cboBCode, TypeIndex, ChangeEvent::Silent);
    TypeChosen(false);
}

void BarcodePanel::TypeChosen(bool Apply)
{
    const QString data = txtBCodeData->text();
    if (data.isEmpty()) return;
    cmdBCode->setEnabled(false);
    const auto type = static_cast<int16_t>(cboBCode->currentIndex());
    // The data as typed: a space the data box's own check passes over is refused here.
    if (RefuseData(type, data, data)) return;
    cmdBCode->setEnabled(true);
    ObjectRecord* o = Apply ? SelectedBarcode() : nullptr;
    if (!o || type < 0) return;
    o->Style = type;
    gModified = true;
    // A postal code's size follows from its data: stored first, so that the pass lays the
    // hit label, the frame and the handles around the size the record holds.
    if (IsPostalBarcode(type)) {
        const BarcodeSizeMm size = PostalBarcodeSize(type, static_cast<int>(data.size()));
        o->Width = size.width;
        o->Height = size.height;
    }
    Board->RenderLabel(0, 0, false);
}

bool BarcodePanel::RefuseData(int16_t type, const QString& Checked, const QString& Data)
{
    const QString refused = CheckBarcodeChars(type, Checked);
    if (!refused.isEmpty()) {
        MsgBox(RefusedCharactersMessage(refused, cboBCode->currentText()), vbOKOnly);
        return true;
    }
    if (MaxDataLen > -1 && Data.size() > MaxDataLen) {
        MsgBox(DataTooLongMessage(Data), vbOKOnly);
        return true;
    }
    return false;
}

bool BarcodePanel::DataAccepted(const QString& Data)
{
    const int type = cboBCode->currentIndex();
    if (type < 0) return false;
    if (!CheckBarcodeChars(static_cast<int16_t>(type), TrimBlanks(Data)).isEmpty()) return false;
    return !(MaxDataLen > -1 && Data.size() > MaxDataLen);
}

void BarcodePanel::txtBCodeData_Change()
{
    const QString data = txtBCodeData->text();
    if (data.isEmpty()) return;
    cmdBCode->setEnabled(false);
    const int type = cboBCode->currentIndex();
    if (type < 0) return;
    // The characters without the blanks at both ends; the length with them.
    if (RefuseData(static_cast<int16_t>(type), TrimBlanks(data), data)) return;
    cmdBCode->setEnabled(true);
    // The data are stored when the box loses the focus: a keystroke changes the board only
    // when it changes the selected barcode's type.
    ObjectRecord* o = SelectedBarcode();
    if (o && o->Style != type) {
        o->Style = static_cast<int16_t>(type);
        Board->RenderLabel(0, 0, false);
    }
}

void BarcodePanel::txtBCodeData_GotFocus()
{
    if (!Host) return;
    TextEntryActive = true;
    TypedSinceFocus = false;
}

void BarcodePanel::txtBCodeData_KeyPress(int16_t& KeyAscii)
{
    if (!Host) return;
    if (KeyAscii != 0) gModified = true;
    TypedSinceFocus = true;
}

void BarcodePanel::txtBCodeData_LostFocus()
{
    if (!Host || !TypedSinceFocus) return;
    // Only a selected barcode takes the data, and only data its symbology accepts: refused
    // data keep the barcode's previous text.
    ObjectRecord* o = SelectedBarcode();
    if (!o || !DataAccepted(txtBCodeData->text())) return;
    o->setText(txtBCodeData->text());
    Board->RenderLabel(0, 0, false);
}

void BarcodePanel::chkPriCharacter_Click()
{
    ObjectRecord* o = SelectedBarcode();
    if (!o) return;
    o->Flag1 = chkPriCharacter->isChecked();
    Board->RenderLabel(0, 0, false);
    gModified = true;
}

void BarcodePanel::cmdBCode_Click()
{
    if (!Host) return;
    SelectedIndex = -1;
    ActiveTool = ToolBarcode;
    Host->SetMouseIcon(MakeToolCursor(ToolIcon::Barcode));
    ToolPointer = 99;
}
