#include "MainWindowFixture.h"

#include "platform/Twips.h"
#include "app/StatusBar.h"
#include "editing/BarcodePanel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include <cmath>

namespace {

// Resizes the window so that its client area (below the menu bar) has the given size.
void SetClientSize(frmMain& f, int w, int h)
{
    const int extra = f.height() - f.picClient->height();
    f.resize(w, h + extra);
    QApplication::processEvents();
    ASSERT_EQ(f.picClient->size(), QSize(w, h));
}

}  // namespace

TEST_F(MainWindowTest, ControlsSitWhereTheLayoutPutsThemAt96Dpi)
{
    ASSERT_DOUBLE_EQ(TwipsPerPixel(), 15.0);   // the offscreen screen reports 96 dpi
    ShowAndActivate();
    SetClientSize(*form, 1000, 700);
    const int sb = form->sB1->height();
    EXPECT_EQ(sb, 23);   // 345 twips

    // 120 twips = 8 px, 60 = 4, 1335 = 89, 495 = 33, 5655 = 377.
    EXPECT_EQ(form->picFunctions->geometry(), QRect(8, 8, 984, 89));
    EXPECT_EQ(form->picTools->geometry(), QRect(4, 105, 33, 377));
    EXPECT_EQ(form->Board->picBoard->geometry(), QRect(45, 105, 951, 700 - 16 - 89 - sb));
    EXPECT_EQ(form->sB1->geometry(), QRect(0, 700 - sb, 1000, sb));
    // The board meets the status bar and ends 60 twips from the client edge.
    EXPECT_EQ(form->Board->picBoard->geometry().bottom() + 1, form->sB1->y());
    EXPECT_EQ(form->Board->picBoard->geometry().right() + 1, 1000 - 4);
    EXPECT_EQ(form->picFunctions->geometry().right() + 1, 1000 - 8);

    // Inside the board (951 x 572 px = 14265 x 8580 twips).
    EXPECT_EQ(form->Board->vS1->geometry(), QRect(934, 1, 17, 555));   // 14005, 20, 255, 8320 twips
    EXPECT_EQ(form->Board->hS1->geometry(), QRect(1, 555, 934, 17));
    EXPECT_EQ(form->Board->cmdXC->geometry(), QRect(934, 555, 17, 17));
    EXPECT_EQ(form->Board->cmdXC->text(), QStringLiteral("+"));

    // One board unit is one label millimetre: at 100 % the scale width is the board's width
    // in millimetres, at 200 % half of it.
    EXPECT_NEAR(form->Board->picBoard->surface().scaleWidth(), 951 / 96.0 * 25.4, 1e-9);
    form->Board->cboZoom->setCurrentIndex(form->Board->cboZoom->findText(QStringLiteral("200%")));
    SetClientSize(*form, 1000, 701);
    EXPECT_DOUBLE_EQ(form->Zoom, 2.0);
    EXPECT_NEAR(form->Board->picBoard->surface().scaleWidth(), 951 / 96.0 * 25.4 / 2, 1e-9);
}

TEST_F(MainWindowTest, HeightBelowTheMinimumIsRaisedWidthIsNot)
{
    ShowAndActivate();
    form->resize(300, 200);
    QApplication::processEvents();
    EXPECT_EQ(form->frameGeometry().height(), 550);   // 8250 twips
    EXPECT_EQ(form->width(), 300);
}

TEST_F(MainWindowTest, MinimisedWindowLaysOutNothing)
{
    ShowAndActivate();
    const QRect before = form->Board->picBoard->geometry();
    form->showMinimized();
    QApplication::processEvents();
    const int passes = gRenderLabelPasses;
    form->Form_Resize();
    EXPECT_EQ(gRenderLabelPasses, passes);
    EXPECT_EQ(form->Board->picBoard->geometry(), before);
    // Restoring lays out and repaints.
    form->showNormal();
    QApplication::processEvents();
    EXPECT_GT(gRenderLabelPasses, passes);
}

TEST_F(MainWindowTest, StoredPlacementOffEveryScreenComesBackOnScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    form->ApplyPlacementTwips(200000, -90000, 12000, 9000);
    const QRect placed = form->frameGeometry();
    EXPECT_TRUE(screen.intersects(placed));
    EXPECT_EQ(placed.width(), 800);
    // Values that are no screen lengths change nothing; a window larger than the screen is
    // brought down to it.
    const QRect kept = form->frameGeometry();
    form->ApplyPlacementTwips(1e300, 0, 12000, 9000);
    form->ApplyPlacementTwips(0, 0, std::nan(""), 9000);
    form->ApplyPlacementTwips(0, 0, -5, 9000);
    EXPECT_EQ(form->frameGeometry(), kept);
    form->ApplyPlacementTwips(0, 0, 900000, 900000);
    EXPECT_TRUE(screen.contains(form->frameGeometry()));
    // A placement on the screen is kept as stored.
    form->ApplyPlacementTwips(1500, 1200, 10500, 8250);
    EXPECT_EQ(form->frameGeometry().topLeft(), QPoint(100, 80));
    EXPECT_EQ(form->frameGeometry().size(), QSize(700, 550));
    const QRectF stored = form->PlacementTwips();
    EXPECT_EQ(stored, QRectF(1500, 1200, 10500, 8250));
}

TEST_F(MainWindowTest, PlacementToStoreIsTheNormalSizeWhenMaximised)
{
    ShowAndActivate();
    form->ApplyPlacementTwips(1500, 1200, 10500, 8250);
    QApplication::processEvents();
    form->showMaximized();
    QApplication::processEvents();
    QTest::qWait(20);
    ASSERT_TRUE(form->isMaximized());
    EXPECT_EQ(form->PlacementTwips().size(), QSizeF(10500, 8250));
}

// ---- keys -----------------------------------------------------------------------------------

class KeysTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ShowAndActivate();
        form->Objects.resize(3);
        form->SelectedIndex = 1;
        for (BoardLabel* h : form->Board->lblHandle) h->show();
        form->txtSetFocus0->setFocus();
        QApplication::processEvents();
    }
    QWidget* focus() { return QApplication::focusWidget(); }
};

TEST_F(KeysTest, CtrlHidesThreeHandlesAndAnyReleaseShowsThem)
{
    ASSERT_EQ(focus(), form->txtSetFocus0);
    QTest::keyPress(focus(), Qt::Key_Control, Qt::ControlModifier);
    EXPECT_TRUE(form->CtrlDown);
    EXPECT_TRUE(form->ModifierDown);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(form->Board->lblHandle[i]->isHidden()) << i;
    EXPECT_FALSE(form->Board->lblHandle[3]->isHidden());
    QTest::keyRelease(focus(), Qt::Key_Control, Qt::NoModifier);
    EXPECT_FALSE(form->CtrlDown);
    EXPECT_FALSE(form->ModifierDown);
    for (BoardLabel* h : form->Board->lblHandle) EXPECT_FALSE(h->isHidden());

    // Releasing any key clears the modifier flag, also while Shift is still held.
    QTest::keyPress(focus(), Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_TRUE(form->ModifierDown);
    EXPECT_FALSE(form->CtrlDown);
    QTest::keyPress(focus(), Qt::Key_A, Qt::ShiftModifier);
    QTest::keyRelease(focus(), Qt::Key_A, Qt::ShiftModifier);
    EXPECT_FALSE(form->ModifierDown);
    // A key press without modifiers sets it false; the handles stay when Ctrl is not held.
    QTest::keyPress(focus(), Qt::Key_B, Qt::NoModifier);
    EXPECT_FALSE(form->ModifierDown);
    for (BoardLabel* h : form->Board->lblHandle) EXPECT_FALSE(h->isHidden());
    QTest::keyRelease(focus(), Qt::Key_B, Qt::NoModifier);
}

TEST_F(KeysTest, ModifiersAreClearedWhenTheWindowLosesActivation)
{
    QTest::keyPress(focus(), Qt::Key_Control, Qt::ControlModifier);
    ASSERT_TRUE(form->CtrlDown);
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // The release goes to the other window; the main window must not keep the flags.
    EXPECT_FALSE(form->CtrlDown);
    EXPECT_FALSE(form->ModifierDown);
}

TEST_F(KeysTest, DeleteRemovesTheSelectionUnlessATextBoxHasTheKeyboard)
{
    QTest::keyClick(focus(), Qt::Key_Delete);
    EXPECT_EQ(form->ObjectUpper(), 1);
    EXPECT_EQ(form->SelectedIndex, -1);

    // A text box with the keyboard keeps the key, even one that did not announce itself.
    form->SelectedIndex = 0;
    form->PanelBarcode->txtBCodeData->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(focus(), form->PanelBarcode->txtBCodeData);
    // The data box announces itself when it gets the focus; put that aside.
    EXPECT_TRUE(form->TextEntryActive);
    form->TextEntryActive = false;
    form->PanelBarcode->txtBCodeData->setText(QStringLiteral("1234"));
    form->PanelBarcode->txtBCodeData->setCursorPosition(0);
    QTest::keyClick(focus(), Qt::Key_Delete);
    EXPECT_EQ(form->ObjectUpper(), 1);
    EXPECT_EQ(form->PanelBarcode->txtBCodeData->text(), QStringLiteral("234"));

    // TextEntryActive alone keeps it too.
    form->txtSetFocus0->setFocus();
    form->TextEntryActive = true;
    QTest::keyClick(focus(), Qt::Key_Delete);
    EXPECT_EQ(form->ObjectUpper(), 1);
    form->TextEntryActive = false;

    // A group selection goes as a whole; with nothing selected Delete does nothing.
    form->SelectedIndex = -1;
    form->GroupList = {0, 1};
    form->GroupUpper = 1;
    QTest::keyClick(focus(), Qt::Key_Delete);
    EXPECT_EQ(form->ObjectUpper(), -1);
    EXPECT_EQ(form->GroupUpper, -1);
    form->Objects.resize(1);
    QTest::keyClick(focus(), Qt::Key_Delete);
    EXPECT_EQ(form->ObjectUpper(), 0);
}
