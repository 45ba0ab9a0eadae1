// The print panel as the user meets it: without a printer it says why Print is greyed, and the
// keyboard goes through its boxes in reading order with the focus always on a control seen.
#include "app/frmMain.h"
#include "printing/PrintPanel.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

#include <memory>

namespace {

class PrintPanelHints : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppFolder();
        form = std::make_unique<frmMain>();
        form->Form_Load();
    }
    void ShowAndActivate()
    {
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    // The tool tip that resting the mouse over a control shows.
    static QString ToolTipShownFor(QWidget* w)
    {
        const QPoint at(w->width() / 2, w->height() / 2);
        QHelpEvent e(QEvent::ToolTip, at, w->mapToGlobal(at));
        QApplication::sendEvent(w, &e);
        const QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
        QToolTip::hideText();
        return text;
    }
    std::unique_ptr<frmMain> form;
};

}  // namespace

TEST_F(PrintPanelHints, WithoutAPrinterThePanelSaysWhyPrintIsGreyed)
{
    ShowAndActivate();
    form->mnuFilePrint_Click();
    QLabel* hint = form->PanelPrint->lblNoPrinter;
    if (InstalledPrinterNames().isEmpty()) {
        // The machine has no printer at all: the window starts like this.
        EXPECT_FALSE(form->PanelPrint->cmdPrint->isEnabled());
        EXPECT_TRUE(hint->isVisible());
    } else {
        EXPECT_TRUE(form->PanelPrint->cmdPrint->isEnabled());
        EXPECT_FALSE(hint->isVisible());
        EXPECT_TRUE(ToolTipShownFor(form->PanelPrint->cmdPrint).isEmpty());
        // The list is filled again and finds no printer.
        form->PanelPrint->cboPrinter->clear();
        form->PanelPrint->ConnectPrintPanel();
    }
    EXPECT_FALSE(form->PanelPrint->cmdPrint->isEnabled());
    ASSERT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->text(), QStringLiteral("No printer is installed, so Print is unavailable."));
    EXPECT_EQ(hint->parentWidget(), form->PanelPrint);
    // The hint lies inside the panel, clear of the buttons.
    EXPECT_TRUE(form->PanelPrint->rect().contains(hint->geometry()));
    for (QWidget* w : std::initializer_list<QWidget*>{form->PanelPrint->cmdPrint, form->PanelPrint->cmdPreview, form->PanelPrint->cmdSerNo, form->PanelPrint->cboPrinter})
        EXPECT_FALSE(hint->geometry().intersects(w->geometry())) << w->objectName().toStdString();
    // Resting on the greyed button or on the hint gives the whole reason.
    EXPECT_EQ(ToolTipShownFor(form->PanelPrint->cmdPrint), NoPrinterTip());
    EXPECT_EQ(ToolTipShownFor(hint), NoPrinterTip());
    EXPECT_TRUE(NoPrinterTip().contains(QStringLiteral("no printer is installed")));

    // A printer found later offers Print again and takes the hint away.
    form->PanelPrint->OfferPrint(true);
    EXPECT_TRUE(form->PanelPrint->cmdPrint->isEnabled());
    EXPECT_FALSE(hint->isVisible());
    EXPECT_TRUE(form->PanelPrint->cmdPrint->toolTip().isEmpty());
}

TEST_F(PrintPanelHints, TabGoesThroughTheBoxesInOrderWithTheFocusShown)
{
    ShowAndActivate();
    // Start where a click on the board leaves the keyboard: on the focus sink.
    form->txtSetFocus0->setFocus();
    form->mnuFilePrint_Click();
    ASSERT_EQ(form->FrontPanel(), form->PanelPrint);

    // The keyboard starts on the first box of the panel, and the window draws its focus frame.
    EXPECT_EQ(QApplication::focusWidget(), form->PanelPrint->cboPrinter);
    EXPECT_TRUE(form->testAttribute(Qt::WA_KeyboardFocusChange));

    std::vector<QWidget*> expected = {form->PanelPrint->txtPrintFrom, form->PanelPrint->txtPrintTo, form->PanelPrint->txtNoCopies};
    if (form->PanelPrint->chkMailshot->isVisible()) expected.push_back(form->PanelPrint->chkMailshot);
    if (form->PanelPrint->cmdPrint->isEnabled()) expected.push_back(form->PanelPrint->cmdPrint);
    expected.push_back(form->PanelPrint->cmdPreview);
    expected.push_back(form->PanelPrint->cmdSerNo);
    for (QWidget* w : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), w) << "expected " << w->objectName().toStdString() << ", got "
                                                  << QApplication::focusWidget()->objectName().toStdString();
    }
    // Shift+Tab goes back the same way.
    for (auto it = expected.rbegin() + 1; it != expected.rend(); ++it) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget(), *it);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), form->PanelPrint->cboPrinter);

    // Every stop of a whole round of Tab is a control the user can see: never one of the panels
    // behind the print panel, the focus sink or the in-place editor's typing box.
    QWidget* first = QApplication::focusWidget();
    for (int i = 0; i < 200; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* f = QApplication::focusWidget();
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->isVisible() && f->width() > 0 && f->height() > 0) << f->objectName().toStdString();
        for (QWidget* p = f; p; p = p->parentWidget()) {
            if (p->parentWidget() != form->picFunctions || p == form->PanelPrint) continue;
            // Beside the panel, only the zoom list and the size boxes of the strip.
            EXPECT_TRUE(p == form->Board->cboZoom || p->objectName().startsWith(QStringLiteral("txtDSize")))
                << f->objectName().toStdString() << " lies on " << p->objectName().toStdString();
        }
        if (f == first) break;
    }
    EXPECT_EQ(QApplication::focusWidget(), first);
}
