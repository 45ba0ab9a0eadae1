// The Serial Number Setup dialog, driven through its controls.
#include "model/Globals.h"
#include "model/SerialGlobals.h"
#include "platform/LocaleServices.h"
#include "printing/frmSerialNumber.h"
#include "support/ScriptedDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// "1.378" in the locale's own form.
QString Local(QString text)
{
    text.replace(QLatin1Char('.'), DecimalSeparator());
    return text;
}

class SerialDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSerialSettings();
        gRulerStep = 1.0;
        gModified = false;
    }
    void TearDown() override
    {
        ResetSerialSettings();
        gRulerStep = 1.0;
    }
    std::unique_ptr<frmSerialNumber> open()
    {
        auto d = std::make_unique<frmSerialNumber>();
        d->Form_Load();
        return d;
    }
};

TEST_F(SerialDialog, OpensWithTheDefaultsInMillimetresAndInches)
{
    for (const bool modified : {false, true}) {
        gModified = modified;
        auto d = open();
        EXPECT_EQ(d->txtSerPref->text(), QString());
        EXPECT_EQ(d->txtSerIncr->text(), QStringLiteral("1001"));
        EXPECT_EQ(d->cboInc->currentText(), QStringLiteral("1"));
        EXPECT_EQ(d->cboInc->count(), 10);
        EXPECT_TRUE(d->chkBCode->isChecked());
        EXPECT_EQ(d->cboBCode->currentText(), QStringLiteral("Code 128-A"));
        EXPECT_TRUE(d->cboBCode->isEnabled());
        EXPECT_EQ(d->txtBCodeWid[0]->text(), QStringLiteral("35"));
        EXPECT_EQ(d->txtBCodeWid[1]->text(), QStringLiteral("15"));
        EXPECT_EQ(d->lblUnit[0]->text(), QStringLiteral("mm"));
        EXPECT_TRUE(d->chkTxt->isChecked());
        EXPECT_EQ(gModified, modified) << "opening alone never changes the modified flag";
    }

    gRulerStep = 2.54;
    auto d = open();
    EXPECT_EQ(d->txtBCodeWid[0]->text(), Local(QStringLiteral("1.378")));
    EXPECT_EQ(d->txtBCodeWid[1]->text(), Local(QStringLiteral("0.591")));
    EXPECT_EQ(d->lblUnit[1]->text(), QStringLiteral("in"));
    d->cmdSave->click();
    EXPECT_NEAR(gSerialBarcodeWidth, 1.378 * 25.4, 1e-9);
    EXPECT_NEAR(gSerialBarcodeHeight, 0.591 * 25.4, 1e-9);
    EXPECT_EQ(d->result(), QDialog::Accepted);
}

TEST_F(SerialDialog, PlainTextSizesAreShownInTheChosenUnit)
{
    // In inches a plain-text serial number shows 25 by 10 mm in inches, so that ticking
    // "Print as Barcode" and saving gives a 25 by 10 mm barcode, not 635 by 254.
    gSerialBarcodeType = -1;
    gRulerStep = 2.54;
    auto d = open();
    EXPECT_FALSE(d->chkBCode->isChecked());
    EXPECT_FALSE(d->cboBCode->isEnabled());
    EXPECT_TRUE(d->txtBCodeWid[0]->isEnabled());
    EXPECT_EQ(d->cboBCode->currentIndex(), 0);
    EXPECT_EQ(d->txtBCodeWid[0]->text(), Local(QStringLiteral("0.984")));
    EXPECT_EQ(d->txtBCodeWid[1]->text(), Local(QStringLiteral("0.394")));
    d->chkBCode->setChecked(true);
    d->cboBCode->setCurrentIndex(9);   // Code 39 takes "1001"
    d->cmdSave->click();
    EXPECT_EQ(gSerialBarcodeType, 9);
    EXPECT_NEAR(gSerialBarcodeWidth, 25.0, 0.02);
    EXPECT_NEAR(gSerialBarcodeHeight, 10.0, 0.02);

    gRulerStep = 1.0;
    gSerialBarcodeType = -1;
    d = open();
    EXPECT_EQ(d->txtBCodeWid[0]->text(), QStringLiteral("25"));
    EXPECT_EQ(d->txtBCodeWid[1]->text(), QStringLiteral("10"));
}

TEST_F(SerialDialog, NumberAndIncrementRoundHalvesToEven)
{
    struct Case {
        const char* number;
        const char* increment;
        int32_t expectNumber;
        int16_t expectIncrement;
    };
    const Case cases[] = {
        {"12.5", "2.5", 12, 2},
        {"13.5", "3.5", 14, 4},
        {"", "", 1001, 1},               // empty boxes keep what was set
        {"abc", "x", 1001, 1},
        {"99999999999", "11", 1001, 1},  // beyond 32 bits; an increment outside 1 to 10
        {"-7", "0", -7, 1},
        {"2147483647", "10", 2147483647, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        ResetSerialSettings();
        auto d = open();
        d->txtSerIncr->setText(Local(QString::fromLatin1(c.number)));
        d->cboInc->setEditText(Local(QString::fromLatin1(c.increment)));
        d->cmdSave->click();
        EXPECT_EQ(gSerialNumber, c.expectNumber);
        EXPECT_EQ(gSerialIncrement, c.expectIncrement);
    }
}

TEST_F(SerialDialog, SaveStoresEveryFieldAndClearingTheBarcodeKeepsItsSize)
{
    auto d = open();
    d->txtSerPref->setText(QStringLiteral(" AB "));
    d->chkTxt->setChecked(false);
    d->chkBCode->setChecked(false);
    EXPECT_FALSE(d->cboBCode->isEnabled());
    EXPECT_FALSE(d->txtBCodeWid[1]->isEnabled());
    EXPECT_FALSE(d->Label3[0]->isEnabled());
    EXPECT_FALSE(d->lblUnit[1]->isEnabled());
    EXPECT_FALSE(d->chkTxt->isEnabled());
    d->txtBCodeWid[0]->setText(QStringLiteral("99"));
    d->cmdSave->click();
    EXPECT_EQ(gSerialPrefix, QStringLiteral(" AB "));
    EXPECT_EQ(gSerialBarcodeType, -1);
    EXPECT_EQ(gSerialBarcodeWidth, 35.0);
    EXPECT_EQ(gSerialBarcodeHeight, 15.0);
    EXPECT_FALSE(gSerialPrintText);
    EXPECT_TRUE(gModified);
}

TEST_F(SerialDialog, CancelStoresNothing)
{
    const SerialSettings before = CurrentSerialSettings();
    auto d = open();
    d->cmdCancel->click();
    EXPECT_EQ(CurrentSerialSettings(), before);
    EXPECT_FALSE(gModified);
    EXPECT_EQ(d->result(), QDialog::Rejected);

    // Typing and then cancelling stores nothing but leaves the design marked modified.
    d = open();
    d->txtSerPref->setText(QStringLiteral("X"));
    d->close();
    EXPECT_EQ(CurrentSerialSettings(), before);
    EXPECT_TRUE(gModified);
}

TEST_F(SerialDialog, NumberBoxTakesDigitsOnlyAndEveryKeyMarksModified)
{
    auto d = open();
    d->txtSerIncr->clear();
    gModified = false;
    QTest::keyClicks(d->txtSerIncr, QStringLiteral("1a2"));
    EXPECT_EQ(d->txtSerIncr->text(), QStringLiteral("12"));
    gModified = false;
    QTest::keyClick(d->txtSerIncr, Qt::Key_Q);
    EXPECT_TRUE(gModified);
    QTest::keyClicks(d->txtBCodeWid[0], QStringLiteral("x"));
    EXPECT_EQ(d->txtBCodeWid[0]->text(), QStringLiteral("35"));
}

TEST_F(SerialDialog, RefusesASerialBarcodeItsTypeCannotEncode)
{
    ScopedScriptedDialogs dialogs;
    const SerialSettings before = CurrentSerialSettings();
    auto d = open();
    d->txtSerPref->setText(QStringLiteral("AB-"));
    d->cboBCode->setCurrentIndex(3);   // EAN-8 takes digits only
    d->cmdSave->click();
    ASSERT_EQ(dialogs->messages().size(), 1);
    EXPECT_TRUE(dialogs->messages()[0].contains(QStringLiteral("AB-1001")));
    EXPECT_TRUE(dialogs->messages()[0].contains(QStringLiteral("EAN-8")));
    EXPECT_EQ(CurrentSerialSettings(), before);
    EXPECT_NE(d->result(), QDialog::Accepted);
    d->cboBCode->setCurrentIndex(7);   // Code 128-B takes it
    d->cmdSave->click();
    EXPECT_EQ(gSerialPrefix, QStringLiteral("AB-"));
    EXPECT_EQ(gSerialBarcodeType, 7);
}

}  // namespace
