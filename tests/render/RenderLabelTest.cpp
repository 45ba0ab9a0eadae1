// The painter pass: origin on the board and on the printer, hit labels, the object left out
// while edited, printing leave-outs and the restores at the end of a pass.
#include "RenderFixture.h"

#include "platform/Gdi.h"
#include "board/DesignBoard.h"
#include "support/ScriptedDialogs.h"

#include <limits>

using namespace rt;

namespace {

class RenderLabelPass : public RenderFixture {};

TEST_F(RenderLabelPass, BoardOriginTable)
{
    struct Case { double boardW, boardH; int h, v; double ox, oy; };
    const Case cases[] = {
        {200, 150, 250, 250, 50, 45},
        {200, 150, 260, 250, 40, 45},
        {200, 150, 250, 240, 50, 55},
        {201, 150, 250, 250, 50, 45},   // 50.5 rounds to the even 50
        {203, 150, 250, 250, 52, 45},   // 51.5 rounds to the even 52
        {200, 150, 0, 500, 300, -205},
    };
    for (const Case& c : cases) {
        form->picBoard->surface().setScale(0, 0, c.boardW, c.boardH);
        form->hS1->setValue(c.h);
        form->vS1->setValue(c.v);
        boardPass();
        EXPECT_EQ(form->OriginX, c.ox) << c.boardW << " " << c.h;
        EXPECT_EQ(form->OriginY, c.oy) << c.boardH << " " << c.v;
    }
}

TEST_F(RenderLabelPass, FaceIsWhiteOnTheGreyBoard)
{
    boardPass();
    const QImage& img = boardImage();
    EXPECT_TRUE(IsColor(img, bx(50), by(30), Qt::white, 0));
    EXPECT_TRUE(IsColor(img, bx(-5), by(30), QColor(128, 128, 128), 0));
    EXPECT_TRUE(IsColor(img, bx(105), by(30), QColor(128, 128, 128), 0));
    // The face's corners are rounded: the very corner pixel stays board grey.
    EXPECT_TRUE(IsColor(img, bx(0), by(0), QColor(128, 128, 128), 0));
    EXPECT_TRUE(IsColor(img, bx(2), by(2), Qt::white, 0));
}

TEST_F(RenderLabelPass, PrintingOriginAndZoom)
{
    PageImage page(210, 297, 96);
    target = &page.surface;
    form->Zoom = 1.5;
    gSettings.PrintOffsetX = -2;
    gSettings.PrintOffsetY = 3;
    paintPass(10.5, 20.25, true);
    EXPECT_DOUBLE_EQ(form->OriginX, 8.5);
    EXPECT_DOUBLE_EQ(form->OriginY, 23.25);
    EXPECT_DOUBLE_EQ(form->Zoom, 1.5);
    // A printing pass draws no face on paper.
    EXPECT_TRUE(InkBox(page.surface.image(), page.surface.image().rect()).isNull());
}

TEST_F(RenderLabelPass, PreviewFaceAndObjectsShareTheOffsets)
{
    auto page = PageImage::Preview(210, 297);
    target = &page->surface;
    page->surface.setBackColor(0xC0C0C0);
    page->surface.cls();
    form->PreviewMode = true;
    gSettings.PrintOffsetX = 4;
    gSettings.PrintOffsetY = 2;
    add(Shape(KindRectangle, 0, 0, 100, 60, 0, 0, 0x0000FF));   // red fill over the whole label
    double zoomSeen = 0;
    paintPass(10.5, 20, true);
    zoomSeen = form->Zoom;
    EXPECT_DOUBLE_EQ(zoomSeen, 1.0);   // restored
    const QImage& img = page->surface.image();
    const double pxPerMm = 96.0 / 25.4 * 3;
    // The red box covers the face exactly: no white face shows beside it.
    const QRect face = InkBox(img, img.rect(), QColor(0xC0, 0xC0, 0xC0), 10);
    ASSERT_FALSE(face.isNull());
    EXPECT_NEAR(face.left(), 14.5 * pxPerMm, 2);
    EXPECT_NEAR(face.top(), 22 * pxPerMm, 2);
    EXPECT_NEAR(face.width(), 100 * pxPerMm, 3);
    int white = 0;
    for (int y = face.top(); y <= face.bottom(); y += 3)
        for (int x = face.left(); x <= face.right(); x += 3)
            if (IsColor(img, x, y, Qt::white, 10)) ++white;
    EXPECT_EQ(white, 0);
}

TEST_F(RenderLabelPass, PreviewPaintsAtAboutThreeTimesTheZoom)
{
    auto page = PageImage::Preview(210, 297);
    target = &page->surface;
    form->PreviewMode = true;
    add(Text(QStringLiteral("Hg"), 10, 10, 40, 10, 0, 10));
    paintPass(0, 0, true);
    const QImage& img = page->surface.image();
    const QRect ink = InkBox(img, img.rect());
    // 10 points at a zoom of 3 on a 96-dpi picture: about 40 pixels of ink height.
    EXPECT_GT(ink.height(), 25);
    EXPECT_LT(ink.height(), 50);
}

TEST_F(RenderLabelPass, EveryObjectGetsItsHitLabelInTheSamePass)
{
    add(Shape(KindLine, 5, 6, 30, 0.5, 1, 0));
    add(Shape(KindBlank, 7, 8, 9, 10, 0, 0));
    form->SelectedIndex = 1;   // the new, last object is selected
    boardPass();
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(form->lblHold.exists(i));
        const ObjectRecord& o = form->Objects[i];
        BoardLabel* l = form->lblHold(i);
        EXPECT_FLOAT_EQ(l->Left(), float(50 + o.X));
        EXPECT_FLOAT_EQ(l->Top(), float(45 + o.Y));
        EXPECT_FLOAT_EQ(l->Width(), float(o.Width));
        EXPECT_FLOAT_EQ(l->Height(), float(o.Height));
        EXPECT_TRUE(l->Visible());
    }
    // The handles stand around the selected hit label straight away.
    EXPECT_LT(form->lblHandle[0]->Left(), 57);
    EXPECT_GT(form->lblHandle[3]->Left(), 57 + 9);
}

TEST_F(RenderLabelPass, HitLabelCaptionsAreResetExceptTheSelectedText)
{
    add(Text(QStringLiteral("one"), 5, 5, 20, 6));
    add(Text(QStringLiteral("two"), 5, 20, 20, 6));
    add(Shape(KindRectangle, 40, 5, 10, 10, 1, 0));
    boardPass();
    for (int i = 0; i < 3; ++i) {
        form->lblHold(i)->setCaption(QStringLiteral("x"));
        form->lblHold(i)->setAutoSize(true);
    }
    form->SelectedIndex = 1;
    boardPass();
    EXPECT_EQ(form->lblHold(0)->Caption(), QString());
    EXPECT_FALSE(form->lblHold(0)->AutoSize());
    EXPECT_EQ(form->lblHold(1)->Caption(), QStringLiteral("x"));
    EXPECT_EQ(form->lblHold(2)->Caption(), QString());
}

TEST_F(RenderLabelPass, SkippedObjectIsNeitherPaintedNorMoved)
{
    for (int i = 0; i < 4; ++i) add(Shape(KindRectangle, 5 + 20 * i, 5, 10, 10, 0, 0, 0x000000));
    boardPass();
    form->lblHold(3)->Move(1, 2, 3, 4);
    form->SkipDrawIndex = 3;
    boardPass();
    EXPECT_EQ(form->SkipDrawIndex, -1);
    EXPECT_TRUE(IsColor(boardImage(), bx(10), by(10), Qt::black, 0));
    EXPECT_TRUE(IsColor(boardImage(), bx(70), by(10), Qt::white, 0));
    EXPECT_FLOAT_EQ(form->lblHold(3)->Left(), 1);

    // A printing pass prints every object.
    PageImage page(120, 80, 96);
    target = &page.surface;
    form->SkipDrawIndex = 3;
    paintPass(0, 0, true);
    EXPECT_TRUE(IsColor(page.surface.image(), int(70 * 96 / 25.4), int(10 * 96 / 25.4), Qt::black, 0));
    EXPECT_EQ(form->SkipDrawIndex, -1);
}

TEST_F(RenderLabelPass, PrintingLeavesOutObjectsWhoseCornerLiesOutsideTheLabel)
{
    struct Case { float x, y; bool printed; };
    const Case cases[] = {
        {-2.0f, 10, true}, {-2.01f, 10, false}, {102.0f, 10, true}, {102.01f, 10, false},
        {10, -2.0f, true}, {10, -2.01f, false}, {10, 62.0f, true}, {10, 62.5f, false},
        {95, 55, true},   // runs over the edge but starts inside: printed whole
    };
    for (const Case& c : cases) {
        form->Objects.clear();
        add(Shape(KindRectangle, c.x, c.y, 8, 8, 0, 0, 0x000000));
        PageImage page(140, 100, 96);
        target = &page.surface;
        paintPass(20, 20, true);
        const bool inked = !InkBox(page.surface.image(), page.surface.image().rect()).isNull();
        EXPECT_EQ(inked, c.printed) << c.x << ", " << c.y;
    }
}

TEST_F(RenderLabelPass, FrameVisibilityIsRestoredAndHandlesShown)
{
    add(Shape(KindRectangle, 10, 10, 20, 10, 1, 0));
    form->SelectedIndex = 0;
    form->shpBox->hide();
    boardPass();
    EXPECT_FALSE(form->shpBox->Visible());
    EXPECT_FLOAT_EQ(form->shpBox->Left(), 60);
    EXPECT_FLOAT_EQ(form->shpBox->Width(), 20);
    for (BoardLabel* h : form->lblHandle) EXPECT_TRUE(h->Visible());

    form->shpBox->show();
    boardPass();
    EXPECT_TRUE(form->shpBox->Visible());
    EXPECT_FALSE(form->picBoard->autoRedraw());
}

TEST_F(RenderLabelPass, GroupSelectionHasItsHandlesAroundTheGroup)
{
    add(Shape(KindRectangle, 10, 10, 20, 10, 1, 0));
    add(Shape(KindRectangle, 40, 10, 20, 10, 1, 0));
    form->SelectedIndex = 0;
    form->GroupList = {0, 1};
    form->GroupUpper = 1;
    boardPass();
    // The handles stand around the group's box (board 60 to 110), not around object 0.
    for (BoardLabel* h : form->lblHandle) EXPECT_TRUE(h->Visible());
    EXPECT_FLOAT_EQ(form->lblHandle[1]->Left(), 111);
    EXPECT_FLOAT_EQ(form->lblHandle[3]->Left(), 111);
    EXPECT_LT(form->lblHandle[0]->Left() + form->lblHandle[0]->Width(), 60);
}

TEST_F(RenderLabelPass, ZoomBoxIsResetOnlyWhenItsLeftIsSet)
{
    form->ZoomBoxLeft = 4;
    form->ZoomBoxTop = 5;
    boardPass();
    EXPECT_EQ(form->ZoomBoxLeft, -1);
    EXPECT_EQ(form->ZoomBoxTop, -1);
    form->ZoomBoxLeft = -1;
    form->ZoomBoxTop = 7;
    boardPass();
    EXPECT_EQ(form->ZoomBoxTop, 7);
}

TEST_F(RenderLabelPass, GuideLinesFollowTheOriginAndHiddenOnesKeepTheirPlace)
{
    form->MagLineX = 12;
    form->MagLineY = 7;
    form->lnMX->setLine(1, 0, 1, 150);
    form->lnMX->show();
    form->lnMY->setLine(0, 3, 200, 3);
    form->lnMY->hide();
    boardPass();
    EXPECT_FLOAT_EQ(form->lnMX->X1(), 62);
    EXPECT_FLOAT_EQ(form->lnMX->X2(), 62);
    EXPECT_FLOAT_EQ(form->lnMX->Y2(), 150);
    EXPECT_FLOAT_EQ(form->lnMY->Y1(), 3);
}

TEST_F(RenderLabelPass, EveryPenAndBrushOfThePassIsReleased)
{
    const int before = LiveGdiObjectCount();
    add(Shape(KindLine, 5, 5, 30, 1, 2, 0x0000FF));
    add(Shape(KindRectangle, 5, 10, 30, 10, 1, 0, 0x00FF00));
    add(Shape(KindRoundedRectangle, 40, 10, 30, 10, 0, 0, -1));
    add(Shape(KindEllipse, 5, 30, 30, 10, 3, 0xFF0000, 0));
    boardPass();
    EXPECT_EQ(LiveGdiObjectCount(), before);
    PageImage page(120, 80, 300);
    target = &page.surface;
    paintPass(0, 0, true);
    EXPECT_EQ(LiveGdiObjectCount(), before);
}

TEST_F(RenderLabelPass, ResizedBoardKeepsItsZoomAndItsControlsFollow)
{
    form->picBoard->applyZoomScale(2.0);
    add(Shape(KindRectangle, 10, 10, 20, 10, 1, 0));
    boardPass();
    form->picBoard->setBoardSize(500, 400);
    const double pxPerUnit = 96 / 25.4 * 2;
    EXPECT_NEAR(form->picBoard->surface().scaleWidth(), 500 / pxPerUnit, 1e-9);
    boardPass();
    BoardLabel* l = form->lblHold(0);
    EXPECT_NEAR(l->geometry().left(), (form->OriginX + 10) * pxPerUnit, 1);
    EXPECT_NEAR(l->geometry().width(), 20 * pxPerUnit, 1);
}

TEST_F(RenderLabelPass, DamagedNumbersPaintNothingHarmful)
{
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const int16_t kinds[] = {KindBarcode, KindPicture, KindText, KindLine, KindRectangle, KindRoundedRectangle,
                             KindEllipse, KindDataField};
    for (int16_t k : kinds) {
        ObjectRecord o = Shape(k, nan, inf, std::numeric_limits<double>::quiet_NaN(), -1e300, 32767, 0, 0);
        o.FontSize = std::numeric_limits<double>::infinity();
        o.setText(QStringLiteral("A[#DT1e300]"));
        add(o);
        add(Shape(k, 1e30f, -1e30f, 1e300, 1e300, -5, 0xFFFFFFFF, -7));
    }
    form->SelectedIndex = 3;
    ScopedScriptedDialogs dialogs;
    boardPass();
    PageImage page(120, 80, 96);
    target = &page.surface;
    paintPass(0, 0, true);
    EXPECT_EQ(form->Objects.size(), 16u);
}

TEST_F(RenderLabelPass, BoardWidgetOnlyShowsThePersistentImage)
{
    add(Shape(KindRectangle, 10, 10, 20, 10, 0, 0, 0x000000));
    boardPass();
    form->OriginX = 999;   // a pass would set it back to 50
    // The board's own drawing, without the scroll bars that lie beside it.
    QImage shown(form->picBoard->size(), QImage::Format_RGB32);
    form->picBoard->render(&shown, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    EXPECT_EQ(form->OriginX, 999);
    EXPECT_EQ(shown, boardImage().convertToFormat(QImage::Format_RGB32));
}

}  // namespace
