// What the board shows of the selection once a gesture or a command has ended: the position
// and size boxes, the frame and the handles, and status panels 2 and 3 follow the selection
// as the table stores it; and what a frame leaves on the screen when it goes.
#include "board/BoardFixture.h"
#include "editing/GroupPanel.h"

#include "app/ProjectFile.h"
#include "platform/LocaleServices.h"

#include <QAction>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

namespace {

using bt::ObjectBoardTest;

class SelectionReadouts : public ObjectBoardTest {
protected:
    QString BoxText(int i) const { return form->Board->txtDSize[i]->text(); }
    // The four boxes as the stored record reads in the display unit.
    void ExpectBoxesShowStored(int index)
    {
        ASSERT_GE(index, 0);
        ASSERT_LT(index, static_cast<int>(form->Objects.size()));
        const ObjectRecord& o = form->Objects[static_cast<size_t>(index)];
        const double v[4] = {o.X, o.Y, o.Width, o.Height};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(BoxText(i), form->Board->DisplayLength(v[i])) << "box " << i;
    }
    void ExpectBoxesEmpty()
    {
        for (int i = 0; i < 4; ++i) EXPECT_EQ(BoxText(i), QStringLiteral("0.00")) << "box " << i;
    }
    void Click(double x, double y, Qt::KeyboardModifiers m = {})
    {
        Press(x, y, Qt::LeftButton, m);
        Release(x, y);
    }
    // A click in the middle of object i's hit label (a hairline's is one pixel high), with
    // Shift held when asked.
    void ClickObject(int i, bool shift = false)
    {
        const QRect r = form->Board->lblHold(i)->pixelRect();
        form->ModifierDown = shift;
        Click(board->pixelsToUnitsX(r.left() + r.width() / 2.0), board->pixelsToUnitsY(r.top() + r.height() / 2.0));
        form->ModifierDown = false;
    }
    // The handles stand around the box of the records of the group, 1 unit outside.
    void ExpectHandlesAroundGroup()
    {
        double l = 1e9, t = 1e9, r = -1e9, b = -1e9;
        for (int g = 0; g <= form->GroupUpper; ++g) {
            const ObjectRecord& o = form->Objects[static_cast<size_t>(form->View.GroupMember(g))];
            l = std::min<double>(l, o.X), t = std::min<double>(t, o.Y);
            r = std::max<double>(r, o.X + o.Width), b = std::max<double>(b, o.Y + o.Height);
        }
        const auto& h = form->Board->lblHandle;
        EXPECT_TRUE(HandlesShown());
        EXPECT_NEAR(h[3]->Left(), BX(r) + 1, 1e-3);
        EXPECT_NEAR(h[3]->Top(), BY(b) + 1, 1e-3);
        EXPECT_NEAR(h[0]->Left() + h[0]->Width(), BX(l) - 1, 1e-3);
        EXPECT_NEAR(h[0]->Top() + h[0]->Height(), BY(t) - 1, 1e-3);
    }
    void ShowLineY(double labelY)
    {
        form->MagLineY = labelY;
        form->Board->lnMY->setLine(0, float(form->OriginY + labelY), float(ScaleW()), float(form->OriginY + labelY));
        form->Board->lnMY->show();
    }
    void At(const char* step) { form->Board->ApplyZoomIndex(form->Board->cboZoom->findText(QString::fromLatin1(step))); }
    static ObjectRecord Line(float x, float y, double w)
    {
        ObjectRecord r = Rect(x, y, w, 0.1, KindLine);
        r.Extra = 0;
        return r;
    }
    static ObjectRecord TextAt(float x, float y) { return TextRecord(QStringLiteral("Moved"), x, y); }
};

TEST_F(SelectionReadouts, ADropShowsThePositionStoredNotTheLastMove)
{
    // A box snapped onto a guide line as it is dropped: its top lands 1.4 mm above the line.
    ShowLineY(20);
    Objects({Rect(10, 5), TextAt(50, 25)});
    Drag(BX(15), BY(9), BX(35), BY(22.6));
    EXPECT_FLOAT_EQ(form->Objects[0].Y, 20.0f);
    EXPECT_NEAR(form->Objects[0].X, 30.0f, 1e-3);
    ExpectBoxesShowStored(0);
    EXPECT_EQ(BoxText(1), QStringLiteral("20.00"));
    // A text is not painted again after its drop; the boxes follow it all the same.
    form->Board->lnMY->hide();
    Drag(BX(52), BY(27), BX(61), BY(31));
    ASSERT_EQ(form->SelectedIndex, 1);
    EXPECT_NEAR(form->Objects[1].X, 59.0f, 1e-3);
    ExpectBoxesShowStored(1);
}

TEST_F(SelectionReadouts, ANewLineAndATextBeingTypedShowTheirBoxes)
{
    Objects({});
    Arm(ToolLine);
    Drag(BX(10), BY(20), BX(60), BY(20));
    ASSERT_EQ(form->Objects.size(), 1u);
    ASSERT_EQ(form->SelectedIndex, 0);
    ExpectBoxesShowStored(0);
    EXPECT_EQ(BoxText(2), QStringLiteral("50.00"));
    EXPECT_EQ(BoxText(3), QStringLiteral("0.10"));
    EXPECT_EQ(Panel(2), QStringLiteral("Width: 50.0 Height: 0.1"));

    // The text tool: the boxes follow the text as it is typed.
    Arm(ToolText);
    Click(BX(10), BY(32));
    ASSERT_EQ(form->SelectedIndex, 1);
    QWidget* typing = QApplication::focusWidget();
    ASSERT_EQ(typing, form->Board->txtTool);
    QTest::keyClicks(typing, QStringLiteral("Ab"));
    EXPECT_GT(form->Objects[1].Width, 1.0);
    ExpectBoxesShowStored(1);
    const QString narrow = BoxText(2);
    QTest::keyClicks(typing, QStringLiteral("cdef"));
    ExpectBoxesShowStored(1);
    EXPECT_NE(BoxText(2), narrow);
}

TEST_F(SelectionReadouts, CommandsLeaveTheBoxesAndHandlesOnTheStoredSelection)
{
    Objects({Rect(10, 5, 10, 8), Rect(30, 20, 25, 12), Rect(70, 10, 6, 4)});
    // Centre on the label: the single selection's X box follows.
    ClickObject(0);
    form->cmdCenterLab->click();
    EXPECT_FLOAT_EQ(form->Objects[0].X, 45.0f);
    ExpectBoxesShowStored(0);
    EXPECT_EQ(BoxText(0), QStringLiteral("45.00"));

    // The group commands: the handles stand around the group as it is stored afterwards,
    // the boxes and panel 2 say no single object is selected.
    struct Case {
        const char* what;
        QToolButton* button;
    };
    const Case cases[] = {
        {"same size", form->PanelGroup->cmdSS[2]},
        {"align right", form->PanelGroup->cmdSAllAlign[2]},
        {"space across", form->PanelGroup->cmdSpcHor},
        {"space down", form->PanelGroup->cmdSpcVert},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Objects({Rect(10, 5, 10, 8), Rect(30, 20, 25, 12), Rect(70, 10, 6, 4)});
        Click(BX(90), BY(38));   // the empty board: what the last case left selected ends
        ClickObject(0);
        ClickObject(2, true);
        ClickObject(1, true);
        ASSERT_EQ(form->GroupUpper, 2);
        ASSERT_TRUE(c.button->isEnabled());
        c.button->click();
        ExpectHandlesAroundGroup();
        ExpectBoxesEmpty();
        EXPECT_EQ(Panel(2), QString());
    }
}

TEST_F(SelectionReadouts, PanelsFollowTheSelectionAsItChanges)
{
    Objects({Rect(10, 5, 10, 8), Rect(30, 20, 25, 12)});
    ClickObject(0);
    EXPECT_EQ(Panel(2), QStringLiteral("Width: 10.0 Height: 8.0"));
    ExpectBoxesShowStored(0);
    // The single selection joins the group with the second object.
    ClickObject(1, true);
    ASSERT_EQ(form->GroupUpper, 1);
    EXPECT_EQ(Panel(2), QString());
    EXPECT_EQ(Panel(3), QStringLiteral("Objects Selected: 2"));
    ExpectBoxesEmpty();
    ExpectHandlesAroundGroup();
    // A press on the empty board ends the group: its count goes.
    Click(BX(80), BY(35));
    EXPECT_EQ(form->GroupUpper, -1);
    EXPECT_EQ(Panel(3), QString());
    EXPECT_TRUE(HandlesHidden());
    ExpectBoxesEmpty();
    // A group dragged: the handles follow it as stored.
    ClickObject(0);
    ClickObject(1, true);
    Drag(BX(35), BY(25), BX(40), BY(27));
    EXPECT_EQ(form->GroupUpper, 1);
    EXPECT_FLOAT_EQ(form->Objects[1].X, 35.0f);
    ExpectHandlesAroundGroup();
    EXPECT_EQ(Panel(2), QString());
}

TEST_F(SelectionReadouts, NewAndOpenEmptyTheBoxesAndTheFrame)
{
    const QString path = dir.filePath(QStringLiteral("two.lbl"));
    QString error;
    ASSERT_TRUE(WriteProjectFile(path, {Rect(40, 10), Rect(60, 20)}, SerialSettings{}, MergeSourceDescription{}, &error))
        << error.toStdString();
    struct Case {
        const char* what;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"new", [&] { form->mnuFileNew->trigger(); }},
        {"open", [&] {
             dialogs->fileAnswers.push_back(path);
             form->mnuFileOpen->trigger();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Objects({Rect(10, 5, 12, 8)});
        ClickObject(0);
        ASSERT_EQ(BoxText(2), QStringLiteral("12.00"));
        gModified = false;
        c.act();
        EXPECT_EQ(form->SelectedIndex, -1);
        ExpectBoxesEmpty();
        EXPECT_TRUE(HandlesHidden());
        EXPECT_FALSE(form->Board->shpBox->isVisible());
        EXPECT_EQ(Panel(2), QString());
    }
}

TEST_F(SelectionReadouts, ZoomToFitOnALabelThatFitsKeepsTheFrameWithItsHandles)
{
    // 140 mm high on the 150 mm board at 100 %: the label fits its height already.
    gLabelHeight = 140;
    form->Board->RenderLabel(0, 0, false);
    Objects({Rect(10, 5, 12, 8)});
    ClickObject(0);
    ASSERT_TRUE(form->Board->shpBox->isVisible());
    gRenderLabelPasses = 0;
    form->Board->cmdMagnify[1]->click();   // "Zoom to Height"
    EXPECT_EQ(form->Board->cboZoom->currentText(), QStringLiteral("100%"));
    EXPECT_EQ(Passes(), 0);
    EXPECT_EQ(form->SelectedIndex, 0);
    EXPECT_TRUE(form->Board->shpBox->isVisible());
    EXPECT_TRUE(HandlesShown());
    EXPECT_FLOAT_EQ(form->Board->shpBox->Left(), float(BX(10)));
}

// The board as the screen shows it now, and as a fresh paint of all of it shows it.
class BoardOnScreen : public SelectionReadouts {
protected:
    QImage Shown()
    {
        QApplication::processEvents();
        const QPoint at = board->mapTo(form.get(), QPoint(0, 0));
        QScreen* screen = form->screen();
        return screen->grabWindow(form->winId(), at.x(), at.y(), board->width(), board->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    QImage Fresh() { return board->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // The number of pixels where the two differ.
    static int Differences(const QImage& a, const QImage& b)
    {
        if (a.size() != b.size()) return -1;
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y)) ++n;
        return n;
    }
};

TEST_F(BoardOnScreen, AHairlinesFrameLeavesNoTraceWhenItGoes)
{
    struct Way {
        const char* what;
        std::function<void()> select;
    };
    const Way ways[] = {
        {"drawn with the line tool", [&] {
             Objects({Rect(10, 25, 20, 8)});
             Arm(ToolLine);
             Drag(BX(10), BY(10.3), BX(60), BY(10.3));
         }},
        {"clicked, then painted again by a command", [&] {
             Objects({Rect(10, 25, 20, 8), Line(10, 10.3f, 50)});
             ClickObject(1);
             form->Board->RenderLabel(0, 0, false);
         }},
    };
    for (const char* step : {"100%", "130%", "150%"}) {
        for (const Way& w : ways) {
            SCOPED_TRACE(std::string(step) + ", " + w.what);
            At(step);
            Objects({});
            ASSERT_EQ(Differences(Shown(), Fresh()), 0);
            w.select();
            ASSERT_EQ(form->SelectedIndex, 1);
            ASSERT_EQ(form->Objects[1].Kind, KindLine);
            ASSERT_TRUE(form->Board->shpBox->isVisible());
            // The frame on the screen is the frame a fresh paint shows.
            EXPECT_EQ(Differences(Shown(), Fresh()), 0);
            // A press on the empty board ends the selection: nothing of the frame stays.
            Click(BX(80), BY(35));
            ASSERT_EQ(form->SelectedIndex, -1);
            EXPECT_EQ(Differences(Shown(), Fresh()), 0);
            // Nor when the selection goes to the rectangle.
            ClickObject(1);
            form->Board->RenderLabel(0, 0, false);
            Shown();
            ClickObject(0);
            ASSERT_EQ(form->SelectedIndex, 0);
            form->Board->RenderLabel(0, 0, false);
            EXPECT_EQ(Differences(Shown(), Fresh()), 0);
        }
    }
}

}  // namespace
