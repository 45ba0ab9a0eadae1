#include "printing/frmSerialNumber.h"

#include "barcode/BarcodeList.h"
#include "platform/modPublicFunctions.h"
#include "model/Globals.h"
#include "model/SerialGlobals.h"
#include "platform/Controls.h"
#include "platform/DialogService.h"
#include "platform/LocaleServices.h"
#include "platform/Rounding.h"
#include "barcode/BarcodeEncoding.h"
#include "render/TextTags.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <optional>

namespace {

// Sizes shown for a plain-text serial number, in millimetres.
constexpr double kPlainWidth = 25.0;
constexpr double kPlainHeight = 10.0;

// Twips to the dialog's pixels.
int Tw(int twips) { return twips / 15; }

QString SizeText(double mm, bool inches) { return inches ? FormatFixed(mm / 25.4, 3) : FormatGeneral(mm); }

// The typed number as a whole number, halves to even; nothing for empty or non-numeric text
// and for a value that does not fit.
std::optional<int32_t> Whole32(const QString& text)
{
    const std::optional<double> v = ToNumber(text.trimmed());
    int32_t out = 0;
    if (!v || !TryCLng(*v, out)) return std::nullopt;
    return out;
}

std::optional<int16_t> Whole16(const QString& text)
{
    const std::optional<double> v = ToNumber(text.trimmed());
    int16_t out = 0;
    if (!v || !TryCInt(*v, out)) return std::nullopt;
    return out;
}

}  // namespace

frmSerialNumber::frmSerialNumber(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmSerialNumber"));
    setWindowTitle(QStringLiteral("Serial Numbers"));
    setModal(true);
    setFixedSize(Tw(5400), Tw(4300));

    auto caption = [this](QWidget* parent, const QString& text, int left, int top, int width) {
        auto* l = new QLabel(text, parent);
        l->setGeometry(Tw(left), Tw(top), Tw(width), Tw(285));
        return l;
    };
    caption(this, QStringLiteral("Prefix"), 120, 120, 1800);
    txtSerPref = new QLineEdit(this);
    txtSerPref->setObjectName(QStringLiteral("txtSerPref"));
    txtSerPref->setGeometry(Tw(120), Tw(420), Tw(1800), Tw(330));
    caption(this, QStringLiteral("Incrementing Number"), 2100, 120, 2400);
    txtSerIncr = new QLineEdit(this);
    txtSerIncr->setObjectName(QStringLiteral("txtSerIncr"));
    txtSerIncr->setGeometry(Tw(2100), Tw(420), Tw(1800), Tw(330));
    caption(this, QStringLiteral("Incrementation"), 120, 900, 1500);
    cboInc = new QComboBox(this);
    cboInc->setObjectName(QStringLiteral("cboInc"));
    cboInc->setEditable(true);
    cboInc->setInsertPolicy(QComboBox::NoInsert);
    cboInc->setGeometry(Tw(1700), Tw(880), Tw(900), Tw(330));

    picBC = new QGroupBox(this);
    picBC->setObjectName(QStringLiteral("picBC"));
    picBC->setGeometry(Tw(120), Tw(1350), Tw(5160), Tw(2200));
    chkBCode = new QCheckBox(QStringLiteral("Print as Barcode"), picBC);
    chkBCode->setObjectName(QStringLiteral("chkBCode"));
    chkBCode->setGeometry(Tw(120), Tw(150), Tw(2000), Tw(330));
    cboBCode = new QComboBox(picBC);
    cboBCode->setObjectName(QStringLiteral("cboBCode"));
    cboBCode->setEditable(true);
    cboBCode->setInsertPolicy(QComboBox::NoInsert);
    cboBCode->setGeometry(Tw(2200), Tw(150), Tw(2800), Tw(330));
    const char* const sizeCaptions[2] = {"Barcode Width", "Barcode Height"};
    for (int i = 0; i < 2; ++i) {
        const int top = 650 + i * 450;
        Label3[i] = caption(picBC, QString::fromLatin1(sizeCaptions[i]), 120, top, 1700);
        Label3[i]->setObjectName(QStringLiteral("Label3_%1").arg(i));
        txtBCodeWid[i] = new QLineEdit(picBC);
        txtBCodeWid[i]->setObjectName(QStringLiteral("txtBCodeWid%1").arg(i));
        txtBCodeWid[i]->setGeometry(Tw(1900), Tw(top), Tw(1100), Tw(330));
        lblUnit[i] = caption(picBC, QStringLiteral("mm"), 3100, top, 500);
        lblUnit[i]->setObjectName(QStringLiteral("lblUnit%1").arg(i));
    }
    chkTxt = new QCheckBox(QStringLiteral("Print Serial Number on Barcode"), picBC);
    chkTxt->setObjectName(QStringLiteral("chkTxt"));
    chkTxt->setGeometry(Tw(120), Tw(1600), Tw(4000), Tw(330));
    chkTxt->setChecked(true);

    cmdCancel = new QPushButton(QStringLiteral("Can&cel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(Tw(120), Tw(3750), Tw(1200), Tw(400));
    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdSave->setGeometry(Tw(4080), Tw(3750), Tw(1200), Tw(400));
    // Neither button answers Enter or Escape.
    for (QPushButton* b : {cmdCancel, cmdSave}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    // Handlers.
    connect(chkBCode, &QCheckBox::stateChanged, this, [this](int) { chkBCode_Click(); });
    connect(chkTxt, &QCheckBox::stateChanged, this, [](int) { gModified = true; });
    connect(txtSerPref, &QLineEdit::textChanged, this, [](const QString&) { gModified = true; });
    for (QLineEdit* box : txtBCodeWid) {
        connect(box, &QLineEdit::textChanged, this, [](const QString&) { gModified = true; });
        OnKeyPress(box, [box](int16_t& key) { key = FilterKey(key, false, false, false, true, false, box); });
    }
    OnKeyPress(txtSerIncr, [this](int16_t& key) {
        key = FilterKey(key, false, false, false, true, false, txtSerIncr);
        gModified = true;
    });
    for (QComboBox* combo : {cboInc, cboBCode}) {
        connect(combo, &QComboBox::currentIndexChanged, this, [](int) { gModified = true; });
        OnGotFocus(combo, [this] { TypedSinceFocus = false; });
        OnKeyPress(combo, [this, combo](int16_t& key) {
            TypedSinceFocus = true;
            AutoCompleteCombo(combo, key);
        });
        OnLostFocus(combo, [this, combo] {
            if (TypedSinceFocus) SelectComboItem(combo);
        });
    }
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

bool frmSerialNumber::inches() const { return gRulerStep != 1.0; }

void frmSerialNumber::Form_Load()
{
    const bool wasModified = gModified;
    for (int i = 1; i <= 10; ++i) AddListItem(cboInc, QString::number(i));
    FillBarcodeList(cboBCode);
    SetListIndex(cboBCode, 0, ChangeEvent::Raise);
    SetText(txtSerIncr, QString::number(gSerialNumber), ChangeEvent::Raise);
    SetText(txtSerPref, gSerialPrefix, ChangeEvent::Raise);
    SetComboText(cboInc, QString::number(gSerialIncrement), ChangeEvent::Raise);
    const bool in = inches();
    if (gSerialBarcodeType == -1) {
        SetCheckValue(chkBCode, 0, ChangeEvent::Raise);
        cboBCode->setEnabled(false);
        // The plain-text sizes, in the unit shown, so that a save in inches keeps them.
        SetText(txtBCodeWid[0], SizeText(kPlainWidth, in), ChangeEvent::Raise);
        SetText(txtBCodeWid[1], SizeText(kPlainHeight, in), ChangeEvent::Raise);
    } else {
        SetCheckValue(chkBCode, 1, ChangeEvent::Raise);
        // A stored type the list does not have leaves it on its first entry.
        SetListIndex(cboBCode, gSerialBarcodeType, ChangeEvent::Raise);
        SetText(txtBCodeWid[0], SizeText(gSerialBarcodeWidth, in), ChangeEvent::Raise);
        SetText(txtBCodeWid[1], SizeText(gSerialBarcodeHeight, in), ChangeEvent::Raise);
    }
    SetCheckValue(chkTxt, gSerialPrintText ? 1 : 0, ChangeEvent::Raise);
    for (QLabel* l : lblUnit) l->setText(in ? QStringLiteral("in") : QStringLiteral("mm"));
    gModified = wasModified;
}

void frmSerialNumber::chkBCode_Click()
{
    const bool on = chkBCode->isChecked();
    cboBCode->setEnabled(on);
    for (QLineEdit* b : txtBCodeWid) b->setEnabled(on);
    chkTxt->setEnabled(on);
    for (QLabel* l : Label3) l->setEnabled(on);
    for (QLabel* l : lblUnit) l->setEnabled(on);
    gModified = true;
}

void frmSerialNumber::cmdSave_Click()
{
    const std::optional<int32_t> number = Whole32(txtSerIncr->text());
    const QString prefix = txtSerPref->text();
    const bool asBarcode = chkBCode->isChecked();
    const int type = asBarcode ? cboBCode->currentIndex() : -1;

    // A serial barcode the symbology cannot draw would print nothing on every label.
    if (type >= 0) {
        const QString data = SerialNumberText(prefix, number.value_or(gSerialNumber));
        if (!BarcodeDataEncodable(type, data)) {
            MsgBox(QStringLiteral("The serial number \"") + data + QStringLiteral("\" cannot be printed as a ") +
                       cboBCode->itemText(type) +
                       QStringLiteral(" barcode. Change the prefix, the number or the barcode type."),
                   vbExclamation);
            return;
        }
    }

    if (number) gSerialNumber = *number;
    gSerialPrefix = prefix;
    // The increment is one of the list's 1 to 10; anything else keeps the one before.
    if (const std::optional<int16_t> inc = Whole16(cboInc->currentText()); inc && *inc >= 1 && *inc <= 10)
        gSerialIncrement = *inc;
    gSerialPrintText = chkTxt->isChecked();
    if (!asBarcode) {
        gSerialBarcodeType = -1;
    } else {
        gSerialBarcodeType = static_cast<int16_t>(type);
        const double factor = inches() ? 25.4 : 1.0;
        gSerialBarcodeWidth = ParseNumber(txtBCodeWid[0]->text()) * factor;
        gSerialBarcodeHeight = ParseNumber(txtBCodeWid[1]->text()) * factor;
    }
    accept();
}

void frmSerialNumber::cmdCancel_Click() { reject(); }

void ShowSerialNumberDialog(QWidget* owner)
{
    auto* dialog = new frmSerialNumber(owner);
    dialog->Form_Load();
    dialog->exec();
    delete dialog;
}
