// The preview window as it opens and as a zoomed page is looked through: it opens on the
// screen over the main window, and a page larger than its frame scrolls by its scroll bars and
// by the mouse wheel, so that every row of the sheet can be seen.
#include "app/MainWindowFixture.h"
#include "printing/PrintPanel.h"
#include "printing/frmPreview.h"
#include "printing/layouts/LabelLayoutPanel.h"

#include <QComboBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

namespace {

class PreviewWindow : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ShowAndActivate();
        form->PanelLayout->cboLabelLayout->setCurrentIndex(form->PanelLayout->cboLabelLayout->findText(QStringLiteral("A4 14 per sheet")));
        form->ShowPanel(form->PanelPrint);
    }
    void TearDown() override
    {
        if (form->PanelPrint->PreviewWindow) delete form->PanelPrint->PreviewWindow.data();
        MainWindowTest::TearDown();
    }
    frmPreview* Open()
    {
        QTest::mouseClick(form->PanelPrint->cmdPreview, Qt::LeftButton);
        frmPreview* w = form->PanelPrint->PreviewWindow;
        EXPECT_TRUE(w && w->isVisible());
        return w;
    }
    static QScrollBar* Bar(const frmPreview* w, Qt::Orientation along)
    {
        for (QScrollBar* b : w->findChildren<QScrollBar*>())
            if (b->orientation() == along) return b;
        return nullptr;
    }
    // The shown page's rectangle in the frame's pixels, and the part of the frame the page is
    // seen through (the frame less the scroll bars that are shown).
    static QRect Page(const frmPreview* w) { return w->picView->geometry(); }
    static QRect Seen(const frmPreview* w)
    {
        QRect r = w->picBoard->rect();
        if (QScrollBar* b = Bar(w, Qt::Horizontal); b && b->isVisible()) r.setBottom(b->geometry().top() - 1);
        if (QScrollBar* b = Bar(w, Qt::Vertical); b && b->isVisible()) r.setRight(b->geometry().left() - 1);
        return r;
    }
    // A page's far edge scrolled to the end: in sight, a margin of 10 twips (a pixel, give or
    // take the rounding to pixels) before the frame's seen edge.
    static void ExpectEdgeInSight(int pageEdge, int seenEdge)
    {
        EXPECT_LT(pageEdge, seenEdge);
        EXPECT_GE(pageEdge, seenEdge - 2);
    }
    static void Wheel(QWidget* at, QPoint delta, Qt::KeyboardModifiers mods = {})
    {
        const QPointF local(at->width() / 2.0, at->height() / 2.0);
        QWheelEvent e(local, at->mapToGlobal(local), QPoint(), delta, Qt::NoButton, mods, Qt::NoScrollPhase, false);
        QApplication::sendEvent(at, &e);
    }
};

TEST_F(PreviewWindow, OpensOnTheScreenOverTheMainWindow)
{
    const QRect area = form->screen()->availableGeometry();
    for (const QPoint& at : {QPoint(0, 0), area.bottomRight() - QPoint(200, 150), area.topLeft() + QPoint(-300, 40)}) {
        SCOPED_TRACE(at.x());
        form->resize(500, 400);
        form->move(at);
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        frmPreview* w = Open();
        ASSERT_TRUE(w);
        EXPECT_TRUE(area.contains(w->frameGeometry())) << "preview at " << w->frameGeometry().x() << ","
                                                       << w->frameGeometry().y();
        EXPECT_TRUE(w->frameGeometry().intersects(form->frameGeometry()));
        // As near the main window's centre as the screen lets it stand.
        const QPoint centre = form->frameGeometry().center();
        const QRect g = w->frameGeometry();
        EXPECT_NEAR(g.center().x(), std::clamp(centre.x(), area.left() + g.width() / 2, area.right() - g.width() / 2), 1);
        EXPECT_NEAR(g.center().y(), std::clamp(centre.y(), area.top() + g.height() / 2, area.bottom() - g.height() / 2), 1);
        EXPECT_EQ(w->size(), QSize(654, 531));   // the window's own size, which the screen holds
    }
}

TEST_F(PreviewWindow, AZoomedPageScrollsByItsBarsAndTheWheel)
{
    frmPreview* w = Open();
    ASSERT_TRUE(w);
    // The whole page shows in its frame: nothing to scroll.
    for (Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
        QScrollBar* b = Bar(w, o);
        ASSERT_TRUE(b);
        EXPECT_FALSE(b->isVisible());
    }
    EXPECT_TRUE(w->picBoard->rect().contains(Page(w)));

    // Four steps larger: taller and wider than the frame, the page's top-left corner shown.
    for (int i = 0; i < 4; ++i) QTest::mouseClick(w->cmdZoomOut, Qt::LeftButton);
    QScrollBar* across = Bar(w, Qt::Horizontal);
    QScrollBar* down = Bar(w, Qt::Vertical);
    ASSERT_TRUE(across->isVisible());
    ASSERT_TRUE(down->isVisible());
    EXPECT_EQ(down->value(), 0);
    EXPECT_GT(Page(w).height(), Seen(w).height());

    // The bar to its end: the page's lower edge comes into sight, its margin beneath it.
    down->setValue(down->maximum());
    ExpectEdgeInSight(Page(w).bottom(), Seen(w).bottom());
    across->setValue(across->maximum());
    ExpectEdgeInSight(Page(w).right(), Seen(w).right());
    down->setValue(0);
    EXPECT_EQ(Page(w).top(), 1);

    // The wheel: down over the page moves the page up; with Shift it moves it across.
    const int top = Page(w).top(), left = Page(w).left();
    Wheel(w->picView, QPoint(0, -120));
    EXPECT_EQ(Page(w).top(), top - 3 * down->singleStep());
    EXPECT_EQ(down->value(), 3 * down->singleStep());
    Wheel(w->picView, QPoint(0, 120), Qt::ShiftModifier);
    EXPECT_EQ(Page(w).left(), left + 3 * across->singleStep());
    Wheel(w->picView, QPoint(0, -120), Qt::ShiftModifier);
    EXPECT_EQ(across->value(), across->maximum());

    // A drag in move mode carries the bars with the page.
    w->cmdMove_Click();
    const double before = w->ViewTop();
    w->picView_MouseDown(1000, 1000);
    w->picView_MouseMove(1000, 1600);
    w->picView_MouseUp();
    EXPECT_EQ(w->ViewTop(), before + 600);
    EXPECT_EQ(down->value(), 3 * down->singleStep() - 40);

    // Back to its own size: centred again, and the bars gone.
    while (w->ViewHeight() > 7215) QTest::mouseClick(w->cmdZoomIn, Qt::LeftButton);
    EXPECT_FALSE(across->isVisible());
    EXPECT_FALSE(down->isVisible());
}

TEST_F(PreviewWindow, ASmallerWindowKeepsItsButtonsAndScrollsThePageInASmallerFrame)
{
    frmPreview* w = Open();
    ASSERT_TRUE(w);
    w->resize(400, 300);
    EXPECT_LT(w->BoardWidth(), frmPreview::kBoardWidth);
    EXPECT_LT(w->BoardHeight(), frmPreview::kBoardHeight);
    EXPECT_TRUE(w->rect().contains(w->picBoard->geometry()));
    for (QToolButton* b : {w->cmdZoomOut, w->cmdZoomIn, w->cmdMove}) {
        EXPECT_TRUE(w->rect().contains(b->geometry()));
        EXPECT_FALSE(b->geometry().intersects(w->picBoard->geometry()));
    }
    // The page at its starting size no longer fits the frame: it scrolls to its lower edge.
    QScrollBar* down = Bar(w, Qt::Vertical);
    ASSERT_TRUE(down && down->isVisible());
    down->setValue(down->maximum());
    ExpectEdgeInSight(Page(w).bottom(), Seen(w).bottom());
    // Back at its own size, the frame is too.
    w->resize(654, 531);
    EXPECT_EQ(w->BoardWidth(), frmPreview::kBoardWidth);
    EXPECT_EQ(w->BoardHeight(), frmPreview::kBoardHeight);
}

}  // namespace
