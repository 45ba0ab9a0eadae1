// The layout editor opened from the main window: File > Design Label Layouts and the layout
// panel's "Design new Label", and the layout list after a save.
#include "app/MainWindowFixture.h"
#include "model/Globals.h"
#include "model/LabelLayout.h"
#include "platform/LocaleServices.h"
#include "printing/layouts/frmLabels.h"
#include "support/ScriptedDialogs.h"
#include "printing/layouts/LabelLayoutPanel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {

class LayoutEditorFromMainWindow : public MainWindowTest {
protected:
    void SetUp() override
    {
        gRulerStep = 1.0;
        MainWindowTest::SetUp();
        ShowAndActivate();
    }
    void TearDown() override
    {
        MainWindowTest::TearDown();
        gRulerStep = 1.0;
    }

    // Opens the editor with `open` and runs `work` on it while it is shown modally; an editor
    // still open afterwards is cancelled, so that nothing ever waits.
    bool WhileOpen(const std::function<void()>& open, const std::function<void(frmLabels&)>& work)
    {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            auto* editor = qobject_cast<frmLabels*>(modal);
            if (!editor) {
                ADD_FAILURE() << "the layout editor is not shown";
                if (modal) modal->close();
                return;
            }
            seen = true;
            work(*editor);
            if (editor->isVisible()) editor->reject();
        });
        open();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        return seen;
    }

    QStringList MainBoxes() const
    {
        QStringList out;
        for (QLineEdit* b : form->PanelLayout->txtLabLayout) out << b->text();
        return out;
    }

    ScopedLocale us{QLocale(QLocale::English, QLocale::UnitedStates)};
    ScopedScriptedDialogs dialogs;
};

}  // namespace

TEST_F(LayoutEditorFromMainWindow, BothCommandsOpenTheEditorOverTheWindow)
{
    const std::function<void()> commands[2] = {[this] { form->mnuFileDesign->trigger(); },
                                               [this] { form->PanelLayout->cmdDesLabel->click(); }};
    for (const auto& command : commands) {
        form->PanelLayout->cboLabelLayout->setCurrentIndex(9);
        const bool seen = WhileOpen(command, [&](frmLabels& d) {
            EXPECT_EQ(d.parentWidget(), form.get());
            EXPECT_TRUE(d.isModal());
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Label Designer"));
            EXPECT_EQ(d.txtTitle->text(), QStringLiteral("A4 14 per sheet"));
            EXPECT_EQ(d.cboPaper->currentText(), QStringLiteral("A4"));
            EXPECT_EQ(d.txtLabel[BoxWidth]->text(), QStringLiteral("99.00"));
            EXPECT_EQ(d.txtLabel[BoxAcross]->text(), QStringLiteral("2"));
            EXPECT_FALSE(d.cmdSave->isEnabled());
            // Changed, then cancelled.
            d.txtLabel[BoxWidth]->setText(QStringLiteral("50"));
            d.chkDefault->click();
            d.cmdCancel->click();
        });
        EXPECT_TRUE(seen);
        // Without a save the list and the chosen layout stay as they were.
        EXPECT_EQ(form->PanelLayout->cboLabelLayout->currentIndex(), 9);
        EXPECT_EQ(gLabelLayouts, BuiltInLabelLayouts());
        EXPECT_TRUE(gLabelDesignResult.isEmpty());
    }

    // In inches, as the main window shows.
    gRulerStep = 2.54;
    form->UnitDivisor = 25.4;
    EXPECT_TRUE(WhileOpen([this] { form->mnuFileDesign->trigger(); }, [](frmLabels& d) {
        EXPECT_TRUE(d.mnuUnitIn->isChecked());
        EXPECT_EQ(d.txtLabel[BoxWidth]->text(), QStringLiteral("3.90"));
        EXPECT_EQ(d.txtLabel[BoxHeight]->text(), QStringLiteral("1.50"));
    }));
}

TEST_F(LayoutEditorFromMainWindow, AfterASaveTheListHoldsTheSavedLayoutChosenWithItsBoxes)
{
    // An edited layout made the default.
    EXPECT_TRUE(WhileOpen([this] { form->PanelLayout->cmdDesLabel->click(); }, [](frmLabels& d) {
        d.cboLabels->setCurrentIndex(6);   // "A4 24 per sheet"
        d.txtLabel[BoxTop]->setFocus();
        d.txtLabel[BoxTop]->selectAll();
        QTest::keyClicks(d.txtLabel[BoxTop], QStringLiteral("9.25"));
        d.chkDefault->click();
        d.cmdSave->click();
        EXPECT_FALSE(d.isVisible());
    }));
    EXPECT_TRUE(dialogs->messages().isEmpty());
    EXPECT_EQ(form->PanelLayout->cboLabelLayout->count(), 14);
    EXPECT_EQ(form->PanelLayout->cboLabelLayout->currentIndex(), 6);
    EXPECT_EQ(MainBoxes(), (QStringList{"3", "8", "63.00", "35.00", "8.00", "9.25", "2.50", "0.00"}));
    EXPECT_EQ(gLabelWidth, 63.0);
    EXPECT_EQ(gLabelHeight, 35.0);
    EXPECT_TRUE(gLabelDesignResult.isEmpty()) << "the window clears the result once it has read it";

    // A new layout appended as the default.
    dialogs->inputAnswers.push_back(QStringLiteral("Freezer labels"));
    EXPECT_TRUE(WhileOpen([this] { form->mnuFileDesign->trigger(); }, [](frmLabels& d) {
        EXPECT_EQ(d.txtTitle->text(), QStringLiteral("A4 24 per sheet"));
        d.cmdAddNew->click();
        d.txtLabel[BoxWidth]->setFocus();
        d.txtLabel[BoxWidth]->selectAll();
        QTest::keyClicks(d.txtLabel[BoxWidth], QStringLiteral("60"));
        d.cmdSave->click();
    }));
    EXPECT_TRUE(dialogs->messages().isEmpty());
    ASSERT_EQ(form->PanelLayout->cboLabelLayout->count(), 15);
    EXPECT_EQ(form->PanelLayout->cboLabelLayout->itemText(14), QStringLiteral("Freezer labels"));
    EXPECT_EQ(form->PanelLayout->cboLabelLayout->currentIndex(), 14);
    EXPECT_EQ(MainBoxes(), (QStringList{"3", "8", "60.00", "35.00", "8.00", "9.25", "2.50", "0.00"}));
    EXPECT_EQ(gLabelWidth, 60.0);

    // A layout saved without the default mark: the default layout is chosen again.
    EXPECT_TRUE(WhileOpen([this] { form->PanelLayout->cmdDesLabel->click(); }, [](frmLabels& d) {
        d.cboLabels->setCurrentIndex(0);
        d.txtLabel[BoxHeight]->setFocus();
        d.txtLabel[BoxHeight]->selectAll();
        QTest::keyClicks(d.txtLabel[BoxHeight], QStringLiteral("280"));
        d.cmdSave->click();
    }));
    EXPECT_EQ(form->PanelLayout->cboLabelLayout->currentIndex(), 14);
    EXPECT_EQ(gLabelLayouts[0].LabelHeight, 280.0f);
}
