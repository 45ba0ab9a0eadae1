// The barcode panel: the characters and lengths of every symbology with the exact messages,
// the create button's state, the sizes a type change gives, and what the data box commits.
#include "editing/BarcodePanel.h"
#include "editing/PanelFixture.h"
#include "platform/Controls.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

const char* const kNames[14] = {"UPC-A", "UPC-E", "EAN-13", "EAN-8", "Code 2 of 5", "Interleaved 2 of 5", "Code 128-A",
                                "Code 128-B", "Code 128-C", "Code 39", "Code 39 Extended", "Codabar", "PostNet",
                                "Royal Mail CBC"};

class BarcodePanelTest : public PanelTest {
protected:
    BarcodePanel& panel() { return *form->PanelBarcode; }
    void ChooseType(int type) { SetListIndex(form->PanelBarcode->cboBCode, type, ChangeEvent::Raise); }
    void Type(const QString& data) { SetText(form->PanelBarcode->txtBCodeData, data, ChangeEvent::Raise); }
    // Starts from a known state: nothing in the box, no type, the button greyed.
    void Reset()
    {
        SetText(form->PanelBarcode->txtBCodeData, QString(), ChangeEvent::Silent);
        SetListIndex(form->PanelBarcode->cboBCode, -1, ChangeEvent::Silent);
        form->PanelBarcode->cmdBCode->setEnabled(false);
        dialogs->shown.clear();
    }
};

}  // namespace

TEST_F(BarcodePanelTest, EverySymbologyRefusesWhatItCannotEncodeWithTheExactMessages)
{
    struct Case {
        int type;
        const char* data;
        const char* refused;   // null: accepted as to characters
        bool tooLong;
    };
    const Case cases[] = {
        {0, "12a4a", "aa", false},           {0, "123456789012", nullptr, false}, {0, "1234567890123", nullptr, true},
        {0, "1x2x3x", "xxx", false},         {1, "1234567x", "x", false},         {1, "12345678", nullptr, false},
        {1, "123456789", nullptr, true},     {2, "12345678901234", nullptr, true}, {2, "1234567890123", nullptr, false},
        {2, "123456789012", nullptr, false}, {3, "123456789", nullptr, true},     {3, "1234567A", "A", false},
        {4, "12-3", "-", false},             {4, "1234567890123456789", nullptr, false},
        {5, "1 2", " ", false},              {6, "AB,c", ",c", false},            {6, "AB \"#_", nullptr, false},
        {7, "ab,c~", ",", false},            {7, "ab c~{\"", nullptr, false},     {8, "12A", "A", false},
        {9, "AB*c", "c", false},             {9, "A-.*$/+% 9", nullptr, false},   {10, "a,\"b", nullptr, false},
        {11, "A12", "A", false},             {11, "a12b", nullptr, false},        {11, "0-$:/.+abcdtn*e", nullptr, false},
        {12, "12345-", "-", false},          {12, "1234567890123", nullptr, false}, {13, "ab(C)", "ab", false},
        {13, "AB12()XYZ0123456789", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(kNames[c.type]) + " " + c.data);
        Reset();
        ChooseType(c.type);
        EXPECT_TRUE(dialogs->shown.empty()) << "an empty box checks nothing";
        Type(QString::fromLatin1(c.data));
        if (c.refused) {
            ASSERT_EQ(dialogs->messages().size(), 1);
            EXPECT_EQ(dialogs->messages()[0], QStringLiteral("The following characters %1 are not allowed in the %2 barcode format")
                                                  .arg(QString::fromLatin1(c.refused), QString::fromLatin1(kNames[c.type])));
            EXPECT_EQ(dialogs->shown[0].style, vbOKOnly);
        } else if (c.tooLong) {
            ASSERT_EQ(dialogs->messages().size(), 1);
            EXPECT_EQ(dialogs->messages()[0],
                      QStringLiteral("The barcode %1 is too long for this format").arg(QString::fromLatin1(c.data)));
        } else {
            EXPECT_TRUE(dialogs->messages().isEmpty());
        }
        EXPECT_EQ(form->PanelBarcode->cmdBCode->isEnabled(), !c.refused && !c.tooLong);
        // The refused text stays in the box.
        EXPECT_EQ(form->PanelBarcode->txtBCodeData->text(), QString::fromLatin1(c.data));
    }
}

TEST_F(BarcodePanelTest, CheckBarcodeCharsKeepsTheRowOfTheLastKnownSymbology)
{
    EXPECT_EQ(panel().CheckBarcodeChars(0, QStringLiteral("1a2b")), QStringLiteral("ab"));
    EXPECT_EQ(panel().MaxDataLen, 12);
    EXPECT_EQ(panel().AllowedChars, QStringLiteral("0123456789"));
    // An index outside the table checks against the row looked up before.
    EXPECT_EQ(panel().CheckBarcodeChars(14, QStringLiteral("9z")), QStringLiteral("z"));
    EXPECT_EQ(panel().CheckBarcodeChars(-1, QStringLiteral("9z")), QStringLiteral("z"));
    EXPECT_EQ(panel().MaxDataLen, 12);
    // Code 128-A is every character from the space to the underscore but the comma.
    panel().CheckBarcodeChars(6, {});
    for (int code = 32; code <= 126; ++code)
        EXPECT_EQ(panel().AllowedChars.contains(QChar(code)), code <= 95 && code != ',') << code;
    panel().CheckBarcodeChars(7, {});
    for (int code = 32; code <= 126; ++code) EXPECT_EQ(panel().AllowedChars.contains(QChar(code)), code != ',') << code;
    panel().CheckBarcodeChars(10, {});
    for (int code = 32; code <= 126; ++code) EXPECT_TRUE(panel().AllowedChars.contains(QChar(code))) << code;
}

TEST_F(BarcodePanelTest, TypingTrimsTheCharacterCheckButNotTheLengthAndAnEmptyBoxKeepsTheButton)
{
    ChooseType(0);
    Type(QStringLiteral("123 "));
    EXPECT_TRUE(dialogs->messages().isEmpty());
    EXPECT_TRUE(form->PanelBarcode->cmdBCode->isEnabled());
    // The same data when a symbology is chosen again: the space is refused.
    ChooseType(2);
    ChooseType(0);
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().back(), QStringLiteral("The following characters   are not allowed in the UPC-A barcode format"));
    EXPECT_FALSE(form->PanelBarcode->cmdBCode->isEnabled());
    // Twelve digits and a space are too long while typing, reported with the space.
    dialogs->shown.clear();
    Type(QStringLiteral("123456789012 "));
    ASSERT_EQ(dialogs->messages().size(), 1);
    EXPECT_EQ(dialogs->messages()[0], QStringLiteral("The barcode 123456789012  is too long for this format"));

    // Emptying the box keeps the button as it was, greyed or offered.
    Type(QString());
    EXPECT_FALSE(form->PanelBarcode->cmdBCode->isEnabled());
    Type(QStringLiteral("42"));
    EXPECT_TRUE(form->PanelBarcode->cmdBCode->isEnabled());
    dialogs->shown.clear();
    Type(QString());
    EXPECT_TRUE(form->PanelBarcode->cmdBCode->isEnabled());
    EXPECT_TRUE(dialogs->shown.empty());
    // Without a symbology nothing is checked and the button is greyed.
    SetListIndex(form->PanelBarcode->cboBCode, -1, ChangeEvent::Silent);
    Type(QStringLiteral("abc"));
    EXPECT_TRUE(dialogs->shown.empty());
    EXPECT_FALSE(form->PanelBarcode->cmdBCode->isEnabled());
}

TEST_F(BarcodePanelTest, ATypeChangeResizesPostalBarcodesAndMarksOnlyAChangedBarcode)
{
    const int k = Add(KindBarcode, QStringLiteral("12345"), 0);
    Select(k);
    SetText(form->PanelBarcode->txtBCodeData, QStringLiteral("12345"), ChangeEvent::Silent);
    SetListIndex(form->PanelBarcode->cboBCode, 0, ChangeEvent::Silent);
    gModified = false;
    ChooseType(12);
    EXPECT_EQ(Obj(k).Style, 12);
    EXPECT_NEAR(Obj(k).Width, 36.7284, 1e-9);
    EXPECT_NEAR(Obj(k).Height, 3.175, 1e-12);
    EXPECT_NEAR(form->Board->shpBox->Width(), 36.7284, 1e-4);
    EXPECT_NEAR(form->Board->shpBox->Height(), 3.175, 1e-4);
    EXPECT_TRUE(gModified);

    SetText(form->PanelBarcode->txtBCodeData, QStringLiteral("ABC123"), ChangeEvent::Silent);
    ChooseType(13);
    EXPECT_NEAR(Obj(k).Width, 32.45, 1e-9);
    EXPECT_DOUBLE_EQ(Obj(k).Height, 5.0);
    // Another symbology keeps the size.
    ChooseType(7);
    EXPECT_EQ(Obj(k).Style, 7);
    EXPECT_NEAR(Obj(k).Width, 32.45, 1e-9);

    // A type change with no barcode selected changes the panel only.
    const int text = Add(KindText, QStringLiteral("Hello"));
    SetText(form->PanelBarcode->txtBCodeData, QStringLiteral("12345"), ChangeEvent::Silent);
    for (int selection : {-1, text}) {
        Select(selection);
        gModified = false;
        const ObjectRecord before = Obj(text);
        ChooseType(9);
        ChooseType(12);
        EXPECT_FALSE(gModified) << selection;
        EXPECT_EQ(Obj(text), before);
        EXPECT_TRUE(form->PanelBarcode->cmdBCode->isEnabled());
    }
}

TEST_F(BarcodePanelTest, TheDataBoxCommitsOnlyAcceptedDataIntoASelectedBarcode)
{
    const int barcode = Add(KindBarcode, QStringLiteral("111"), 0);
    const int text = Add(KindText, QStringLiteral("Hello"));
    SetListIndex(form->PanelBarcode->cboBCode, 0, ChangeEvent::Silent);
    auto typeAndLeave = [&](const QString& keys) {
        form->PanelBarcode->txtBCodeData->setFocus();
        QApplication::processEvents();
        form->PanelBarcode->txtBCodeData->selectAll();
        QTest::keyClicks(form->PanelBarcode->txtBCodeData, keys);
        form->txtSetFocus0->setFocus();
        QApplication::processEvents();
    };
    // Accepted data go into the selected barcode when the box is left.
    Select(barcode);
    typeAndLeave(QStringLiteral("4242"));
    EXPECT_EQ(Obj(barcode).Text, QStringLiteral("4242"));
    EXPECT_TRUE(gModified);
    // Refused characters and data too long keep the barcode's text.
    typeAndLeave(QStringLiteral("42x"));
    EXPECT_EQ(Obj(barcode).Text, QStringLiteral("4242"));
    typeAndLeave(QStringLiteral("1234567890123"));
    EXPECT_EQ(Obj(barcode).Text, QStringLiteral("4242"));
    // Leaving the box without typing stores nothing.
    SetText(form->PanelBarcode->txtBCodeData, QStringLiteral("99"), ChangeEvent::Silent);
    form->PanelBarcode->txtBCodeData->setFocus();
    QApplication::processEvents();
    form->txtSetFocus0->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(Obj(barcode).Text, QStringLiteral("4242"));
    // Any other selection never takes the data.
    Select(text);
    typeAndLeave(QStringLiteral("777"));
    EXPECT_EQ(Obj(text).Text, QStringLiteral("Hello"));
    EXPECT_EQ(Obj(text).Kind, KindText);
}

TEST_F(BarcodePanelTest, AMessageBoxRaisedFromTheDataBoxCommitsNothing)
{
    const int barcode = Add(KindBarcode, QStringLiteral("111"), 0);
    Select(barcode);
    SetListIndex(form->PanelBarcode->cboBCode, 0, ChangeEvent::Silent);
    form->PanelBarcode->txtBCodeData->setFocus();
    QApplication::processEvents();
    form->PanelBarcode->txtBCodeData->selectAll();
    // While the message is up the box loses the focus to it, as to any window that opens.
    int shown = 0;
    dialogs->whileMessageShown = [&] {
        ++shown;
        QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(form->PanelBarcode->txtBCodeData, &out);
        QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
        QApplication::sendEvent(form->PanelBarcode->txtBCodeData, &popup);
    };
    QTest::keyClicks(form->PanelBarcode->txtBCodeData, QStringLiteral("12a"));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Obj(barcode).Text, QStringLiteral("111"));
    dialogs->whileMessageShown = nullptr;
    EXPECT_EQ(form->PanelBarcode->txtBCodeData->text(), QStringLiteral("12a"));
    EXPECT_FALSE(form->PanelBarcode->cmdBCode->isEnabled());
}

TEST_F(BarcodePanelTest, PrintCharactersAndTheCreateButton)
{
    const int barcode = Add(KindBarcode, QStringLiteral("111"), 0);
    // Without a barcode selected the box is only read when the next barcode is made.
    form->PanelBarcode->chkPriCharacter->setChecked(true);
    EXPECT_FALSE(gModified);
    EXPECT_FALSE(Obj(barcode).Flag1);
    Select(barcode);
    form->PanelBarcode->chkPriCharacter->setChecked(false);
    form->PanelBarcode->chkPriCharacter->setChecked(true);
    EXPECT_TRUE(Obj(barcode).Flag1);
    EXPECT_TRUE(gModified);

    // Typed data reach the selected barcode before the create button arms the tool.
    SetListIndex(form->PanelBarcode->cboBCode, 0, ChangeEvent::Silent);
    form->PanelBarcode->txtBCodeData->setFocus();
    QApplication::processEvents();
    form->PanelBarcode->txtBCodeData->selectAll();
    QTest::keyClicks(form->PanelBarcode->txtBCodeData, QStringLiteral("555"));
    ASSERT_TRUE(form->PanelBarcode->cmdBCode->isEnabled());
    QTest::mouseClick(form->PanelBarcode->cmdBCode, Qt::LeftButton);
    EXPECT_EQ(Obj(barcode).Text, QStringLiteral("555"));
    EXPECT_EQ(form->SelectedIndex, -1);
    EXPECT_EQ(form->ActiveTool, ToolBarcode);
    EXPECT_EQ(form->ToolPointer, 99);
    // The symbology list takes no typing.
    const int before = form->PanelBarcode->cboBCode->currentIndex();
    form->PanelBarcode->cboBCode->setFocus();
    QTest::keyClicks(form->PanelBarcode->cboBCode, QStringLiteral("C"));
    EXPECT_EQ(form->PanelBarcode->cboBCode->currentIndex(), before);
}

TEST_F(BarcodePanelTest, AfterAPostalTypeTheFrameAndHandlesStandAroundTheStoredSize)
{
    const int k = Add(KindBarcode, QStringLiteral("12345"), 0);
    Obj(k).Width = 60;
    Obj(k).Height = 20;
    Select(k);
    SetText(form->PanelBarcode->txtBCodeData, QStringLiteral("12345"), ChangeEvent::Silent);
    SetListIndex(form->PanelBarcode->cboBCode, 0, ChangeEvent::Silent);
    const ImageSurface& s = form->Board->picBoard->surface();
    const double gx = s.ScaleX(1.0, vbMillimeters, vbUser), gy = s.ScaleY(1.0, vbMillimeters, vbUser);
    for (int type : {12, 13}) {
        SCOPED_TRACE(kNames[type]);
        ChooseType(type);
        const ObjectRecord& o = Obj(k);
        ASSERT_LT(o.Width, 40);   // the postal code's own size, not the 60 x 20 it had
        const double left = form->OriginX + o.X, top = form->OriginY + o.Y;
        const double right = left + o.Width, bottom = top + o.Height;
        const auto& h = form->Board->lblHandle;
        EXPECT_NEAR(form->Board->shpBox->Left(), left, 1e-4);
        EXPECT_NEAR(form->Board->shpBox->Width(), o.Width, 1e-4);
        EXPECT_NEAR(form->Board->shpBox->Height(), o.Height, 1e-4);
        EXPECT_NEAR(form->Board->lblHold(k)->Width(), o.Width, 1e-4);
        EXPECT_NEAR(h[0]->Left() + h[0]->Width() + gx, left, 1e-3);
        EXPECT_NEAR(h[0]->Top() + h[0]->Height() + gy, top, 1e-3);
        EXPECT_NEAR(h[3]->Left() - gx, right, 1e-3);
        EXPECT_NEAR(h[3]->Top() - gy, bottom, 1e-3);
        EXPECT_NEAR(h[1]->Left() - gx, right, 1e-3);
        EXPECT_NEAR(h[2]->Top() - gy, bottom, 1e-3);
        for (BoardLabel* handle : h) EXPECT_TRUE(handle->Visible());
        Obj(k).Width = 60;   // the next type starts from a size of its own
        Obj(k).Height = 20;
        form->Board->RenderLabel(0, 0, false);
        SetListIndex(form->PanelBarcode->cboBCode, 0, ChangeEvent::Silent);
    }
}
