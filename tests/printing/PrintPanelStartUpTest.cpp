// The print panel of a window started as the program starts: its handlers are connected and
// Print is offered exactly when a printer is installed.
#include "app/frmMain.h"
#include "printing/PrintPanel.h"
#include "support/TestEnvironment.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

TEST(PrintPanelStartUp, HandlersAndPrinterListAfterStartUp)
{
    ResetAppFolder();
    auto form = std::make_unique<frmMain>();
    form->Form_Load();
    EXPECT_EQ(form->PanelPrint->cboPrinter->count(), InstalledPrinterNames().size());
    EXPECT_EQ(form->PanelPrint->cmdPrint->isEnabled(), !InstalledPrinterNames().isEmpty());
    EXPECT_EQ(form->PanelPrint->CurrentPrinterName, form->PanelPrint->cboPrinter->currentText());
    EXPECT_EQ(form->PanelPrint->txtNoCopies->text(), QStringLiteral("1"));

    // The number boxes take digits only and keep the Delete key for themselves.
    form->PanelPrint->txtNoCopies->clear();
    form->TextEntryActive = false;
    QTest::keyClicks(form->PanelPrint->txtNoCopies, QStringLiteral("2x5"));
    EXPECT_EQ(form->PanelPrint->txtNoCopies->text(), QStringLiteral("25"));
    EXPECT_TRUE(form->TextEntryActive);
}
