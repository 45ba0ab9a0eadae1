// Creating objects on the board with every tool, through the board's mouse events, against
// the records they store; the click rule; tools that create nothing.
#include "BoardFixture.h"

#include "platform/AnsiText.h"
#include "support/MetafileWriter.h"
#include "merge/MergePanel.h"
#include "editing/PicturePanel.h"
#include "editing/BarcodePanel.h"
#include "editing/DrawingPanel.h"

#include <QCheckBox>
#include <QMenu>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QListWidget>

using namespace bt;

namespace {

void SetSwatch(QLabel* swatch, QColor c)
{
    QPalette pal = swatch->palette();
    pal.setColor(QPalette::Window, c);
    swatch->setPalette(pal);
}

// A small metafile: a red and a blue rectangle over a window of 200 x 100 units.
metafile::Writer SmallDrawing()
{
    metafile::Writer w;
    w.record(0x020B, {0, 0});
    w.record(0x020C, {100, 200});
    w.record(0x02FA, {5, 0, 0, 0, 0});
    w.record(0x012D, {0});
    w.record(0x02FC, {0, 0x00FF, 0, 0});
    w.record(0x012D, {1});
    w.record(0x041B, {100, 100, 0, 0});
    w.record(0x0000, {});
    return w;
}

// The drawing without a placeable header.
QByteArray SmallWmf() { return SmallDrawing().plain(3); }

// The same drawing behind a placeable header whose box is w x h units at `inch` units an inch.
QByteArray PlaceableWmf(int w, int h, int inch) { return SmallDrawing().placeable(3, w, h, inch); }

class Creation : public BoardTest {
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        SetSwatch(form->PanelDrawing->lblFCol[6], QColor(0, 0, 255));     // outline: red in BGR is 0x0000FF
        SetSwatch(form->PanelDrawing->lblBCol[6], QColor(0, 255, 0));
        SetListIndex(form->PanelDrawing->cboWeight, 2, ChangeEvent::Silent);
        SetComboText(form->cboFont, QStringLiteral("Liberation Sans"), ChangeEvent::Silent);
        SetComboText(form->cboSize, QStringLiteral("12"), ChangeEvent::Silent);
    }
    QString File(const QString& name, const QByteArray& bytes)
    {
        const QString p = dir.filePath(name);
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return p;
    }
    QString Jpeg(const QString& name, int w, int h)
    {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::darkCyan);
        const QString p = dir.filePath(name);
        EXPECT_TRUE(img.save(p, "JPG"));
        return p;
    }
    const ObjectRecord& Last() const { return form->Objects.back(); }
    void ExpectSelectedNew()
    {
        EXPECT_EQ(form->SelectedIndex, form->ObjectUpper());
        EXPECT_EQ(form->ActiveTool, ToolSelect);
        EXPECT_TRUE(gModified);
        EXPECT_TRUE(form->mnuEditCopy->isEnabled());
        EXPECT_TRUE(form->mnuArrangeBTF->isEnabled());
        EXPECT_FALSE(form->mnuArrAlign->menuAction()->isEnabled());
        EXPECT_EQ(Passes(), 1);
    }
};

TEST_F(Creation, GesturesStoreTheirRecords)
{
    struct Case {
        const char* what;
        std::function<void(frmMain&)> arrange;
        int16_t tool;
        double x1, y1, x2, y2;   // label millimetres
        int16_t kind;
        double x, y, w, h;
        int16_t style;
        uint32_t color;
        int32_t extra;
    };
    const Case cases[] = {
        {"rectangle with the fill", [](frmMain&) {}, ToolRectangle, 10, 5, 40, 25, KindRectangle, 10, 5, 30, 20, 2, 0xFF0000, 0x00FF00},
        {"rectangle drawn up and left, transparent",
         [](frmMain& f) { SetCheckValue(f.PanelDrawing->chkTransparent, 1, ChangeEvent::Silent); }, ToolRectangle, 40, 25, 10, 5,
         KindRectangle, 10, 5, 30, 20, 2, 0xFF0000, -1},
        {"rounded rectangle", [](frmMain&) {}, ToolRoundedRectangle, 5, 5, 25, 15, KindRoundedRectangle, 5, 5, 20, 10, 2, 0xFF0000, 0x00FF00},
        {"ellipse", [](frmMain&) {}, ToolEllipse, 5, 5, 25, 15, KindEllipse, 5, 5, 20, 10, 2, 0xFF0000, 0x00FF00},
        {"horizontal 30 mm line", [](frmMain&) {}, ToolLine, 10, 10, 40, 12, KindLine, 10, 10, 30, 0.1, 2, 0xFF0000, 0},
        {"vertical 30 mm line", [](frmMain&) {}, ToolLine, 10, 5, 11, 35, KindLine, 10, 5, 0.1, 30, 2, 0xFF0000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        form->Board->RenderLabel(0, 0, false);
        SetCheckValue(form->PanelDrawing->chkTransparent, 0, ChangeEvent::Silent);
        c.arrange(*form);
        gModified = false;
        Arm(c.tool);
        Press(BX(c.x1), BY(c.y1));
        MoveTo(BX((c.x1 + c.x2) / 2), BY((c.y1 + c.y2) / 2));
        MoveTo(BX(c.x2), BY(c.y2));
        gRenderLabelPasses = 0;
        Release(BX(c.x2), BY(c.y2));
        ASSERT_EQ(form->Objects.size(), 1u);
        const ObjectRecord& o = Last();
        EXPECT_EQ(o.Kind, c.kind);
        EXPECT_NEAR(o.X, c.x, 1e-4);
        EXPECT_NEAR(o.Y, c.y, 1e-4);
        EXPECT_NEAR(o.Width, c.w, 1e-4);
        EXPECT_NEAR(o.Height, c.h, 1e-4);
        EXPECT_EQ(o.Style, c.style);
        EXPECT_EQ(o.Color, c.color);
        EXPECT_EQ(o.Extra, c.extra);
        EXPECT_EQ(TrimBlanks(o.Text), QString());   // a cleared slot: nothing inherited
        ExpectSelectedNew();
        EXPECT_FALSE(form->Board->shpLine->Visible());
        EXPECT_TRUE(form->Board->shpBox->Visible());
        EXPECT_FLOAT_EQ(form->Board->lblHold(0)->Left(), float(BX(c.x)));
    }
}

TEST_F(Creation, PostNetAndRoyalMailTakeTheSizeOfTheirData)
{
    struct Case {
        int type;
        const char* data;
        double w, h;
    };
    for (const Case& c : {Case{12, "12345", 36.7284, 3.175}, Case{13, "AB12CD", 32.45, 5.0}}) {
        SCOPED_TRACE(c.type);
        Clear();
        SetListIndex(form->PanelBarcode->cboBCode, c.type, ChangeEvent::Silent);
        SetText(form->PanelBarcode->txtBCodeData, QString::fromLatin1(c.data), ChangeEvent::Silent);
        Arm(ToolBarcode);
        Drag(BX(10), BY(10), BX(60), BY(30));
        ASSERT_EQ(form->Objects.size(), 1u);
        EXPECT_EQ(Last().Kind, KindBarcode);
        EXPECT_EQ(Last().Style, c.type);
        EXPECT_NEAR(Last().X, 10, 1e-4);
        EXPECT_NEAR(Last().Width, c.w, 1e-4);
        EXPECT_NEAR(Last().Height, c.h, 1e-4);
        EXPECT_EQ(Last().Text, QString::fromLatin1(c.data));
        EXPECT_EQ(TrimBlanks(Last().FontName), QStringLiteral("Liberation Sans"));
        EXPECT_EQ(Last().FontSize, 12);
    }
}

TEST_F(Creation, BarcodesThatCannotBeMadeLeaveEverythingAsItWas)
{
    struct Case {
        const char* what;
        int type;
        const char* data;
        double dragMm;
        int16_t toolAfter;
    };
    const Case cases[] = {
        {"a click keeps the tool armed", 7, "ABC", 0.5, ToolBarcode},
        {"no symbology chosen", -1, "ABC", 30, ToolSelect},
        {"data the symbology refuses", 0, "not digits", 30, ToolSelect},   // UPC-A
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetListIndex(form->PanelBarcode->cboBCode, c.type, ChangeEvent::Silent);
        SetText(form->PanelBarcode->txtBCodeData, QString::fromLatin1(c.data), ChangeEvent::Silent);
        gModified = false;
        form->mnuEditCopy->setEnabled(false);
        Arm(ToolBarcode);
        Drag(BX(10), BY(10), BX(10 + c.dragMm), BY(10 + c.dragMm));
        EXPECT_TRUE(form->Objects.empty());
        EXPECT_FALSE(gModified);
        EXPECT_FALSE(form->mnuEditCopy->isEnabled());
        EXPECT_EQ(form->SelectedIndex, -1);
        EXPECT_FALSE(form->Board->shpBox->Visible());
        EXPECT_EQ(form->ActiveTool, c.toolAfter);
    }
}

TEST_F(Creation, ClickRuleIsStrictlyBelowOnePointOneUnits)
{
    // The frame of exact 32-bit float sizes, as the band would leave it, then the release.
    for (float side : {1.09f, 1.1f}) {
        SCOPED_TRACE(side);
        Clear();
        SetListIndex(form->PanelBarcode->cboBCode, 7, ChangeEvent::Silent);
        SetText(form->PanelBarcode->txtBCodeData, QStringLiteral("ABC"), ChangeEvent::Silent);
        Arm(ToolBarcode);
        Press(BX(20), BY(10));
        form->Board->shpBox->Move(float(BX(20)), float(BY(10)), side, side);
        Release(BX(20) + side, BY(10) + side);
        EXPECT_EQ(form->Objects.size(), side < 1.1f ? 0u : 1u);
    }
}

TEST_F(Creation, AShapeSmallerThanAClickIsNotMade)
{
    struct Case {
        const char* what;
        int16_t tool;
        double w, h;   // the drag, label millimetres
    };
    const Case cases[] = {
        {"a rectangle clicked", ToolRectangle, 0, 0},
        {"a rounded rectangle clicked", ToolRoundedRectangle, 0, 0},
        {"an ellipse clicked", ToolEllipse, 0, 0},
        {"a rectangle too low", ToolRectangle, 30, 0.8},
        {"an ellipse too narrow", ToolEllipse, 0.8, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        gModified = false;
        form->mnuEditCopy->setEnabled(false);
        Arm(c.tool);
        form->ToolPointer = 2;
        Drag(BX(20), BY(10), BX(20 + c.w), BY(10 + c.h));
        EXPECT_TRUE(form->Objects.empty());
        EXPECT_FALSE(gModified);
        EXPECT_FALSE(form->mnuEditCopy->isEnabled());
        EXPECT_EQ(form->SelectedIndex, -1);
        EXPECT_FALSE(form->Board->shpBox->Visible());
        // The tool stays armed, with its pointer, for the drag that was meant.
        EXPECT_EQ(form->ActiveTool, c.tool);
        EXPECT_EQ(form->ToolPointer, 2);
        Drag(BX(20), BY(10), BX(30), BY(15));
        ASSERT_EQ(form->Objects.size(), 1u);
        EXPECT_EQ(Last().Kind, c.tool);
        EXPECT_NEAR(Last().Width, 10, 1e-3);
        // A click on the new shape with the tool armed again makes nothing over it either.
        Arm(c.tool);
        Press(BX(25), BY(12));
        Release(BX(25), BY(12));
        EXPECT_EQ(form->Objects.size(), 1u);
    }
}

TEST_F(Creation, ASecondButtonStartsTheBandAgainAndTheFirstButtonEndsIt)
{
    struct Case {
        const char* what;
        int16_t tool;
        bool overAnObject;   // the band starts over a rectangle already drawn
    };
    const Case cases[] = {
        {"rectangle on the board", ToolRectangle, false},
        {"ellipse over an object", ToolEllipse, true},
        {"line on the board", ToolLine, false},
        {"line over an object", ToolLine, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        if (c.overAnObject) {
            ObjectRecord r;
            r.Kind = KindRectangle;
            r.X = 5;
            r.Y = 5;
            r.Width = 30;
            r.Height = 20;
            r.Extra = -1;
            form->Objects.push_back(r);
            form->Board->lblHold(0)->show();
            form->Board->RenderLabel(0, 0, false);
        }
        const size_t before = form->Objects.size();
        int menus = 0;
        form->Editing->PopupMenu = [&](QMenu*, const QPoint&) { ++menus; };
        Arm(c.tool);
        Press(BX(10), BY(10));
        MoveTo(BX(20), BY(15));
        // The right button goes down too: the band starts again where it went down.
        Send(QEvent::MouseButtonPress, BX(12), BY(14), Qt::RightButton, Qt::LeftButton | Qt::RightButton);
        if (c.tool == ToolLine) {
            EXPECT_TRUE(form->Board->DrawingLine);
            EXPECT_FLOAT_EQ(form->Board->shpLine->X1(), float(BX(12)));
            EXPECT_FLOAT_EQ(form->Board->shpLine->Y1(), float(BY(14)));
        } else {
            EXPECT_TRUE(form->Board->DrawingBox);
            EXPECT_FLOAT_EQ(form->Board->shpBox->Left(), float(BX(12)));
            EXPECT_FLOAT_EQ(form->Board->shpBox->Top(), float(BY(14)));
            EXPECT_FLOAT_EQ(form->Board->shpBox->Width(), 0);
        }
        MoveTo(BX(25), BY(20), Qt::LeftButton | Qt::RightButton);
        // Its release makes nothing while the left button is held.
        Send(QEvent::MouseButtonRelease, BX(25), BY(20), Qt::RightButton, Qt::LeftButton);
        EXPECT_EQ(form->Objects.size(), before);
        EXPECT_TRUE(form->Board->DrawingBox || form->Board->DrawingLine);
        MoveTo(BX(42), BY(16));
        Release(BX(42), BY(16));
        ASSERT_EQ(form->Objects.size(), before + 1);
        const ObjectRecord& o = Last();
        EXPECT_EQ(o.Kind, c.tool);
        EXPECT_NEAR(o.X, 12, 0.3);
        EXPECT_NEAR(o.Y, 14, 0.3);
        EXPECT_NEAR(o.Width, 30, 0.3);
        EXPECT_NEAR(o.Height, c.tool == ToolLine ? 0.1 : 2, 0.3);
        EXPECT_EQ(menus, 0);
        EXPECT_EQ(board->mouseCapture(), nullptr);
    }
}

TEST_F(Creation, PicturesTakeTheFrameOrTheirCappedNaturalSize)
{
    const QString wide = Jpeg(QStringLiteral("wide.jpg"), 567, 189);   // 150 x 50 mm at 96 dpi
    struct Case {
        const char* what;
        QString file;
        double dragMm;
        double w, h;
    };
    const Case cases[] = {
        {"a click: 90 % of the label's width, aspect kept", wide, 0, 90, 30},
        {"a frame: the frame's size", wide, 20, 20, 20},
        {"a metafile", File(QStringLiteral("small.wmf"), SmallWmf()), 15, 15, 15},
        // 567 x 189 units at 96 an inch: 150 x 50 mm, as the wide picture above.
        {"a metafile click: capped as a picture", File(QStringLiteral("wide.wmf"), PlaceableWmf(567, 189, 96)), 0, 90, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        form->PanelPicture->PictureFile = c.file;
        Arm(ToolPicture);
        Drag(BX(5), BY(4), BX(5 + c.dragMm), BY(4 + c.dragMm));
        ASSERT_EQ(form->Objects.size(), 1u);
        EXPECT_EQ(Last().Kind, KindPicture);
        EXPECT_EQ(Last().Text, c.file);
        EXPECT_NEAR(Last().X, 5, 1e-4);
        EXPECT_NEAR(Last().Width, c.w, 1e-3);
        EXPECT_NEAR(Last().Height, c.h, 1e-3);
        EXPECT_TRUE(dialogs->messages().isEmpty());
    }
    // A file that is no picture: nothing is made, one message, the flag as it was.
    Clear();
    gModified = false;
    form->PanelPicture->PictureFile = File(QStringLiteral("notes.jpg"), "plain text, not a picture");
    Arm(ToolPicture);
    Drag(BX(5), BY(4), BX(25), BY(24));
    EXPECT_TRUE(form->Objects.empty());
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("This picture type is not supported")});
    EXPECT_FALSE(gModified);
    EXPECT_EQ(form->ActiveTool, ToolSelect);
    EXPECT_EQ(form->SelectedIndex, -1);
}

TEST_F(Creation, DataFieldGoesToTheReleasePointAtItsNameMeasuredSize)
{
    AddListItems(form->PanelMerge->lstFields, {QStringLiteral("Name"), QStringLiteral("Street"), QStringLiteral("Postcode")});
    SetListIndex(form->PanelMerge->lstFields, 2, ChangeEvent::Silent);
    Arm(ToolDataField);
    Press(BX(20), BY(20));
    EXPECT_TRUE(form->Objects.empty());   // the press starts nothing
    MoveTo(BX(30), BY(25));
    Release(BX(30), BY(25));
    ASSERT_EQ(form->Objects.size(), 1u);
    const ObjectRecord& o = Last();
    EXPECT_EQ(o.Kind, KindDataField);
    EXPECT_EQ(o.Style, 2);
    EXPECT_EQ(o.Text, QStringLiteral("Postcode"));
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSizeF(12 * form->Zoom);
    const QFontMetricsF fm(f, board);
    const double unitsPerPx = ScaleW() / board->width();
    EXPECT_NEAR(o.Width, fm.horizontalAdvance(QStringLiteral("Postcode")) * unitsPerPx, 1e-3);
    EXPECT_NEAR(o.Height, fm.height() * unitsPerPx, 1e-3);
    // One text line above the release point.
    EXPECT_NEAR(o.X, 30, 1e-4);
    EXPECT_NEAR(o.Y, 25 - fm.height() * unitsPerPx, 1e-3);
    EXPECT_EQ(form->ActiveTool, ToolSelect);

    // A press with a modifier, one that grabbed a guide line, or no field chosen: nothing.
    Clear();
    Arm(ToolDataField);
    form->ModifierDown = true;
    Drag(BX(20), BY(20), BX(30), BY(25));
    form->ModifierDown = false;
    EXPECT_TRUE(form->Objects.empty());
    Press(1, BY(20));   // on the left ruler strip
    Release(BX(30), BY(25));
    EXPECT_TRUE(form->Objects.empty());
    SetListIndex(form->PanelMerge->lstFields, -1, ChangeEvent::Silent);
    Drag(BX(20), BY(20), BX(30), BY(25));
    EXPECT_TRUE(form->Objects.empty());
}

TEST_F(Creation, BandStartedOverALineIsTheSizeDrawn)
{
    Clear();
    Arm(ToolLine);
    Drag(BX(10), BY(20), BX(60), BY(20));
    ASSERT_EQ(form->Objects.size(), 1u);
    ASSERT_EQ(form->SelectedIndex, 0);   // the line is selected
    // A rectangle drawn from a point on the line, across it.
    Arm(ToolRectangle);
    const QRect line = form->Board->lblHold(0)->pixelRect();
    ASSERT_GE(line.height(), 1);
    const double onLineY = board->pixelsToUnitsY(line.top() + 0.5);
    Drag(BX(30), onLineY, BX(50), BY(35));
    ASSERT_EQ(form->Objects.size(), 2u);
    EXPECT_EQ(Last().Kind, KindRectangle);
    EXPECT_NEAR(Last().Width, 20, 1e-3);
    EXPECT_NEAR(Last().Height, BY(35) - onLineY, 1e-3);
}

}  // namespace
