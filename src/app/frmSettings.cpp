#include "app/frmSettings.h"

#include "app/ProgramSettingsFile.h"
#include "model/LabelLayout.h"
#include "model/ObjectRecord.h"
#include "model/ProgramSettings.h"
#include "printing/layouts/LabelLayoutFile.h"
#include "barcode/BarcodeList.h"
#include "platform/modPublicFunctions.h"
#include "app/modFont.h"
#include "platform/Controls.h"
#include "platform/LocaleServices.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QComboBox* EditableCombo(QWidget* parent, const QString& name)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr);   // the type-ahead does the completing
    return c;
}

// Chooses an entry (any entry index the list does not have chooses nothing).
void Choose(QComboBox* c, int index)
{
    if (index >= 0 && index < c->count()) c->setCurrentIndex(index);
    else {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
}

// The first entry whose number equals a value exactly.
void ChooseNumber(QComboBox* c, double value)
{
    for (int i = 0; i < c->count(); ++i) {
        const std::optional<double> v = ToNumber(c->itemText(i));
        if (v && *v == value) {
            c->setCurrentIndex(i);
            return;
        }
    }
    c->setCurrentIndex(-1);
    c->setEditText(QString());
}

// A size typed or chosen, above 0 and at most the largest font size, else the size kept.
double SizeOr(const QComboBox* c, double kept)
{
    const std::optional<double> v = ToNumber(c->currentText());
    return v && *v > 0 && *v <= kMaxFontSize ? *v : kept;
}

// The entry that the list's text names, or -1: an entry chosen from the list, or a text
// typed that equals one.
int ChosenIndex(const QComboBox* c)
{
    const int i = c->currentIndex();
    if (i >= 0 && c->itemText(i) == c->currentText()) return i;
    return c->findText(c->currentText().trimmed(), Qt::MatchFixedString);
}

}  // namespace

frmSettings::frmSettings(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmSettings"));
    setWindowTitle(QStringLiteral("Default Settings"));
    setModal(true);

    cboXOff = EditableCombo(this, QStringLiteral("cboXOff"));
    cboYOff = EditableCombo(this, QStringLiteral("cboYOff"));
    cboFont = EditableCombo(this, QStringLiteral("cboFont"));
    cboSize = EditableCombo(this, QStringLiteral("cboSize"));
    auto* group = new QGroupBox(QStringLiteral("Barcodes"), this);
    group->setObjectName(QStringLiteral("picBC"));
    picBC = group;
    cboBCNumeric = EditableCombo(group, QStringLiteral("cboBCNumeric"));
    cboBCAlpha = EditableCombo(group, QStringLiteral("cboBCAlpha"));
    cboBCSize = EditableCombo(group, QStringLiteral("cboBCSize"));
    cmdCancel = new QPushButton(QStringLiteral("Can&cel"), this);
    cmdSave = new QPushButton(QStringLiteral("&Save Defaults"), this);
    for (QPushButton* b : {cmdCancel, cmdSave}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });

    auto* top = new QFormLayout;
    top->addRow(QStringLiteral("Horizontal Printing Offset"), cboXOff);
    top->addRow(QStringLiteral("Vertical Printing Offset"), cboYOff);
    top->addRow(QStringLiteral("Font"), cboFont);
    top->addRow(QStringLiteral("Font Size"), cboSize);
    auto* bc = new QFormLayout(group);
    bc->addRow(QStringLiteral("Numeric Barcode"), cboBCNumeric);
    bc->addRow(QStringLiteral("Alphanumeric Barcode"), cboBCAlpha);
    bc->addRow(QStringLiteral("Barcode Font Size"), cboBCSize);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdCancel);
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addWidget(group);
    all->addLayout(buttons);
    setMinimumWidth(420);

    setTabOrder(cboXOff, cboYOff);
    setTabOrder(cboYOff, cboFont);
    setTabOrder(cboFont, cboSize);
    setTabOrder(cboSize, cboBCNumeric);
    setTabOrder(cboBCNumeric, cboBCAlpha);
    setTabOrder(cboBCAlpha, cboBCSize);
    setTabOrder(cboBCSize, cmdCancel);
    setTabOrder(cmdCancel, cmdSave);

    for (QComboBox* c : {cboFont, cboBCNumeric, cboBCAlpha, cboBCSize}) MakeTypeAhead(c);
}

void frmSettings::MakeTypeAhead(QComboBox* combo)
{
    OnGotFocus(combo, [this] { TypedSinceFocus = false; });
    OnKeyPress(combo, [this, combo](int16_t& keyAscii) {
        TypedSinceFocus = true;
        keyAscii = AutoCompleteCombo(combo, keyAscii);
    });
    OnLostFocus(combo, [this, combo] {
        if (TypedSinceFocus) SelectComboItem(combo);
    });
}

void frmSettings::Form_Load()
{
    FillBarcodeList(cboBCAlpha);
    FillBarcodeList(cboBCNumeric);
    Choose(cboBCAlpha, gSettings.DefAlphaBarcode);
    Choose(cboBCNumeric, gSettings.DefNumericBarcode);

    QStringList sizes;
    for (int i = 6; i <= 14; ++i) sizes << QString::number(i);
    for (int i = 16; i <= 48; i += 2) sizes << QString::number(i);
    cboSize->addItems(sizes);
    cboBCSize->addItems(sizes);
    ChooseNumber(cboSize, gSettings.DefFontSize);
    ChooseNumber(cboBCSize, gSettings.DefBarcodeFontSize);

    for (int i = -5; i <= 5; ++i) {
        cboXOff->addItem(QString::number(i));
        cboYOff->addItem(QString::number(i));
    }
    Choose(cboXOff, gSettings.PrintOffsetX + 5);
    Choose(cboYOff, gSettings.PrintOffsetY + 5);

    cboFont->clear();
    FillFontFamilyList(cboFont);
    Choose(cboFont, FontEntryFor(cboFont, gSettings.DefFontName));
}

void frmSettings::cmdSave_Click()
{
    // A list left without a chosen entry keeps the setting it had.
    if (const int i = ChosenIndex(cboBCAlpha); i >= 0) gSettings.DefAlphaBarcode = static_cast<int16_t>(i);
    if (const int i = ChosenIndex(cboBCNumeric); i >= 0) gSettings.DefNumericBarcode = static_cast<int16_t>(i);
    gSettings.DefBarcodeFontSize = SizeOr(cboBCSize, gSettings.DefBarcodeFontSize);
    const QString font = cboFont->currentText().trimmed();
    if (!font.isEmpty()) gSettings.DefFontName = font.left(50).leftJustified(50, QLatin1Char(' '));
    gSettings.DefFontSize = SizeOr(cboSize, gSettings.DefFontSize);
    if (const int i = ChosenIndex(cboXOff); i >= 0) gSettings.PrintOffsetX = static_cast<int16_t>(i - 5);
    if (const int i = ChosenIndex(cboYOff); i >= 0) gSettings.PrintOffsetY = static_cast<int16_t>(i - 5);
    accept();
}

void frmSettings::cmdCancel_Click() { reject(); }
