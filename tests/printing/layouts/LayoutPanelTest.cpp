#include "app/frmMain.h"
#include "model/Globals.h"
#include "model/LabelLayout.h"
#include "printing/layouts/LabelLayoutFile.h"
#include "printing/layouts/LabelLayoutPanel.h"
#include "printing/layouts/LayoutRecordsByHand.h"
#include "printing/layouts/frmLabels.h"
#include "support/TestEnvironment.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {
QStringList boxes(const frmMain& w)
{
    QStringList out;
    for (QLineEdit* b : w.PanelLayout->txtLabLayout) out << b->text();
    return out;
}

// The boxes as the locale shows them: the decimal point is the locale's.
QStringList localised(QStringList texts)
{
    const QString point = QLocale::system().decimalPoint();
    for (QString& t : texts) t.replace(QLatin1Char('.'), point);
    return texts;
}
} // namespace

class LayoutPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppFolder();
        gLabelLayouts.clear();
        gLabelWidth = 0;
        gLabelHeight = 0;
        window = std::make_unique<frmMain>();
        strip = new QWidget(window.get());
        strip->resize(900, 90);
        window->PanelLayout->CreateLabelLayoutPanel(strip);
    }
    std::unique_ptr<frmMain> window;
    QWidget* strip = nullptr;
};

TEST_F(LayoutPanel, FirstStartChoosesTheA4FourteenLayout)
{
    LoadLabelLayouts();
    window->UnitDivisor = 1.0;
    window->PanelLayout->FillLabelLayoutList();

    QComboBox* list = window->PanelLayout->cboLabelLayout;
    ASSERT_EQ(list->count(), 14);
    EXPECT_EQ(list->itemText(0), QStringLiteral("A4 1 per sheet"));
    EXPECT_EQ(list->itemText(13), QStringLiteral("US 80 per Sheet"));
    EXPECT_EQ(list->currentIndex(), 3);
    EXPECT_EQ(list->currentText(), QStringLiteral("A4 14 per sheet"));
    EXPECT_EQ(boxes(*window), localised({"2", "7", "99.00", "38.00", "4.50", "15.00", "2.50", "0.00"}));
    EXPECT_EQ(gLabelWidth, 99.0);
    EXPECT_EQ(gLabelHeight, 38.0);

    // In inches the lengths follow the unit and the counts stay; the label size stays in mm.
    window->UnitDivisor = 25.4;
    window->PanelLayout->ShowLabelLayout();
    EXPECT_EQ(boxes(*window), localised({"2", "7", "3.90", "1.50", "0.18", "0.59", "0.10", "0.00"}));
    EXPECT_EQ(gLabelWidth, 99.0);
    EXPECT_EQ(gLabelHeight, 38.0);
}

TEST_F(LayoutPanel, CaptionsStandBesideTheirBoxes)
{
    for (int i = 0; i < 8; ++i) {
        QLabel* caption = window->PanelLayout->lblLabDet[static_cast<size_t>(i)];
        EXPECT_EQ(caption->text(), QString::fromLatin1(kLayoutBoxCaptions[i]));
        EXPECT_EQ(caption->buddy(), window->PanelLayout->txtLabLayout[static_cast<size_t>(i)]);
        EXPECT_TRUE(window->PanelLayout->txtLabLayout[static_cast<size_t>(i)]->isReadOnly());
    }
    EXPECT_EQ(window->PanelLayout->lblLabDet[0]->text(), QStringLiteral("No. Across"));
    EXPECT_EQ(window->PanelLayout->lblLabDet[7]->text(), QStringLiteral("Vert. Gutter"));
    EXPECT_EQ(window->PanelLayout->cmdDesLabel->text(), QStringLiteral("Design new Label"));
    EXPECT_EQ(window->PanelLayout->parentWidget(), strip);
    // The even box stands above the odd one, in four columns.
    EXPECT_EQ(window->PanelLayout->txtLabLayout[0]->x(), window->PanelLayout->txtLabLayout[1]->x());
    EXPECT_LT(window->PanelLayout->txtLabLayout[0]->y(), window->PanelLayout->txtLabLayout[1]->y());
    EXPECT_LT(window->PanelLayout->txtLabLayout[1]->x(), window->PanelLayout->txtLabLayout[2]->x());
}

TEST_F(LayoutPanel, TheLastLayoutFlaggedDefaultIsChosen)
{
    struct Case { std::vector<int> flagged; int chosen; int shows; };
    const Case cases[] = {
        {{}, 0, 1},          // none flagged: the first, shown once
        {{0}, 0, 1},
        {{2, 5}, 5, 2},      // each flagged layout is shown in turn
        {{13}, 13, 1},
        {{1, 4, 9}, 9, 3},
    };
    for (const Case& c : cases) {
        gLabelLayouts = BuiltInLabelLayouts();
        for (LabelLayout& l : gLabelLayouts) l.IsDefault = 0;
        for (int f : c.flagged) gLabelLayouts[static_cast<size_t>(f)].IsDefault = (f % 2) ? 1 : -1;   // any non-zero
        window->PanelLayout->cboLabelLayout->setCurrentIndex(7);   // something chosen before
        QSignalSpy shown(window->PanelLayout->cboLabelLayout, &QComboBox::currentIndexChanged);
        window->PanelLayout->FillLabelLayoutList();
        EXPECT_EQ(window->PanelLayout->cboLabelLayout->currentIndex(), c.chosen);
        EXPECT_EQ(shown.count(), c.shows);
        EXPECT_EQ(gLabelWidth, gLabelLayouts[static_cast<size_t>(c.chosen)].LabelWidth);
    }
}

TEST_F(LayoutPanel, TitlesAreShownTrimmedAndStoredBackPadded)
{
    gLabelLayouts = BuiltInLabelLayouts();
    gLabelLayouts[2].Title = QStringLiteral("   Spaced title  ");
    window->PanelLayout->FillLabelLayoutList();
    EXPECT_EQ(window->PanelLayout->cboLabelLayout->itemText(2), QStringLiteral("Spaced title"));
    EXPECT_EQ(gLabelLayouts[2].Title, QStringLiteral("Spaced title").leftJustified(25, QLatin1Char(' ')));
}

TEST_F(LayoutPanel, NoLayoutsLeaveTheBoxesAndTheLabelSizeAsTheyWere)
{
    gLabelLayouts = BuiltInLabelLayouts();
    window->PanelLayout->FillLabelLayoutList();
    const QStringList before = boxes(*window);
    gLabelLayouts.clear();
    window->PanelLayout->FillLabelLayoutList();
    EXPECT_EQ(window->PanelLayout->cboLabelLayout->count(), 0);
    EXPECT_EQ(window->PanelLayout->cboLabelLayout->currentIndex(), -1);
    window->PanelLayout->ShowLabelLayout();
    EXPECT_EQ(boxes(*window), before);
    EXPECT_EQ(gLabelWidth, 99.0);

    // A list out of step with the table never reads past it.
    gLabelLayouts = BuiltInLabelLayouts();
    window->PanelLayout->FillLabelLayoutList();
    window->PanelLayout->cboLabelLayout->setCurrentIndex(13);
    gLabelLayouts.resize(5);
    window->PanelLayout->ShowLabelLayout();
    EXPECT_EQ(gLabelWidth, 44.45f);
}

TEST_F(LayoutPanel, KeysNeverChangeTheChosenLayout)
{
    gLabelLayouts = BuiltInLabelLayouts();
    window->PanelLayout->FillLabelLayoutList();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QComboBox* list = window->PanelLayout->cboLabelLayout;
    list->setFocus();
    ASSERT_TRUE(list->hasFocus());
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_End, Qt::Key_Home, Qt::Key_PageDown, Qt::Key_U, Qt::Key_1,
                        Qt::Key_Space, Qt::Key_F4})
        QTest::keyClick(list, key);
    QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
    QTest::keyClicks(list, QStringLiteral("US 80"));
    EXPECT_EQ(list->currentIndex(), 3);
    EXPECT_EQ(list->currentText(), QStringLiteral("A4 14 per sheet"));
    EXPECT_FALSE(list->view()->isVisible());

    // Clicking into a box leaves the caret in none of them.
    QTest::mouseClick(window->PanelLayout->txtLabLayout[2], Qt::LeftButton);
    for (QLineEdit* box : window->PanelLayout->txtLabLayout) EXPECT_FALSE(box->hasFocus());
}

TEST_F(LayoutPanel, ChoosingALayoutShowsIt)
{
    gLabelLayouts = BuiltInLabelLayouts();
    window->PanelLayout->FillLabelLayoutList();
    window->PanelLayout->cboLabelLayout->setCurrentIndex(8);   // as the user's choice from the list does
    EXPECT_EQ(boxes(*window), localised({"2", "3", "101.60", "84.58", "3.96", "12.70", "4.78", "0.00"}));
    EXPECT_EQ(gLabelHeight, static_cast<double>(84.582f));
}

TEST_F(LayoutPanel, DesignButtonWithoutASavedChangeLeavesTheList)
{
    gLabelLayouts = BuiltInLabelLayouts();
    window->PanelLayout->FillLabelLayoutList();
    window->PanelLayout->cboLabelLayout->setCurrentIndex(5);
    gLabelDesignResult = QStringLiteral("stale");
    bool opened = false;
    QTimer::singleShot(0, [&] {
        QWidget* editor = QApplication::activeModalWidget();
        opened = qobject_cast<frmLabels*>(editor) != nullptr;
        if (editor) editor->close();
    });
    QTest::mouseClick(window->PanelLayout->cmdDesLabel, Qt::LeftButton);
    EXPECT_TRUE(opened);
    EXPECT_EQ(window->PanelLayout->cboLabelLayout->currentIndex(), 5);
    EXPECT_TRUE(gLabelDesignResult.isEmpty());
}

TEST(LayoutBoxNumbers, TwoDecimalsWithTheLocalesPoint)
{
    struct Case { double value; const char* text; };
    const Case cases[] = {
        {0, "0.00"}, {99, "99.00"}, {3.8976377952755907, "3.90"}, {0.17716535433070868, "0.18"},
        {0.125, "0.12"},    // a decimal tie goes to the even neighbour, as every "0.00" box does
        {2.675, "2.68"},    // read as the decimal 2.675 it is shown as, then rounded
        {1234.5, "1234.50"}, // no thousands separator
    };
    for (const Case& c : cases) EXPECT_EQ(FormatTwoDecimals(c.value), localised({c.text}).at(0)) << c.value;
}

TEST_F(LayoutPanel, ADamagedLayoutFileShowsTheDefaultsOfItsDamagedValues)
{
    // "A4 14 per sheet" with no number for its width and a negative top margin, "A4 24 per
    // sheet" with no labels across.
    QByteArray file = BuiltInFileByHand();
    qToLittleEndian<uint32_t>(0x7FC00000u, file.data() + 3 * 61 + 29);
    qToLittleEndian<uint32_t>(std::bit_cast<uint32_t>(-15.0f), file.data() + 3 * 61 + 41);
    qToLittleEndian<int16_t>(0, file.data() + 6 * 61 + 45);
    {
        QFile f(LabelLayoutFilePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(file);
    }
    LoadLabelLayouts();
    window->UnitDivisor = 1.0;
    window->PanelLayout->FillLabelLayoutList();
    EXPECT_EQ(window->PanelLayout->cboLabelLayout->currentIndex(), 3);
    EXPECT_EQ(boxes(*window), localised({"2", "7", "99.00", "38.00", "4.50", "15.00", "2.50", "0.00"}));
    EXPECT_EQ(gLabelWidth, 99.0);
    window->PanelLayout->cboLabelLayout->setCurrentIndex(6);
    EXPECT_EQ(boxes(*window), localised({"3", "8", "63.00", "35.00", "8.00", "8.50", "2.50", "0.00"}));
}
