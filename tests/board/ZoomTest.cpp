// Zooming: the zoom tools' clicks and box, the fly-out's fit, and the repaint each makes.
#include "BoardFixture.h"

#include <QAbstractItemView>
#include <QAction>
#include <QToolButton>
#include <QPushButton>

using namespace bt;

namespace {

class Zooming : public BoardTest {
protected:
    void At(const char* step) { form->Board->ApplyZoomIndex(form->Board->cboZoom->findText(QString::fromLatin1(step))); }
    QString Step() const { return form->Board->cboZoom->currentText(); }
    // A click of the armed zoom tool at a board point.
    void ClickAt(double x, double y)
    {
        Press(x, y);
        Release(x, y);
    }
    void Centre() { ClickAt(ScaleW() / 2, ScaleH() / 2); }
};

TEST_F(Zooming, ClicksStepThroughTheListWithOneRepaintEach)
{
    struct Case {
        const char* from;
        int16_t tool;
        const char* to;
        int16_t toolAfter;
    };
    const Case cases[] = {
        {"100%", ToolZoomIn, "150%", ToolZoomIn},
        {"150%", ToolZoomIn, "225%", ToolZoomIn},
        {"225%", ToolZoomIn, "300%", ToolZoomIn},
        {"500%", ToolZoomIn, "750%", ToolZoomIn},    // 7.5 is the last step, not past it
        {"750%", ToolZoomIn, "750%", ToolSelect},    // nothing beyond: back to the select tool
        {"100%", ToolZoomOut, "70%", ToolZoomOut},
        {"20%", ToolZoomOut, "20%", ToolSelect},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        At(c.from);
        Arm(c.tool);
        gModified = false;
        gRenderLabelPasses = 0;
        Centre();
        EXPECT_EQ(Step(), QString::fromLatin1(c.to));
        EXPECT_DOUBLE_EQ(form->Zoom, DesignBoard::ZoomTextToFactor(QString::fromLatin1(c.to)));
        EXPECT_NEAR(ScaleW(), board->surface().ScaleX(board->width(), vbPixels, vbMillimeters) / form->Zoom, 1e-9);
        EXPECT_EQ(form->ActiveTool, c.toolAfter);
        EXPECT_EQ(Passes(), c.toolAfter == ToolSelect ? 0 : 1);
        // No slot appended and nothing selected: a later Delete has nothing to take.
        EXPECT_TRUE(form->Objects.empty());
        EXPECT_EQ(form->SelectedIndex, -1);
        EXPECT_FALSE(form->Board->shpBox->Visible());
        EXPECT_FALSE(gModified);
    }
}

TEST_F(Zooming, ClickKeepsTheClickedLabelPointUnderTheCentre)
{
    // A design, so that a phantom selection would show.
    form->Objects.push_back(ObjectRecord{});
    form->Objects.back().Kind = KindRectangle;
    form->Objects.back().Width = 10;
    form->Objects.back().Height = 10;
    form->Board->RenderLabel(0, 0, false);
    Arm(ToolZoomIn);
    form->ModifierDown = true;   // a zoom with Shift held
    Centre();
    form->ModifierDown = false;
    EXPECT_EQ(form->Board->hS1->value(), 250);
    EXPECT_EQ(form->Objects.size(), 1u);
    At("100%");
    Arm(ToolZoomIn);
    Centre();
    EXPECT_EQ(Step(), QStringLiteral("150%"));
    EXPECT_EQ(form->Board->hS1->value(), 250);
    EXPECT_EQ(form->Board->vS1->value(), 250);
    EXPECT_EQ(form->SelectedIndex, -1);
    EXPECT_EQ(form->Objects.size(), 1u);

    // Off the centre: the label point under the pointer comes to the middle of the view.
    At("100%");
    form->Board->hS1->setValue(250);
    form->Board->vS1->setValue(250);
    Arm(ToolZoomIn);
    const double px = form->OriginX + 20, py = form->OriginY + 10;   // label point (20, 10)
    ClickAt(px, py);
    EXPECT_EQ(Step(), QStringLiteral("150%"));
    EXPECT_NEAR(form->OriginX + 20, ScaleW() / 2, 1.0);
    EXPECT_NEAR(form->OriginY + 10, ScaleH() / 2, 1.0);
}

TEST_F(Zooming, BoxFillsTheBoardOrFitsTheLabel)
{
    struct Case {
        const char* what;
        double w, h;
        const char* step;
        bool cornerAtCorner;
    };
    const Case cases[] = {
        {"80 x 60 mm on 200 x 150: the height governs, 250 %", 80, 60, "250%", true},
        {"20 x 10 mm: beyond the last step, 750 %", 20, 10, "750%", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gLabelWidth = 100;
        gLabelHeight = 100;   // larger than either box
        At("100%");
        form->Board->hS1->setValue(250);
        form->Board->vS1->setValue(250);
        form->Board->RenderLabel(0, 0, false);
        Arm(ToolZoomIn);
        const double x = form->OriginX + 5, y = form->OriginY + 7;
        Press(x, y);
        MoveTo(x + c.w, y + c.h);
        gRenderLabelPasses = 0;
        Release(x + c.w, y + c.h);
        EXPECT_EQ(Step(), QString::fromLatin1(c.step));
        EXPECT_EQ(Passes(), 1);
        EXPECT_EQ(form->ActiveTool, ToolSelect);
        if (c.cornerAtCorner) {
            // The box's corner (label point 5, 7) at the board's top-left corner.
            EXPECT_NEAR(form->OriginX + 5, 0, 1.0);
            EXPECT_NEAR(form->OriginY + 7, 0, 1.0);
        }
    }
    // A box larger than the label both ways fits the whole label (100 x 40 on 200 x 150 mm:
    // the width, 0.95 x 0.95 x 200 / 100 = 1.805, the 175 % step).
    gLabelWidth = 100;
    gLabelHeight = 40;
    At("100%");
    form->Board->RenderLabel(0, 0, false);
    Arm(ToolZoomIn);
    Press(form->OriginX - 5, form->OriginY - 5);
    MoveTo(form->OriginX + 110, form->OriginY + 50);
    Release(form->OriginX + 110, form->OriginY + 50);
    EXPECT_EQ(Step(), QStringLiteral("175%"));
    EXPECT_EQ(form->Board->hS1->value(), 250);
}

TEST_F(Zooming, FitToHeightWithAndWithoutRulers)
{
    board->setBoardSize(int(std::lround(200 * kPxPerMm)), int(std::lround(200 * kPxPerMm)));
    gLabelWidth = 40;
    gLabelHeight = 50;
    for (bool rulers : {true, false}) {
        SCOPED_TRACE(rulers);
        form->mnuFileRulers->setChecked(rulers);
        At("100%");
        form->Board->hS1->setValue(260);
        gRenderLabelPasses = 0;
        form->Board->cmdMagnify[1]->click();   // "Zoom to Height"
        EXPECT_EQ(Step(), rulers ? QStringLiteral("300%") : QStringLiteral("350%"));
        EXPECT_EQ(form->Board->hS1->value(), 250);
        EXPECT_EQ(Passes(), 1);
        EXPECT_FALSE(form->Board->picMag->isVisible());
    }
    // A label between 90 and 100 % of the board's height already fits: nothing changes but
    // the dotted box, which goes (57.1 units at 350 %).
    gLabelHeight = 55;
    form->SelectedIndex = -1;
    form->Board->shpBox->show();
    gRenderLabelPasses = 0;
    form->Board->cmdMagnify[1]->click();
    EXPECT_EQ(Step(), QStringLiteral("350%"));
    EXPECT_EQ(Passes(), 0);
    EXPECT_FALSE(form->Board->shpBox->Visible());
    // "View Same Size": 100 %, centred, one repaint, also when the list shows 100 % already.
    for (int i = 0; i < 2; ++i) {
        form->Board->hS1->setValue(270);
        gRenderLabelPasses = 0;
        form->Board->cmdMagnify[3]->click();
        EXPECT_EQ(Step(), QStringLiteral("100%"));
        EXPECT_DOUBLE_EQ(form->Zoom, 1.0);
        EXPECT_EQ(form->Board->hS1->value(), 250);
        EXPECT_GE(Passes(), 1);
    }
}

TEST_F(Zooming, ShowAllFitsTheLongerSideAndASquareLabelByItsHeight)
{
    // On the 200 x 150 mm board with the rulers shown the two sides give different steps:
    // the width 200 x 0.95 x 0.95 / w, the height 150 x 0.85 x 0.95 / h.
    form->mnuFileRulers->setChecked(true);
    struct Case {
        const char* what;
        float w, h;
        const char* step;
    };
    const Case cases[] = {
        {"wide, by its width (1.805)", 100, 40, "175%"},         // by the height it would be 300 %
        {"square, by its height (2.42)", 50, 50, "225%"},        // by the width it would be 350 %
        {"tall, by its height (2.42)", 40, 50, "225%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gLabelWidth = c.w;
        gLabelHeight = c.h;
        At("100%");
        form->Board->picMag->show();
        form->Board->cmdMagnify[0]->click();   // "Show All"
        EXPECT_EQ(Step(), QString::fromLatin1(c.step));
        EXPECT_EQ(form->Board->hS1->value(), 250);
        EXPECT_EQ(form->Board->vS1->value(), 250);
        EXPECT_FALSE(form->Board->picMag->isVisible());
    }
}

TEST_F(Zooming, ViewAllObjectsOnlyClosesTheFlyOut)
{
    ObjectRecord r;
    r.Kind = KindRectangle;
    r.X = 10;
    r.Y = 10;
    r.Width = 20;
    r.Height = 10;
    form->Objects.push_back(r);
    At("150%");
    form->Board->hS1->setValue(260);
    form->Board->RenderLabel(0, 0, false);
    form->SelectedIndex = 0;
    form->Board->picMag->show();
    gRenderLabelPasses = 0;
    form->Board->cmdMagnify[4]->click();   // "View All Objects"
    EXPECT_FALSE(form->Board->picMag->isVisible());
    EXPECT_EQ(Step(), QStringLiteral("150%"));
    EXPECT_DOUBLE_EQ(form->Zoom, 1.5);
    EXPECT_EQ(form->Board->hS1->value(), 260);
    EXPECT_EQ(form->SelectedIndex, 0);
    EXPECT_EQ(Passes(), 0);
}

TEST_F(Zooming, SelectedTextKeepsItsHitLabelTheSizeOfTheTextAtTheNewZoom)
{
    ObjectRecord t;
    t.Kind = KindText;
    t.X = 10;
    t.Y = 10;
    t.setText(QStringLiteral("Sized"));
    t.setFontName(QStringLiteral("Liberation Sans"));
    t.FontSize = 12;
    form->Objects.push_back(t);
    form->SelectedIndex = 0;
    form->Board->RenderLabel(0, 0, false);
    BoardLabel* l = form->Board->lblHold(0);
    l->setCaptionFont(QStringLiteral("Liberation Sans"), 12, false, false);
    l->setAutoSize(true);
    l->setCaption(QStringLiteral("Sized"));
    const float width = l->Width();
    At("200%");
    EXPECT_EQ(l->Caption(), QStringLiteral("Sized"));
    EXPECT_NEAR(l->captionFont().pointSizeF(), 24, 1e-9);
    EXPECT_NEAR(l->Width(), width, width * 0.05);   // the same label millimetres
    EXPECT_TRUE(form->Board->shpBox->Visible());
    EXPECT_NEAR(form->Board->shpBox->Width(), l->Width(), 1e-4);
}

TEST_F(Zooming, ScrollBarsGiveTheKeyboardAwayAndTheCornerButtonCentres)
{
    for (QScrollBar* bar : {form->Board->hS1, form->Board->vS1}) {
        bar->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(form->txtSetFocus0->hasFocus());
    }
    form->Board->hS1->setValue(240);
    form->Board->vS1->setValue(260);
    EXPECT_NEAR(form->OriginX, std::nearbyint((ScaleW() - gLabelWidth) / 2) + 10, 1e-9);
    gRenderLabelPasses = 0;
    form->Board->cmdXC->click();
    EXPECT_EQ(form->Board->hS1->value(), 250);
    EXPECT_EQ(form->Board->vS1->value(), 250);
    EXPECT_EQ(Passes(), 1);
    // Typing into the zoom list changes nothing.
    form->Board->cboZoom->setFocus();
    QTest::keyClicks(form->Board->cboZoom, QStringLiteral("33"));
    EXPECT_EQ(Step(), QStringLiteral("100%"));
}

TEST_F(Zooming, CrossHairsStayOnThePointerAcrossTheBoardAfterAZoom)
{
    form->mnuOptXHair->setChecked(true);
    struct Case {
        const char* from;
        const char* to;
    };
    // In, and out by more than five times (the hairs reach five boards' lengths).
    for (const Case& c : {Case{"100%", "200%"}, Case{"300%", "50%"}, Case{"750%", "20%"}}) {
        SCOPED_TRACE(c.to);
        At(c.from);
        MoveTo(ScaleW() * 0.3, ScaleH() * 0.6, Qt::NoButton);
        const double px = board->unitsToPixelsX(ScaleW() * 0.3), py = board->unitsToPixelsY(ScaleH() * 0.6);
        At(c.to);
        ASSERT_EQ(Step(), QString::fromLatin1(c.to));
        BoardLine* hx = form->Board->HairX;
        BoardLine* hy = form->Board->HairY;
        EXPECT_NEAR(board->unitsToPixelsX(hx->X1()), px, 0.5);
        EXPECT_NEAR(board->unitsToPixelsX(hx->X2()), px, 0.5);
        EXPECT_NEAR(board->unitsToPixelsY(hy->Y1()), py, 0.5);
        EXPECT_LE(hx->Y1(), 0);
        EXPECT_GE(hx->Y2(), ScaleH());
        EXPECT_LE(hy->X1(), 0);
        EXPECT_GE(hy->X2(), ScaleW());
    }
}

TEST_F(Zooming, TheListTakesNoTypingAndAChosenStepGivesTheKeyboardBack)
{
    QComboBox* list = form->Board->cboZoom;
    EXPECT_FALSE(list->isEditable());
    // Typed where the keyboard is, as a user types: nothing changes.
    list->setFocus();
    ASSERT_TRUE(QApplication::focusWidget());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("200"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(Step(), QStringLiteral("100%"));
    EXPECT_DOUBLE_EQ(form->Zoom, 1.0);

    // Two boxes, the first centred on the label (a move that can be undone).
    ObjectRecord r;
    r.Kind = KindRectangle;
    r.Y = 5;
    r.Width = 10;
    r.Height = 8;
    r.Style = 1;
    r.Extra = -1;
    r.X = 10;
    form->Objects.push_back(r);
    r.X = 30;
    form->Objects.push_back(r);
    for (int i = 0; i < 2; ++i) form->Board->lblHold(i)->show();
    form->Board->RenderLabel(0, 0, false);
    Press(BX(15), BY(9));
    Release(BX(15), BY(9));
    ASSERT_EQ(form->SelectedIndex, 0);
    form->cmdCenterLab->click();
    ASSERT_FLOAT_EQ(form->Objects[0].X, 45.0f);
    ASSERT_TRUE(form->mnuUndo->isEnabled());

    // A step chosen in the open list.
    list->setFocus();
    list->showPopup();
    QAbstractItemView* view = list->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    for (int i = 0; i < 5; ++i) QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(Step(), QStringLiteral("150%"));
    EXPECT_EQ(QApplication::focusWidget(), form->txtSetFocus0);
    // Alt+Backspace undoes the centring; Ctrl+A selects the objects.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_FLOAT_EQ(form->Objects[0].X, 10.0f);
    EXPECT_EQ(Step(), QStringLiteral("150%"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(form->GroupUpper, 1);
    EXPECT_EQ(Step(), QStringLiteral("150%"));

    // Chosen with the keyboard: the same.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(Step(), QStringLiteral("175%"));
    EXPECT_EQ(QApplication::focusWidget(), form->txtSetFocus0);
}

TEST_F(Zooming, ZoomTextReadsOnlyPercentages)
{
    struct Case {
        const char* text;
        double factor;
    };
    for (const Case& c : {Case{"150%", 1.5}, Case{"20%", 0.2}, Case{"150", 0}, Case{"abc%", 0}, Case{"%", 0}}) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(DesignBoard::ZoomTextToFactor(QString::fromLatin1(c.text)), c.factor);
    }
}

}  // namespace
