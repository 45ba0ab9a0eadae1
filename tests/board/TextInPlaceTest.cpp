// A text typed in place on the board, and the end of the selection that commits or drops it.
#include "BoardFixture.h"

#include "platform/AnsiText.h"
#include "editing/TextPanel.h"

#include <QAction>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>

using namespace bt;

namespace {

class TextInPlace : public BoardTest {
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        SetComboText(form->cboFont, QStringLiteral("Liberation Sans"), ChangeEvent::Silent);
        SetComboText(form->cboSize, QStringLiteral("14"), ChangeEvent::Silent);
        SetCheckValue(form->PanelText->chkBold, 1, ChangeEvent::Silent);
        SetCheckValue(form->PanelText->chkItalic, 0, ChangeEvent::Silent);
    }
    BoardLabel* Label(int k) { return form->Board->lblHold(k); }
};

TEST_F(TextInPlace, TypedTextShowsInItsHitLabelAndIsStored)
{
    // A slot that held something before: the new text inherits none of it.
    ObjectRecord old;
    old.Kind = KindDataField;
    old.Style = 2;
    old.Extra = 105;
    form->Objects.push_back(old);
    form->Objects.pop_back();

    Arm(ToolText);
    Press(BX(20), BY(15));
    Release(BX(20), BY(15));
    ASSERT_EQ(form->Objects.size(), 1u);
    const ObjectRecord& o = form->Objects[0];
    EXPECT_EQ(o.Kind, KindText);
    EXPECT_EQ(o.Style, 0);
    EXPECT_EQ(o.Extra, 0);
    EXPECT_EQ(o.FontName, QStringLiteral("Liberation Sans"));
    EXPECT_EQ(o.FontSize, 14);
    EXPECT_TRUE(o.Flag1);
    EXPECT_EQ(form->SelectedIndex, 0);
    EXPECT_EQ(form->ActiveTool, ToolSelect);
    BoardLabel* l = Label(0);
    EXPECT_EQ(l->Caption(), QStringLiteral("|"));
    // The press marks the end of the first line: the label's top is one line above it.
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSizeF(14);
    const double line = board->surface().ScaleY(QFontMetricsF(f, board).height(), vbPixels, vbUser);
    EXPECT_NEAR(l->Top(), BY(15) - line, 1e-3);
    EXPECT_TRUE(form->Board->txtTool->hasFocus());
    EXPECT_TRUE(form->TextEntryActive);
    EXPECT_FALSE(gModified);

    QTest::keyClicks(form->Board->txtTool, QStringLiteral("Hi"));
    EXPECT_EQ(l->Caption(), QStringLiteral("Hi"));
    EXPECT_EQ(o.Text, QStringLiteral("Hi"));
    EXPECT_TRUE(gModified);
    const float oneLine = l->Height();
    QTest::keyClick(form->Board->txtTool, Qt::Key_Return);
    QTest::keyClicks(form->Board->txtTool, QStringLiteral("there"));
    EXPECT_EQ(o.Text, QStringLiteral("Hi\r\nthere"));
    EXPECT_NEAR(l->Height(), 2 * oneLine, 1e-3);
    EXPECT_FLOAT_EQ(form->Board->shpBox->Height(), l->Height());   // the frame follows the text
    // Backspace is an edit too.
    gModified = false;
    QTest::keyClick(form->Board->txtTool, Qt::Key_Backspace);
    EXPECT_EQ(o.Text, QStringLiteral("Hi\r\nther"));
    EXPECT_TRUE(gModified);
    // A character the project file cannot store is not taken.
    QKeyEvent omega(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x03A9)));
    QApplication::sendEvent(form->Board->txtTool, &omega);
    EXPECT_EQ(o.Text, QStringLiteral("Hi\r\nther"));
    // At most 250 characters, a line break counting two.
    QTest::keyClicks(form->Board->txtTool, QString(300, QLatin1Char('x')));
    EXPECT_EQ(o.Text.size(), 250);
    EXPECT_EQ(form->Board->txtTool->text().size(), 250);

    // A right press on the board ends nothing: the box keeps the keyboard and the Delete key.
    Press(BX(80), BY(35), Qt::RightButton);
    Release(BX(80), BY(35), Qt::RightButton);
    EXPECT_EQ(form->SelectedIndex, 0);
    EXPECT_TRUE(form->Board->txtTool->hasFocus());
    EXPECT_TRUE(form->TextEntryActive);

    // A press elsewhere commits the text and ends the selection with one repaint.
    gRenderLabelPasses = 0;
    Press(BX(80), BY(35));
    Release(BX(80), BY(35));
    ASSERT_EQ(form->Objects.size(), 1u);
    EXPECT_EQ(form->Objects[0].Text.size(), 250);
    EXPECT_EQ(form->Objects[0].Kind, KindText);
    EXPECT_NEAR(form->Objects[0].X, 20, 1e-3);
    EXPECT_EQ(form->SelectedIndex, -1);
    EXPECT_FALSE(form->TextEntryActive);
    EXPECT_EQ(l->Caption(), QString());
    EXPECT_FALSE(l->AutoSize());
    EXPECT_EQ(Passes(), 1);
}

TEST_F(TextInPlace, AModifierPressEndsTheTypingFirst)
{
    struct Case {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifier modifier;
        const char* typed;   // what the text holds when the press comes
    };
    const Case cases[] = {
        {"Ctrl, a text", Qt::Key_Control, Qt::ControlModifier, "Hi"},
        {"Shift, a text", Qt::Key_Shift, Qt::ShiftModifier, "Hi"},
        {"Ctrl, a text of blanks", Qt::Key_Control, Qt::ControlModifier, "  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < form->Board->lblHold.count(); ++i)
            if (BoardLabel* l = form->Board->lblHold.existing(i)) l->hide();
        form->Objects.clear();
        form->SelectedIndex = -1;
        // A rectangle, then a text typed in place after it.
        ObjectRecord box;
        box.Kind = KindRectangle;
        box.X = 60;
        box.Y = 5;
        box.Width = 20;
        box.Height = 10;
        box.Extra = -1;
        form->Objects.push_back(box);
        Label(0)->show();
        form->Board->RenderLabel(0, 0, false);
        Arm(ToolText);
        Press(BX(10), BY(20));
        Release(BX(10), BY(20));
        ASSERT_EQ(form->SelectedIndex, 1);
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(c.typed));
        const bool blank = TrimBlanks(QString::fromLatin1(c.typed)).isEmpty();

        // The modifier held, the rectangle pressed: the text is committed and painted, and
        // the keyboard is the board's again.
        QTest::keyPress(QApplication::focusWidget(), c.key);
        ASSERT_TRUE(form->ModifierDown);
        gRenderLabelPasses = 0;
        Press(BX(70), BY(10), Qt::LeftButton, c.modifier);
        Release(BX(70), BY(10));
        QTest::keyRelease(QApplication::focusWidget(), c.key);
        EXPECT_FALSE(form->Board->txtTool->hasFocus());
        EXPECT_FALSE(form->TextEntryActive);
        EXPECT_GE(Passes(), 1);
        if (blank) {
            // The blank text went; the rectangle alone is in the group.
            ASSERT_EQ(form->Objects.size(), 1u);
            EXPECT_EQ(form->GroupUpper, 0);
            EXPECT_EQ(form->GroupList[0], 0);
        } else {
            ASSERT_EQ(form->Objects.size(), 2u);
            EXPECT_EQ(form->Objects[1].Text, QString::fromLatin1(c.typed));
            EXPECT_EQ(Label(1)->Caption(), QString());
            // The text was the selection: it joins the group with the rectangle.
            EXPECT_EQ(form->GroupUpper, 1);
        }
        // What is typed next goes to no text, and Delete deletes the group.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("X"));
        if (!blank) {
            EXPECT_EQ(form->Objects[1].Text, QString::fromLatin1(c.typed));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        EXPECT_TRUE(form->Objects.empty());
    }
}

TEST_F(TextInPlace, DeselectionKeepsOrDropsTheTextAlone)
{
    struct Case {
        const char* what;
        bool last;
        const char* text;
        bool kept;
    };
    const Case cases[] = {
        {"last, blanks only", true, "   ", false},
        {"last, line breaks only", true, "\r\n\r\n", true},
        {"last, real text", true, "Price", true},
        {"not last, blanks only", false, "  ", false},
        {"not last, line breaks only", false, "\r\n", true},
        {"not last, real text", false, "Price", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        ObjectRecord box;
        box.Kind = KindRectangle;
        box.Width = 5;
        box.Height = 5;
        ObjectRecord blankText = box;   // a second blank text, which must stay
        blankText.Kind = KindText;
        blankText.setText(QStringLiteral(" "));
        ObjectRecord text;
        text.Kind = KindText;
        text.X = 30;
        text.Y = 10;
        text.setText(QString::fromLatin1(c.text));
        text.setFontName(QStringLiteral("Liberation Sans"));
        text.FontSize = 12;
        form->Objects = c.last ? ObjectTable{box, blankText, text} : ObjectTable{blankText, text, box};
        const int k = c.last ? 2 : 1;
        form->Board->RenderLabel(0, 0, false);
        form->SelectedIndex = static_cast<int16_t>(k);
        BoardLabel* l = Label(k);
        l->setAutoSize(true);
        l->setCaption(QString::fromLatin1(c.text));
        form->Board->shpBox->show();
        form->mnuEditCopy->setEnabled(true);
        gRenderLabelPasses = 0;
        form->Board->DeselectObject(true);
        EXPECT_EQ(form->Objects.size(), c.kept ? 3u : 2u);
        EXPECT_EQ(form->SelectedIndex, -1);
        EXPECT_EQ(form->GroupUpper, -1);
        EXPECT_FALSE(form->mnuEditCopy->isEnabled());
        EXPECT_FALSE(form->mnuArrangeBTF->isEnabled());
        EXPECT_FALSE(form->Board->shpBox->Visible());
        EXPECT_EQ(form->Board->txtDSize[0]->text(), QStringLiteral("0.00"));
        EXPECT_EQ(Passes(), 1);
        // The other objects stay, in their order.
        const ObjectTable& t = form->Objects;
        EXPECT_EQ(t[0].Kind, c.last ? KindRectangle : KindText);
        EXPECT_EQ(t.back().Kind, c.last ? (c.kept ? KindText : KindText) : KindRectangle);
        if (c.kept) {
            EXPECT_EQ(t[static_cast<size_t>(k)].Text, QString::fromLatin1(c.text));
            EXPECT_EQ(l->Caption(), QString());
        }
    }
    // A selection that is no text ends without a repaint; with a modifier held, nothing ends.
    form->SelectedIndex = 0;
    form->ModifierDown = true;
    form->Board->DeselectObject(true);
    EXPECT_EQ(form->SelectedIndex, 0);
    form->ModifierDown = false;
    form->Objects[0].Kind = KindRectangle;
    gRenderLabelPasses = 0;
    form->Board->DeselectObject(false);
    EXPECT_EQ(form->SelectedIndex, -1);
    EXPECT_EQ(Passes(), 0);
}

}  // namespace
