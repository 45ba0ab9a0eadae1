// The magnetic guide lines (grab, drag, drop, snapping), the Options menu, the units and the
// read-outs of the pointer and of a frame.
#include "BoardFixture.h"

#include "platform/LocaleServices.h"

#include <QAction>

using namespace bt;

namespace {

class Guides : public BoardTest {
protected:
    double Band(double twips) const { return board->surface().ScaleX(twips, vbTwips, vbUser); }
    void ShowLineX(double labelX)
    {
        form->MagLineX = labelX;
        form->Board->lnMX->setLine(float(form->OriginX + labelX), 0, float(form->OriginX + labelX), float(ScaleH()));
        form->Board->lnMX->show();
    }
};

TEST_F(Guides, RulerStripsGrabAndDropAtEveryZoom)
{
    for (const char* step : {"100%", "200%"}) {
        SCOPED_TRACE(step);
        form->Board->ApplyZoomIndex(form->Board->cboZoom->findText(QString::fromLatin1(step)));
        const double grab = Band(125), drop = Band(200);
        EXPECT_NEAR(grab, 125.0 / 1440 * 25.4 / form->Zoom, 1e-9);
        // Just inside the grab band: the vertical line; with another tool armed too.
        Arm(ToolRectangle);
        Press(grab * 0.98, 60);
        EXPECT_TRUE(form->Board->DraggingMagX);
        EXPECT_FALSE(form->Board->DraggingMagY);
        EXPECT_FALSE(form->Board->DrawingBox);   // the press does nothing else
        EXPECT_EQ(Panel(3), QStringLiteral("Magnetic Rule - Zone: 2.0 mm"));
        MoveTo(70, 60);
        EXPECT_TRUE(form->Board->lnMX->Visible());
        EXPECT_FLOAT_EQ(form->Board->lnMX->X1(), 70.0f);
        EXPECT_FLOAT_EQ(form->Board->lnMX->Y2(), float(ScaleH()));
        gRenderLabelPasses = 0;
        Release(70, 60);
        EXPECT_FALSE(form->Board->DraggingMagX);
        EXPECT_NEAR(form->MagLineX, 70 - form->OriginX, 1e-4);
        EXPECT_TRUE(form->Board->lnMX->Visible());
        EXPECT_EQ(Panel(3), QString());
        EXPECT_TRUE(form->Objects.empty());
        // Just outside the band the tool starts instead.
        Press(grab * 1.02, 60);
        EXPECT_FALSE(form->Board->DraggingMagX);
        EXPECT_TRUE(form->Board->DrawingBox);
        Release(grab * 1.02, 60);
        Clear();
        // Dropped back on the strip (inside 200 twips) the line goes.
        Arm(ToolSelect);
        Press(grab / 2, 60);
        MoveTo(drop * 0.98, 60);
        Release(drop * 0.98, 60);
        EXPECT_FALSE(form->Board->lnMX->Visible());
        EXPECT_EQ(form->MagLineX, -1.0);
        // The top-left corner grabs both lines.
        Press(grab / 2, grab / 2);
        EXPECT_TRUE(form->Board->DraggingMagX);
        EXPECT_TRUE(form->Board->DraggingMagY);
        MoveTo(50, 40);
        Release(50, 40);
        EXPECT_TRUE(form->Board->lnMX->Visible());
        EXPECT_TRUE(form->Board->lnMY->Visible());
        EXPECT_NEAR(form->MagLineY, 40 - form->OriginY, 1e-4);
        form->Board->lnMX->hide();
        form->Board->lnMY->hide();
    }
}

TEST_F(Guides, ShownLineIsGrabbedStrictlyWithinHalfAUnitWithTheSelectTool)
{
    ShowLineX(30);
    const double line = form->OriginX + 30;
    struct Case {
        double offset;
        int16_t tool;
        bool grabs;
    };
    const Case cases[] = {{0.49, ToolSelect, true}, {-0.49, ToolSelect, true}, {0.5, ToolSelect, false},
                          {-0.5, ToolSelect, false}, {0.2, ToolRectangle, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        Arm(c.tool);
        form->Board->picBoard_MouseDown(1, 0, float(line + c.offset), 60);
        EXPECT_EQ(form->Board->DraggingMagX, c.grabs);
        form->Board->picBoard_MouseUp(1, 0, float(line), 60);
        form->Board->DrawingBox = false;
        ShowLineX(30);
        Clear();
    }
}

TEST_F(Guides, ZoneTextFollowsTheUnit)
{
    struct Case {
        int item;
        bool inches;
        const char* text;
    };
    for (const Case& c : {Case{3, false, "Magnetic Rule - Zone: 2.0 mm"}, Case{3, true, "Magnetic Rule - Zone: 0.079in"},
                          Case{6, false, "Magnetic Rule - Zone: 3.5 mm"}, Case{0, false, "Magnetic Rule - Zone: 0.5 mm"}}) {
        SCOPED_TRACE(c.text);
        form->mnuMagRule[c.item]->trigger();
        for (int i = 0; i < 7; ++i) EXPECT_EQ(form->mnuMagRule[i]->isChecked(), i == c.item) << i;
        (c.inches ? form->mnuUnitIn : form->mnuUnitMM)->trigger();
        Press(1, 60);
        EXPECT_EQ(Panel(3), QString::fromLatin1(c.text));
        Release(1, 60);
        form->mnuUnitMM->trigger();
    }
}

TEST_F(Guides, SnappingHasStrictBoundsAndAFrameOrder)
{
    form->OriginX = 10;
    form->OriginY = 20;
    form->MagLineX = 30;
    form->MagLineY = 5;
    form->Board->lnMX->show();
    form->Board->lnMY->show();
    gSettings.MagneticZone = 2.0;
    struct Point {
        double v, x;
        bool snapped;
    };
    for (const Point& p : {Point{38.5, 40, true}, Point{41.99, 40, true}, Point{42, 42, false}, Point{38, 38, false}}) {
        SCOPED_TRACE(p.v);
        form->Board->Snapped = false;
        EXPECT_DOUBLE_EQ(form->Board->SnapToMagneticX(p.v), p.x);
        EXPECT_EQ(form->Board->Snapped, p.snapped);
    }
    // A hidden line attracts nothing and leaves the flag alone.
    form->Board->lnMX->hide();
    form->Board->Snapped = true;
    EXPECT_DOUBLE_EQ(form->Board->SnapToMagneticX(40.5), 40.5);
    EXPECT_TRUE(form->Board->Snapped);
    form->Board->lnMX->show();

    // The frame: the left edge first, then the right edge, then the centre line.
    struct Frame {
        const char* what;
        float left, width;
        float snappedLeft;
    };
    const Frame frames[] = {
        {"left edge 1 mm left of the line, right edge 2 mm right", 39, 3, 40},
        {"right edge in the zone", 35, 4.5f, 35.5f},
        {"only the centre line in the zone", 34, 12, 34},   // centre 40: already on it
        {"centre 1.5 mm off the line", 32.5f, 12, 34},
        {"nothing in the zone", 50, 4, 50},
    };
    for (const Frame& f : frames) {
        SCOPED_TRACE(f.what);
        form->Board->shpBox->Move(f.left, 100, f.width, 4);
        form->Board->SnapFrameToGuides();
        EXPECT_FLOAT_EQ(form->Board->shpBox->Left(), f.snappedLeft);
        EXPECT_FLOAT_EQ(form->Board->shpBox->Width(), f.width);
    }
    // The top snaps by its own line: 26 lies 1 mm above the line at 25.
    form->Board->shpBox->Move(60, 24, 4, 4);
    form->Board->SnapFrameToGuides();
    EXPECT_FLOAT_EQ(form->Board->shpBox->Top(), 25);
}

TEST_F(Guides, ReadoutsOfThePointerAndTheBand)
{
    struct Case {
        const char* locale;
        bool inches;
        double x, y;
        const char* panel1;
    };
    const Case cases[] = {
        {"en_US", false, 12.5, 3.25, "X: 12.50 - Y:3.25mm"},
        {"en_US", true, 25.4, 12.7, "X: 1.00 - Y:0.50in"},
        {"de_DE", false, 12.5, 3.25, "X: 12,50 - Y:3,25mm"},
        {"en_US", false, -2, -1.5, "X: -2.00 - Y:-1.50mm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel1);
        ScopedLocale locale{QLocale(QString::fromLatin1(c.locale))};
        (c.inches ? form->mnuUnitIn : form->mnuUnitMM)->trigger();
        MoveTo(BX(c.x), BY(c.y), Qt::NoButton);
        EXPECT_EQ(Panel(1), QString::fromLatin1(c.panel1));
        // The cross hairs pass through the pointer.
        EXPECT_NEAR(form->Board->HairX->X1(), BX(c.x), 1e-4);
        EXPECT_NEAR(form->Board->HairY->Y1(), BY(c.y), 1e-4);
    }
    form->mnuUnitMM->trigger();
    // A band drawn up and to the left: positive read-outs.
    Arm(ToolRectangle);
    Press(BX(40), BY(30));
    MoveTo(BX(10), BY(10));
    EXPECT_EQ(Panel(2), QStringLiteral("Width: 30.00 Height: 20.00"));
    EXPECT_EQ(form->Board->txtDSize[0]->text(), QStringLiteral("40.00"));
    EXPECT_EQ(form->Board->txtDSize[2]->text(), QStringLiteral("30.00"));
    EXPECT_EQ(form->Board->txtDSize[3]->text(), QStringLiteral("20.00"));
    EXPECT_FLOAT_EQ(form->Board->shpBox->Left(), float(BX(10)));
    // Back on the press point: a zero box.
    MoveTo(BX(40), BY(30));
    EXPECT_EQ(Panel(2), QStringLiteral("Width: 0.00 Height: 0.00"));
    Release(BX(40), BY(30));

    // Over a hit label: the position rounded to 0.1 mm first, no blank after "X:".
    Clear();
    ObjectRecord r;
    r.Kind = KindRectangle;
    r.X = 10;
    r.Y = 5;
    r.Width = 20;
    r.Height = 10;
    form->Objects.push_back(r);
    form->Board->lblHold(0)->show();
    form->Board->RenderLabel(0, 0, false);
    Arm(ToolSelect);
    MoveTo(BX(12.34), BY(5.67), Qt::NoButton);
    EXPECT_EQ(Panel(1), QStringLiteral("X:12.30 - Y:5.70mm"));
}

TEST_F(Guides, UnitsConvertTheBoxesFromTheRecord)
{
    ObjectRecord r;
    r.Kind = KindRectangle;
    r.X = 10;
    r.Y = 5;
    r.Width = 50;
    r.Height = 12.7;
    form->Objects.push_back(r);
    form->SelectedIndex = 0;
    form->Board->RenderLabel(0, 0, false);
    gRenderLabelPasses = 0;
    form->mnuUnitIn->trigger();
    EXPECT_EQ(form->Board->txtDSize[2]->text(), QStringLiteral("1.97"));
    EXPECT_EQ(form->Board->txtDSize[3]->text(), QStringLiteral("0.50"));
    EXPECT_TRUE(form->mnuUnitIn->isChecked());
    EXPECT_FALSE(form->mnuUnitMM->isChecked());
    EXPECT_EQ(gRulerStep, 2.54);
    EXPECT_EQ(Passes(), 1);
    // The same unit again changes nothing, and stays checked.
    form->Board->txtDSize[2]->setText(QStringLiteral("typed"));
    gRenderLabelPasses = 0;
    form->mnuUnitIn->trigger();
    EXPECT_TRUE(form->mnuUnitIn->isChecked());
    EXPECT_EQ(form->Board->txtDSize[2]->text(), QStringLiteral("typed"));
    EXPECT_EQ(Passes(), 0);
    // Back: 50.00, from the record, not from the rounded 1.97.
    form->mnuUnitMM->trigger();
    EXPECT_EQ(form->Board->txtDSize[2]->text(), QStringLiteral("50.00"));
    EXPECT_EQ(form->Board->txtDSize[0]->text(), QStringLiteral("10.00"));
    EXPECT_TRUE(gSettings.UnitsMM);
    // Nothing selected: "0.00".
    form->SelectedIndex = -1;
    form->mnuUnitIn->trigger();
    for (QLineEdit* box : form->Board->txtDSize) EXPECT_EQ(box->text(), QStringLiteral("0.00"));
    form->mnuUnitMM->trigger();

    // Show Rulers repaints once and is remembered; Show Cross Hairs shows or hides both.
    const bool rulers = form->mnuFileRulers->isChecked();
    gRenderLabelPasses = 0;
    form->mnuFileRulers->trigger();
    EXPECT_EQ(Passes(), 1);
    EXPECT_EQ(gSettings.ShowRulers, !rulers);
    const bool hairs = form->mnuOptXHair->isChecked();
    form->mnuOptXHair->trigger();
    EXPECT_EQ(form->Board->HairX->Visible(), !hairs);
    EXPECT_EQ(form->Board->HairY->Visible(), !hairs);
    EXPECT_EQ(gSettings.ShowCrossHairs, !hairs);
}

}  // namespace
