// RenderLabel, the window's painter pass: its guards, the surface it leaves in force, the
// messages of the pictures the painter could not draw and the font lists it hands on.
#include "app/frmMain.h"
#include "board/BoardControls.h"
#include "model/Globals.h"
#include "model/MergeGlobals.h"
#include "model/ProgramSettings.h"
#include "platform/DrawSurface.h"
#include "platform/PictureCache.h"
#include "printing/PrintPanel.h"
#include "printing/PrintTargets.h"
#include "render/LabelPainter.h"
#include "render/RenderFixture.h"
#include "support/ScriptedDialogs.h"

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

using rt::Shape;

// A black box of 20 x 10 mm.
ObjectRecord Box(float x, float y) { return Shape(KindRectangle, x, y, 20, 10, 0, 0, 0x000000); }

ObjectRecord Picture(const QString& path, float x, float y)
{
    ObjectRecord o;
    o.Kind = KindPicture;
    o.setText(path);
    o.X = x;
    o.Y = y;
    o.Width = 20;
    o.Height = 10;
    return o;
}

// A main window whose board is 800 x 600 pixels at 4 pixels a millimetre; the label is
// 100 x 60 mm.
class WindowPass : public ::testing::Test {
protected:
    std::unique_ptr<frmMain> form;

    void SetUp() override
    {
        form = std::make_unique<frmMain>();
        form->Board->picBoard->setBoardSize(800, 600);
        form->Board->picBoard->surface().setScale(0, 0, 200, 150);
        form->FormActivated = true;
        gLabelWidth = 100;
        gLabelHeight = 60;
        gSettings = ProgramSettings{};
        for (QString& f : gMergeFields) f.clear();
        gMergeFieldUpper = -1;
    }
    void TearDown() override
    {
        form.reset();
    }

    ImageSurface page{DrawSurface::Kind::Picture};
    void makePage()
    {
        page.resizePixels(794, 1123, 96);
        page.setScaleMode(vbMillimeters);
    }
    // A print run of the window's design on the page.
    std::unique_ptr<DesignPrintTarget> pageRun()
    {
        return std::make_unique<DesignPrintTarget>(form->Document, form->View, &page, form->PanelPrint->RunPaintOptions(),
                                                   nullptr);
    }
};

TEST_F(WindowPass, GuardsChangeNothing)
{
    form->Objects.push_back(Box(10, 10));
    form->OriginX = 123;
    form->SkipDrawIndex = 0;
    form->FormActivated = false;
    form->Board->RenderLabel(0, 0, false);
    EXPECT_EQ(form->OriginX, 123);
    EXPECT_EQ(form->SkipDrawIndex, 0);
    EXPECT_FALSE(form->Board->lblHold.exists(0));

    form->FormActivated = true;
    form->RedrawSuspended = true;
    form->Board->RenderLabel(0, 0, false);
    EXPECT_EQ(form->OriginX, 123);
    EXPECT_EQ(form->SkipDrawIndex, 0);

    form->RedrawSuspended = false;
    form->Board->RenderLabel(0, 0, false);
    EXPECT_EQ(form->OriginX, 50);
    EXPECT_EQ(form->SkipDrawIndex, -1);
}

TEST_F(WindowPass, BoardPassInTheMiddleOfARunLeavesTheRunsSurface)
{
    form->Objects.push_back(Box(10, 10));
    makePage();
    const auto run = pageRun();
    run->paintLabel(0, 0);
    form->Board->RenderLabel(0, 0, false);
    EXPECT_EQ(run->surface(), &page);
    const QImage& board = form->Board->picBoard->surface().image();
    EXPECT_EQ(board.pixelColor(int((form->OriginX + 20) * 4), int((form->OriginY + 15) * 4)), QColor(Qt::black));
}

TEST_F(WindowPass, BlankFontNameAndSizeComeFromTheWindowsFontLists)
{
    form->cboFont = new QComboBox(form.get());
    form->cboFont->setEditable(true);
    form->cboFont->setEditText(QStringLiteral("Liberation Serif"));
    form->cboSize = new QComboBox(form.get());
    form->cboSize->setEditable(true);
    form->cboSize->setEditText(QStringLiteral("20"));
    ObjectRecord t = rt::Text(QStringLiteral("H"), 10, 10, 60, 10, 0, 0);
    t.FontName.clear();
    form->Objects.push_back(t);
    form->Zoom = 2.0;   // not applied to the size from the list
    form->Board->RenderLabel(0, 0, false);
    EXPECT_EQ(form->Board->picBoard->surface().fontName(), QStringLiteral("Liberation Serif"));
    EXPECT_DOUBLE_EQ(form->Board->picBoard->surface().fontSize(), 20.0);
}

TEST_F(WindowPass, UnreadablePictureIsShownOncePerPassAndOncePerRun)
{
    QTemporaryDir dir;
    const QString bad = dir.filePath(QStringLiteral("bad.jpg"));
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("this is no picture at all");
    f.close();
    form->Objects.push_back(Picture(bad, 10, 10));
    form->Objects.push_back(Picture(bad, 10, 30));
    ScopedScriptedDialogs dialogs;
    form->Board->RenderLabel(0, 0, false);
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Invalid Picture Format")});
    EXPECT_EQ(LastRenderReport().Pictures.size(), 2u);
    EXPECT_EQ(form->Objects.size(), 2u);

    // A print run shows it once for the run, not once per label.
    makePage();
    const auto run = pageRun();
    for (int i = 0; i < 5; ++i) run->paintLabel(0, 70.0 * (i % 4));
    EXPECT_EQ(dialogs->messages().size(), 2);
}

TEST_F(WindowPass, MissingPictureIsShownOncePerPassAndOncePerRun)
{
    QTemporaryDir dir;
    const QString gone = dir.filePath(QStringLiteral("gone.jpg"));
    form->Objects.push_back(Picture(gone, 40, 10));
    form->Objects.push_back(Picture(gone, 40, 30));
    ScopedScriptedDialogs dialogs;
    form->Board->RenderLabel(0, 0, false);
    const QString message = QStringLiteral("The file: ") + gone + QStringLiteral(" has been removed");
    EXPECT_EQ(dialogs->messages(), QStringList{message});

    // Each board pass shows it again; a print run of many labels once.
    form->Board->RenderLabel(0, 0, false);
    EXPECT_EQ(dialogs->messages().size(), 2);
    makePage();
    auto run = pageRun();
    for (int i = 0; i < 8; ++i) run->paintLabel(0, 35.0 * i);
    EXPECT_EQ(dialogs->messages().size(), 3);
    form->Board->RenderLabel(0, 0, false);   // the run ends with a board pass
    EXPECT_EQ(dialogs->messages().size(), 4);
    run = pageRun();
    run->paintLabel(0, 0);
    run->paintLabel(0, 70);
    EXPECT_EQ(dialogs->messages().size(), 5);
    EXPECT_EQ(dialogs->messages().last(), message);
}

// A print run's passes share the run's pictures: a file removed after the first label still
// prints on the others; a pass outside the run finds it gone.
TEST_F(WindowPass, APrintRunShowsEachPictureAsItWasAtItsFirstLabel)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("logo.jpg"));
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::black);
    ASSERT_TRUE(logo.save(path));
    form->Objects.push_back(Picture(path, 10, 10));
    ScopedScriptedDialogs dialogs;
    makePage();
    const auto run = pageRun();
    run->paintLabel(0, 0);
    ASSERT_TRUE(run->LastReport().Pictures.empty());
    ASSERT_TRUE(QFile::remove(path));
    run->paintLabel(0, 70);
    EXPECT_TRUE(run->LastReport().Pictures.empty());
    EXPECT_TRUE(dialogs->messages().isEmpty());
    const QImage img = page.image();
    EXPECT_EQ(QColor(img.pixel(int(20 * 794 / 210.0), int(85 * 1123 / 297.0))), QColor(Qt::black));

    const auto outside = pageRun();
    outside->paintLabel(0, 140);
    ASSERT_EQ(outside->LastReport().Pictures.size(), 1u);
    EXPECT_FALSE(outside->LastReport().Pictures.front().Unreadable);
}

}  // namespace
