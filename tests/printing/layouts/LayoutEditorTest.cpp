// The layout editor "Label Designer", driven through its controls; every message and input
// box is answered by the scripted dialog service.
#include "model/Globals.h"
#include "model/LabelLayout.h"
#include "platform/AppFolder.h"
#include "platform/LocaleServices.h"
#include "platform/Rounding.h"
#include "printing/layouts/LabelLayoutFile.h"
#include "printing/layouts/LayoutRecordsByHand.h"
#include "printing/layouts/SheetPicture.h"
#include "printing/layouts/frmLabels.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnvironment.h"
#include "support/WriteBlocker.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList Boxes(const frmLabels& d)
{
    QStringList out;
    for (QLineEdit* b : d.txtLabel) out << b->text();
    return out;
}

// Replaces a box's text as the user does: empty it with Backspace, then type.
void Type(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

// The file as it must be after a save: the built-in records with the given ones replaced or
// appended.
QByteArray FileByHand(const std::vector<std::pair<int, LayoutRow>>& changed)
{
    std::vector<LayoutRow> rows(std::begin(kBuiltInRows), std::end(kBuiltInRows));
    for (const auto& [index, row] : changed) {
        if (index < static_cast<int>(rows.size())) rows[static_cast<size_t>(index)] = row;
        else rows.push_back(row);
    }
    QByteArray file;
    for (const LayoutRow& row : rows) file += LayoutRecordByHand(row);
    return file;
}

QColor PixelAt(const QImage& image, QPointF p)
{
    return image.pixelColor(RoundToDevicePixel(p.x()), RoundToDevicePixel(p.y()));
}

const QColor kYellow(255, 255, 200);
const QColor kRed(255, 0, 0);

class LayoutEditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppFolder();
        gLabelLayouts.clear();
        gLabelDesignResult.clear();
        gRulerStep = 1.0;
        LoadLabelLayouts();
    }
    void TearDown() override
    {
        editor.reset();
        gRulerStep = 1.0;
        gLabelDesignResult.clear();
    }
    frmLabels& Open()
    {
        editor = std::make_unique<frmLabels>();
        editor->Form_Load();
        editor->show();
        editor->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(editor.get()));
        return *editor;
    }
    void Choose(int index) { editor->cboLabels->setCurrentIndex(index); }
    QString Dta() const { return LabelLayoutFilePath(); }

    ScopedLocale us{QLocale(QLocale::English, QLocale::UnitedStates)};
    ScopedScriptedDialogs dialogs;
    std::unique_ptr<frmLabels> editor;
};

}  // namespace

TEST_F(LayoutEditor, OpensOnTheDefaultLayoutInTheMainWindowsUnit)
{
    frmLabels& d = Open();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Label Designer"));
    EXPECT_EQ(d.cboLabels->count(), 14);
    EXPECT_EQ(d.cboLabels->currentIndex(), 3);
    EXPECT_EQ(d.txtTitle->text(), QStringLiteral("A4 14 per sheet"));
    EXPECT_EQ(d.cboPaper->count(), 2);
    EXPECT_EQ(d.cboPaper->currentText(), QStringLiteral("A4"));
    EXPECT_EQ(Boxes(d), (QStringList{"99.00", "38.00", "4.50", "15.00", "2", "7", "2.50", "0.00"}));
    EXPECT_TRUE(d.chkDefault->isChecked());
    EXPECT_TRUE(d.mnuUnitMM->isChecked());
    EXPECT_FALSE(d.mnuUnitIn->isChecked());
    EXPECT_FALSE(d.cmdSave->isEnabled());
    EXPECT_EQ(d.cmdSave->text(), QStringLiteral("&Save && Exit"));
    EXPECT_TRUE(d.EditExisting);

    // A Letter layout, chosen from the list.
    Choose(8);
    EXPECT_EQ(d.txtTitle->text(), QStringLiteral("US 6 per Sheet"));
    EXPECT_EQ(d.cboPaper->currentText(), QStringLiteral("Letter"));
    EXPECT_EQ(Boxes(d), (QStringList{"101.60", "84.58", "3.96", "12.70", "2", "3", "4.78", "0.00"}));
    EXPECT_FALSE(d.chkDefault->isChecked());
    EXPECT_FALSE(d.cmdSave->isEnabled());

    // With the main window in inches the editor opens in inches.
    gRulerStep = 2.54;
    frmLabels& inches = Open();
    EXPECT_TRUE(inches.mnuUnitIn->isChecked());
    EXPECT_FALSE(inches.mnuUnitMM->isChecked());
    EXPECT_EQ(Boxes(inches), (QStringList{"3.90", "1.50", "0.18", "0.59", "2", "7", "0.10", "0.00"}));
    Choose(8);
    EXPECT_EQ(Boxes(inches), (QStringList{"4.00", "3.33", "0.16", "0.50", "2", "3", "0.19", "0.00"}));
    EXPECT_FALSE(inches.cmdSave->isEnabled());
    EXPECT_TRUE(dialogs->shown.empty());
}

TEST_F(LayoutEditor, WithoutADefaultNothingIsShownAndAnUntitledLayoutIsNeverAppended)
{
    for (LabelLayout& l : gLabelLayouts) l.IsDefault = 0;
    frmLabels& d = Open();
    EXPECT_EQ(d.cboLabels->currentIndex(), -1);
    for (const QString& text : Boxes(d)) EXPECT_TRUE(text.isEmpty());
    EXPECT_FALSE(d.EditExisting);
    EXPECT_FALSE(d.cmdSave->isEnabled());
    EXPECT_TRUE(d.picPaper->Labels().empty());
    EXPECT_EQ(d.picPaper->PaperColor(), kYellow);

    const QStringList measures{"50", "30", "5", "5", "2", "3", "1", "1"};
    for (int i = 0; i < 8; ++i) Type(d.txtLabel[static_cast<size_t>(i)], measures[i]);
    ASSERT_TRUE(d.cmdSave->isEnabled());
    EXPECT_EQ(d.picPaper->Labels().size(), 6u);
    const QByteArray before = ReadFile(Dta());
    d.cmdSave->click();
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Please enter a title for this layout")});
    EXPECT_EQ(ReadFile(Dta()), before);
    EXPECT_EQ(gLabelLayouts.size(), 14u);
    EXPECT_TRUE(d.isVisible());

    // Two flagged: the later one is shown.
    gLabelLayouts[2].IsDefault = -1;
    gLabelLayouts[9].IsDefault = 1;
    frmLabels& two = Open();
    EXPECT_EQ(two.cboLabels->currentIndex(), 9);
    EXPECT_TRUE(two.chkDefault->isChecked());
}

TEST_F(LayoutEditor, TheSheetIsDrawnColumnByColumnOnPaleYellowPaper)
{
    frmLabels& d = Open();
    SheetPicture* paper = d.picPaper;
    EXPECT_FALSE(d.LayoutTooBig);
    EXPECT_EQ(paper->PaperColor(), kYellow);
    EXPECT_EQ(paper->ScaleWidth(), 210.0);
    EXPECT_EQ(paper->ScaleHeight(), 297.0);
    // The paper has the paper's proportions and stands in the middle of its frame.
    EXPECT_NEAR(double(paper->height()) / paper->width(), 297.0 / 210.0, 0.01);
    EXPECT_LE(std::abs(paper->x() * 2 + paper->width() - d.pic1->width()), 1);
    EXPECT_LE(std::abs(paper->y() * 2 + paper->height() - d.pic1->height()), 1);

    const std::vector<QRectF>& labels = paper->Labels();
    ASSERT_EQ(labels.size(), 14u);
    for (int n = 0; n < 14; ++n) {
        const int c = n / 7, r = n % 7;
        EXPECT_EQ(labels[static_cast<size_t>(n)], QRectF(4.5 + 101.5 * c, 15.0 + 38.0 * r, 99.0, 38.0)) << n;
    }
    EXPECT_EQ(labels.back().right(), 205.0);

    // Pixels: the outlines are drawn, the labels and the margins are paper.
    const QImage image = paper->grab().toImage();
    const QRectF first = paper->ToPixels(labels[0]);
    EXPECT_EQ(PixelAt(image, first.center()), kYellow);
    EXPECT_EQ(image.pixelColor(RoundToDevicePixel(first.left()), RoundToDevicePixel(first.center().y())), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(RoundToDevicePixel(first.center().x()), RoundToDevicePixel(first.top())), QColor(Qt::black));
    EXPECT_EQ(PixelAt(image, paper->ToPixels(QRectF(207.5, 150, 0, 0)).topLeft()), kYellow);   // right margin
    EXPECT_EQ(PixelAt(image, paper->ToPixels(QRectF(100, 5, 0, 0)).topLeft()), kYellow);      // top margin
    EXPECT_EQ(PixelAt(image, paper->ToPixels(QRectF(50, 290, 0, 0)).topLeft()), kYellow);     // below the labels

    // Fewer labels hide the rectangles that are left over.
    Type(d.txtLabel[BoxDown], QStringLiteral("3"));
    EXPECT_EQ(paper->Labels().size(), 6u);
    EXPECT_EQ(paper->Labels()[3], QRectF(106.0, 15.0, 99.0, 38.0));
    EXPECT_FALSE(d.LayoutTooBig);
}

TEST_F(LayoutEditor, TheFitTestRunsOnEveryChangeAndRefusesWhatPassesAnEdge)
{
    struct Case {
        const char* what;
        int box;
        const char* text;
        bool tooBig;
        bool invalid;
    };
    const Case cases[] = {
        {"one label too wide: three across", BoxAcross, "3", true, false},
        {"one label too tall: eight down", BoxDown, "8", true, false},
        {"a width that ends at 211 mm", BoxWidth, "102", true, false},
        {"a label ending exactly at 210 mm", BoxWidth, "101.5", false, false},
        {"a negative margin", BoxLeft, "-1", true, true},
        {"a negative gutter", BoxHorizGutter, "-2.5", false, true},
        {"no labels down", BoxDown, "0", false, true},
        {"a width of 0", BoxWidth, "0", false, true},
        {"more labels than a count can hold", BoxAcross, "40000", true, true},
        {"the layout as stored", BoxWidth, "99", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmLabels& e = Open();
        Type(e.txtLabel[static_cast<size_t>(c.box)], QString::fromLatin1(c.text));
        // The fit test ran while typing, before any box lost the focus.
        EXPECT_EQ(e.LayoutTooBig, c.tooBig);
        EXPECT_EQ(e.MeasuresInvalid, c.invalid);
        EXPECT_EQ(e.picPaper->PaperColor(), c.tooBig ? kRed : kYellow);
        const QImage image = e.picPaper->grab().toImage();
        EXPECT_EQ(image.pixelColor(image.width() / 2, 3), c.tooBig ? kRed : kYellow);
        ASSERT_TRUE(e.cmdSave->isEnabled());
        const QByteArray before = ReadFile(Dta());
        dialogs->shown.clear();
        e.cmdSave->click();
        if (c.invalid) {
            ASSERT_EQ(dialogs->messages().size(), 1);
            EXPECT_TRUE(dialogs->messages()[0].startsWith(QStringLiteral("You cannot save this layout, as its measures are not valid")));
        } else if (c.tooBig) {
            EXPECT_EQ(dialogs->messages(), QStringList{QString::fromLatin1(kLayoutTooBigMessage)});
        } else {
            EXPECT_TRUE(dialogs->messages().isEmpty());
        }
        const bool saved = !c.invalid && !c.tooBig;
        EXPECT_EQ(e.isVisible(), !saved);
        EXPECT_EQ(gLabelDesignResult == QStringLiteral("Update"), saved);
        if (!saved) {
            EXPECT_EQ(ReadFile(Dta()), before);
        }
        gLabelDesignResult.clear();
        LoadLabelLayouts();
    }
}

TEST_F(LayoutEditor, APaperChangeRunsTheFitTestAndEnablesSave)
{
    frmLabels& d = Open();
    Choose(7);   // "US 1 per Sheet": exactly the Letter paper's size
    EXPECT_FALSE(d.LayoutTooBig);
    EXPECT_FALSE(d.cmdSave->isEnabled());
    d.cboPaper->setCurrentIndex(0);   // A4 is narrower than 215.9 mm
    EXPECT_TRUE(d.LayoutTooBig);
    EXPECT_EQ(d.picPaper->PaperColor(), kRed);
    EXPECT_EQ(d.picPaper->ScaleWidth(), 210.0);
    EXPECT_TRUE(d.cmdSave->isEnabled());
    EXPECT_NEAR(double(d.picPaper->height()) / d.picPaper->width(), 297.0 / 210.0, 0.01);
    d.cboPaper->setCurrentIndex(1);
    EXPECT_FALSE(d.LayoutTooBig);
    EXPECT_EQ(d.picPaper->PaperColor(), kYellow);
    EXPECT_NEAR(double(d.picPaper->height()) / d.picPaper->width(), 279.4 / 215.9, 0.01);

    // Saved as it is, within the tolerance of its stored floats; also typed in inches.
    d.mnuUnitIn->trigger();
    EXPECT_EQ(Boxes(d), (QStringList{"8.50", "11.00", "0.00", "0.00", "1", "1", "0.00", "0.00"}));
    Type(d.txtLabel[BoxWidth], QStringLiteral("8.5"));
    Type(d.txtLabel[BoxHeight], QStringLiteral("11"));
    EXPECT_FALSE(d.LayoutTooBig);
    d.cmdSave->click();
    EXPECT_TRUE(dialogs->messages().isEmpty());
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(ReadFile(Dta()), BuiltInFileByHand());
}

TEST_F(LayoutEditor, LabelsEndingAtTheEdgeFitWithinTheStoredFloatsTolerance)
{
    // Two 104.9 mm labels, 0.1 mm apart, 0.1 mm from the left: 210 mm as decimals, a few
    // millionths more as the floats the file holds.
    LabelLayout& l = gLabelLayouts[4];
    l.LabelWidth = 104.9f;
    l.HorizGutter = 0.1f;
    l.LeftMargin = 0.1f;
    ASSERT_GT((double(l.LabelWidth) + l.HorizGutter) + l.LeftMargin + l.LabelWidth, 210.0);
    frmLabels& d = Open();
    Choose(4);
    EXPECT_FALSE(d.LayoutTooBig);
    EXPECT_EQ(d.picPaper->PaperColor(), kYellow);
    // 0.01 mm more is too wide.
    Type(d.txtLabel[BoxLeft], QStringLiteral("0.11"));
    EXPECT_TRUE(d.LayoutTooBig);
    Type(d.txtLabel[BoxLeft], QStringLiteral("0.1"));
    EXPECT_FALSE(d.LayoutTooBig);
    d.cmdSave->click();
    EXPECT_TRUE(dialogs->messages().isEmpty());
    EXPECT_FALSE(d.isVisible());
}

TEST_F(LayoutEditor, AddNewRefusesTitlesThatCannotBeStoredApart)
{
    frmLabels& d = Open();
    struct Case {
        const char* what;
        std::vector<std::optional<QString>> answers;
        QStringList messages;
        QString title;   // the title shown afterwards
        bool startsNew;
    };
    const QString dup = QStringLiteral("The layout %1 already exists - please select another title");
    const QString longDup = QStringLiteral("A4 14 per sheet") + QString(10, QLatin1Char(' ')) + QStringLiteral("x");
    const Case cases[] = {
        {"a new title", {QStringLiteral("Shelf tags")}, {}, QStringLiteral("Shelf tags"), true},
        {"spaces around it are dropped", {QStringLiteral("  Shelf tags  ")}, {}, QStringLiteral("Shelf tags"), true},
        {"a duplicate, asked again, then cancelled",
         {QStringLiteral("A4 14 per sheet"), std::nullopt},
         {dup.arg(QStringLiteral("A4 14 per sheet"))},
         QStringLiteral("A4 14 per sheet"),
         false},
        {"other capitals are another title", {QStringLiteral("a4 14 PER sheet")}, {}, QStringLiteral("a4 14 PER sheet"), true},
        {"a duplicate once cut to 25 characters, then a good one",
         {longDup, QStringLiteral("Bin labels")},
         {dup.arg(longDup)},
         QStringLiteral("Bin labels"),
         true},
        {"an empty title ends the command", {QString()}, {}, QStringLiteral("A4 14 per sheet"), false},
        {"blanks alone end the command", {QStringLiteral("    ")}, {}, QStringLiteral("A4 14 per sheet"), false},
        {"characters outside Windows-1252, then one inside",
         {QStringLiteral("Étiquettes \u2713"), QStringLiteral("Étiquettes €")},
         {QStringLiteral("The title Étiquettes \u2713 holds characters that cannot be stored - please select another title")},
         QStringLiteral("Étiquettes €"),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Choose(0);
        Choose(3);
        dialogs->shown.clear();
        for (const auto& a : c.answers) dialogs->inputAnswers.push_back(a);
        d.cmdAddNew->click();
        EXPECT_TRUE(dialogs->inputAnswers.empty());
        EXPECT_EQ(dialogs->messages(), c.messages);
        int asked = 0;
        for (const ShownDialog& s : dialogs->shown) {
            if (s.kind != QStringLiteral("inputbox")) continue;
            ++asked;
            EXPECT_EQ(s.text, QString::fromLatin1(kNewLayoutPrompt));
        }
        EXPECT_EQ(asked, static_cast<int>(c.answers.size()));
        EXPECT_EQ(d.txtTitle->text(), c.title);
        EXPECT_EQ(d.EditExisting, !c.startsNew);
        // The new layout starts as a copy of the one shown.
        EXPECT_EQ(Boxes(d), (QStringList{"99.00", "38.00", "4.50", "15.00", "2", "7", "2.50", "0.00"}));
        EXPECT_FALSE(d.cmdSave->isEnabled());
    }
}

TEST_F(LayoutEditor, SaveUpdatesInPlaceAndTheFileMatchesHandBuiltRecords)
{
    frmLabels& d = Open();
    Choose(5);   // "A4 21 per sheet", not the default
    Type(d.txtLabel[BoxWidth], QStringLiteral("62.5"));
    Type(d.txtLabel[BoxVertGutter], QStringLiteral("0.25"));
    d.cmdSave->click();
    EXPECT_TRUE(dialogs->messages().isEmpty());
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(gLabelDesignResult, QStringLiteral("Update"));
    const QByteArray expected = FileByHand({{5, {"A4 21 per sheet", 0, 62.5, 38, 8, 15.5, 3, 7, 2.5, 0.25, 0}}});
    EXPECT_EQ(ReadFile(Dta()), expected);
    EXPECT_EQ(ReadFile(Dta()).size(), 14 * 61);
    // The other layouts' marks stay: "A4 14 per sheet" is still the default.
    EXPECT_EQ(gLabelLayouts[3].IsDefault, -1);

    // Renamed and made the default: the mark moves, never two.
    gLabelDesignResult.clear();
    frmLabels& again = Open();
    Choose(12);
    again.txtTitle->setFocus();
    again.txtTitle->selectAll();
    QTest::keyClicks(again.txtTitle, QStringLiteral("Address labels"));
    EXPECT_TRUE(again.cmdSave->isEnabled());
    again.chkDefault->click();
    again.cmdSave->click();
    EXPECT_TRUE(dialogs->messages().isEmpty());
    LayoutRow us30 = kBuiltInRows[12];
    us30.title = "Address labels";
    us30.isDefault = -1;
    LayoutRow a4_14 = kBuiltInRows[3];
    a4_14.isDefault = 0;
    EXPECT_EQ(ReadFile(Dta()),
              FileByHand({{3, a4_14}, {5, {"A4 21 per sheet", 0, 62.5, 38, 8, 15.5, 3, 7, 2.5, 0.25, 0}}, {12, us30}}));
    int defaults = 0;
    for (const LabelLayout& l : gLabelLayouts) defaults += l.isDefault() ? 1 : 0;
    EXPECT_EQ(defaults, 1);
}

TEST_F(LayoutEditor, SaveRefusesATitleThatIsEmptyOrTakenByAnotherLayout)
{
    frmLabels& d = Open();
    Choose(4);
    const QByteArray before = ReadFile(Dta());
    struct Case { const char* title; const char* message; };
    const Case cases[] = {
        {"   ", "Please enter a title for this layout"},
        {"A4 24 per sheet", "The layout A4 24 per sheet already exists - please select another title"},
        {"US 80 per Sheet          !", "The layout US 80 per Sheet          ! already exists - please select another title"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        dialogs->shown.clear();
        d.txtTitle->setText(QString::fromLatin1(c.title));
        d.chkDefault->click();
        d.cmdSave->click();
        EXPECT_EQ(dialogs->messages(), QStringList{QString::fromLatin1(c.message)});
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(ReadFile(Dta()), before);
    }
    // Its own title is no duplicate.
    dialogs->shown.clear();
    d.txtTitle->setText(QStringLiteral("A4 16 per sheet"));
    d.cmdSave->click();
    EXPECT_TRUE(dialogs->messages().isEmpty());
    EXPECT_FALSE(d.isVisible());
}

TEST_F(LayoutEditor, AddNewThenSaveAppendsTheNewLayoutAsTheOnlyDefault)
{
    frmLabels& d = Open();
    Choose(6);   // "A4 24 per sheet" as the starting point
    dialogs->inputAnswers.push_back(QStringLiteral("Shelf tags"));
    d.cmdAddNew->click();
    Type(d.txtLabel[BoxHeight], QStringLiteral("33.9"));
    d.chkDefault->click();
    ASSERT_TRUE(d.chkDefault->isChecked());
    d.cmdSave->click();
    EXPECT_TRUE(dialogs->messages().isEmpty());
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(gLabelDesignResult, QStringLiteral("Update"));
    ASSERT_EQ(gLabelLayouts.size(), 15u);
    EXPECT_EQ(d.cboLabels->count(), 15);
    EXPECT_EQ(d.cboLabels->currentIndex(), 14);
    EXPECT_TRUE(d.EditExisting);

    LayoutRow a4_14 = kBuiltInRows[3];
    a4_14.isDefault = 0;
    const QByteArray expected =
        FileByHand({{3, a4_14}, {14, {"Shelf tags", 0, 63, 33.9, 8, 8.5, 3, 8, 2.5, 0, -1}}});
    const QByteArray file = ReadFile(Dta());
    ASSERT_EQ(file.size(), 15 * 61);
    for (int i = 0; i < file.size(); ++i)
        ASSERT_EQ(static_cast<unsigned char>(file[i]), static_cast<unsigned char>(expected[i]))
            << "record " << i / 61 << " offset " << i % 61;

    // The next opening shows it as the default.
    frmLabels& again = Open();
    EXPECT_EQ(again.cboLabels->currentIndex(), 14);
    EXPECT_EQ(again.txtTitle->text(), QStringLiteral("Shelf tags"));
}

TEST_F(LayoutEditor, UnitSwitchesAndSavingStartFromTheHeldMillimetres)
{
    frmLabels& d = Open();
    // A box the user typed: 99.00 mm to inches and back is 99.00 again.
    Type(d.txtLabel[BoxWidth], QStringLiteral("99"));
    d.mnuUnitIn->trigger();
    EXPECT_TRUE(d.mnuUnitIn->isChecked());
    EXPECT_FALSE(d.mnuUnitMM->isChecked());
    EXPECT_EQ(d.txtLabel[BoxWidth]->text(), QStringLiteral("3.90"));
    EXPECT_EQ(d.txtLabel[BoxAcross]->text(), QStringLiteral("2"));
    d.mnuUnitIn->trigger();   // already in inches: nothing changes, the mark stays
    EXPECT_TRUE(d.mnuUnitIn->isChecked());
    EXPECT_EQ(d.txtLabel[BoxWidth]->text(), QStringLiteral("3.90"));
    d.mnuUnitMM->trigger();
    EXPECT_EQ(d.txtLabel[BoxWidth]->text(), QStringLiteral("99.00"));
    EXPECT_TRUE(d.mnuUnitMM->isChecked());

    // A box holding no number keeps its text across a switch.
    Type(d.txtLabel[BoxVertGutter], QString());
    d.mnuUnitIn->trigger();
    EXPECT_EQ(d.txtLabel[BoxVertGutter]->text(), QString());
    d.mnuUnitMM->trigger();

    // "US 6 per Sheet": only the left margin is edited, in inches; every other measure keeps
    // the stored float to the last bit.
    Choose(8);
    d.mnuUnitIn->trigger();
    EXPECT_EQ(Boxes(d), (QStringList{"4.00", "3.33", "0.16", "0.50", "2", "3", "0.19", "0.00"}));
    d.mnuUnitMM->trigger();
    d.mnuUnitIn->trigger();
    Type(d.txtLabel[BoxLeft], QStringLiteral("0.25"));
    EXPECT_DOUBLE_EQ(d.FieldInMM(BoxLeft), 6.35);
    EXPECT_DOUBLE_EQ(d.FieldInMM(BoxHeight), static_cast<double>(84.582f));
    d.cmdSave->click();
    EXPECT_TRUE(dialogs->messages().isEmpty());
    LayoutRow us6 = kBuiltInRows[8];
    us6.left = 0.25 * 25.4;
    EXPECT_EQ(ReadFile(Dta()), FileByHand({{8, us6}}));
}

TEST_F(LayoutEditor, AFailedWriteLeavesTheOldFileWholeAndTheEditorOpen)
{
    frmLabels& d = Open();
    Choose(2);
    Type(d.txtLabel[BoxTop], QStringLiteral("10"));
    dialogs->inputAnswers.push_back(QStringLiteral("Jar labels"));
    d.cmdAddNew->click();
    const QByteArray before = ReadFile(Dta());
    const auto layoutsBefore = gLabelLayouts;
    {
        WriteBlocker blocked(gAppFolder);
        d.cmdSave->click();
    }
    ASSERT_EQ(dialogs->messages().size(), 1);
    EXPECT_TRUE(dialogs->messages()[0].startsWith(QStringLiteral("The label layouts could not be saved to ") + Dta()));
    EXPECT_EQ(ReadFile(Dta()), before);
    EXPECT_EQ(QDir(gAppFolder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("label.dta")});
    EXPECT_EQ(gLabelLayouts, layoutsBefore);
    EXPECT_TRUE(gLabelDesignResult.isEmpty());
    EXPECT_TRUE(d.isVisible());
    // The user's edits are all still there, and saving again works.
    EXPECT_EQ(d.txtTitle->text(), QStringLiteral("Jar labels"));
    EXPECT_EQ(d.txtLabel[BoxTop]->text(), QStringLiteral("10"));
    EXPECT_FALSE(d.EditExisting);
    EXPECT_EQ(d.cboLabels->count(), 14);
    d.cmdSave->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(ReadFile(Dta()), FileByHand({{14, {"Jar labels", 0, 99, 139, 5.5, 10, 2, 2, 2.5, 0, 0}}}));
}

TEST_F(LayoutEditor, CancelAndTheTypeAheadListsLeaveTheTableAsItWas)
{
    frmLabels& d = Open();
    // Type-ahead in the layout list chooses on leaving it.
    d.cboLabels->setFocus();
    d.cboLabels->lineEdit()->selectAll();
    QTest::keyClicks(d.cboLabels, QStringLiteral("us 3"));
    EXPECT_EQ(d.cboLabels->currentText(), QStringLiteral("us 30 per Sheet"));
    EXPECT_EQ(d.cboLabels->currentIndex(), 3) << "typing alone chooses nothing";
    d.txtTitle->setFocus();
    EXPECT_EQ(d.cboLabels->currentIndex(), 12);
    EXPECT_EQ(d.txtTitle->text(), QStringLiteral("US 30 per Sheet"));
    // And in the paper list.
    d.cboPaper->setFocus();
    d.cboPaper->lineEdit()->selectAll();
    QTest::keyClicks(d.cboPaper, QStringLiteral("a"));
    d.txtTitle->setFocus();
    EXPECT_EQ(d.cboPaper->currentIndex(), 0);
    EXPECT_TRUE(d.LayoutTooBig) << "three 66.675 mm labels across do not fit A4 with their margins";

    Type(d.txtLabel[BoxWidth], QStringLiteral("10"));
    const auto before = gLabelLayouts;
    const QByteArray file = ReadFile(Dta());
    d.cmdCancel->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(gLabelLayouts, before);
    EXPECT_EQ(ReadFile(Dta()), file);
    EXPECT_TRUE(gLabelDesignResult.isEmpty());
}
