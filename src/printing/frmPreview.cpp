#include "printing/frmPreview.h"

#include "platform/Rounding.h"

#include <QApplication>
#include <QFrame>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>

namespace {

constexpr double kTwipsPerPixel = 15.0;   // the preview is laid out at 96 dpi
constexpr uint32_t kPageGrey = 0xE6E6E6;  // RGB(230, 230, 230)

int Px(double twips) { return static_cast<int>(RoundHalfEven(twips / kTwipsPerPixel)); }

// The window at its own size, and its parts' distances from its right and bottom edges.
constexpr double kFormWidth = 9810, kFormHeight = 7965;
constexpr double kBoardLeft = 240, kBoardTop = 120;
constexpr double kBoardRightGap = kFormWidth - kBoardLeft - frmPreview::kBoardWidth;
constexpr double kBoardBottomGap = kFormHeight - kBoardTop - frmPreview::kBoardHeight;
constexpr double kButtonsLeft = 9120;
// The smallest frame kept when the window must be smaller than its own size.
constexpr double kMinBoard = 1500;
// The margin a page larger than its frame keeps at each edge when it is scrolled to that edge.
constexpr double kPageMargin = 10;

// The shown page: forwards the mouse to the window's handlers, in twips.
class PreviewView : public QLabel {
public:
    PreviewView(frmPreview* form, QWidget* parent) : QLabel(parent), m_form(form) {}

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        m_form->picView_MouseDown(e->position().x() * kTwipsPerPixel, e->position().y() * kTwipsPerPixel);
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        m_form->picView_MouseMove(e->position().x() * kTwipsPerPixel, e->position().y() * kTwipsPerPixel);
    }
    void mouseReleaseEvent(QMouseEvent*) override { m_form->picView_MouseUp(); }
    void wheelEvent(QWheelEvent* e) override
    {
        if (!m_form->ScrollByWheel(e->angleDelta(), e->modifiers())) e->ignore();
    }

private:
    frmPreview* m_form;
};

// A magnifier with a plus or minus sign, or a hand, for the three buttons.
QIcon ButtonIcon(int kind)
{
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    if (kind < 2) {
        p.drawEllipse(QRectF(3, 3, 13, 13));
        p.drawLine(QPointF(14, 14), QPointF(21, 21));
        p.drawLine(QPointF(6, 9.5), QPointF(13, 9.5));
        if (kind == 0) p.drawLine(QPointF(9.5, 6), QPointF(9.5, 13));
    } else {
        p.drawRoundedRect(QRectF(6, 9, 12, 12), 3, 3);
        for (int i = 0; i < 4; ++i) p.drawLine(QPointF(7.5 + i * 3, 9), QPointF(7.5 + i * 3, 3.5));
    }
    return QIcon(pm);
}

}  // namespace

frmPreview::frmPreview(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmPreview"));
    setWindowTitle(QStringLiteral("Print Preview Window"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(Px(kFormWidth), Px(kFormHeight));

    picBoard = new QFrame(this);
    picBoard->setObjectName(QStringLiteral("picBoard"));
    picBoard->setFrameShape(QFrame::Box);
    picBoard->setGeometry(Px(kBoardLeft), Px(kBoardTop), Px(kBoardWidth), Px(kBoardHeight));
    picView = new PreviewView(this, picBoard);
    picView->setObjectName(QStringLiteral("picView"));
    picView->setAutoFillBackground(true);
    QPalette pal = picView->palette();
    pal.setColor(QPalette::Window, Qt::white);
    picView->setPalette(pal);
    placeView();

    const int iconKinds[3] = {0, 1, 2};
    QToolButton** buttons[3] = {&cmdZoomOut, &cmdZoomIn, &cmdMove};
    const char* names[3] = {"cmdZoomOut", "cmdZoomIn", "cmdMove"};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(names[i]));
        b->setIcon(ButtonIcon(iconKinds[i]));
        b->setGeometry(Px(kButtonsLeft), Px(120 + 480 * i), Px(495), Px(375));
        *buttons[i] = b;
    }
    connect(cmdZoomOut, &QToolButton::clicked, this, [this] { cmdZoomOut_Click(); });
    connect(cmdZoomIn, &QToolButton::clicked, this, [this] { cmdZoomIn_Click(); });
    connect(cmdMove, &QToolButton::clicked, this, [this] { cmdMove_Click(); });

    // Scroll units are pixels of the shown page; the bars lie over the frame's edges.
    hsView = new QScrollBar(Qt::Horizontal, picBoard);
    hsView->setObjectName(QStringLiteral("hsView"));
    vsView = new QScrollBar(Qt::Vertical, picBoard);
    vsView->setObjectName(QStringLiteral("vsView"));
    for (QScrollBar* bar : {hsView, vsView}) {
        bar->hide();
        bar->setSingleStep(20);
        connect(bar, &QScrollBar::valueChanged, this, [this, bar](int value) { scrollTo(bar->orientation(), value); });
    }

    picPaper.setBackColor(kPageGrey);
}

void frmPreview::PlaceOnScreen(const QWidget* over)
{
    if (!over) over = QApplication::activeWindow();
    if (over == this) over = nullptr;
    QScreen* screen = over ? over->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    // The frame the window manager adds, as far as it is known before the window is shown.
    const QMargins frame = over ? QMargins(over->geometry().left() - over->frameGeometry().left(),
                                           over->geometry().top() - over->frameGeometry().top(),
                                           over->frameGeometry().right() - over->geometry().right(),
                                           over->frameGeometry().bottom() - over->geometry().bottom())
                                : QMargins();
    const QSize room = area.size().shrunkBy(frame);
    const QSize size(std::min(Px(kFormWidth), room.width()), std::min(Px(kFormHeight), room.height()));
    resize(size);
    QRect placed(QPoint(0, 0), size.grownBy(frame));
    placed.moveCenter(over ? over->frameGeometry().center() : area.center());
    placed.moveLeft(std::clamp(placed.left(), area.left(), std::max(area.left(), area.right() + 1 - placed.width())));
    placed.moveTop(std::clamp(placed.top(), area.top(), std::max(area.top(), area.bottom() + 1 - placed.height())));
    move(placed.topLeft());
    m_placed = true;
}

void frmPreview::showEvent(QShowEvent* event)
{
    // Placed once, before it is first seen; the user may move it afterwards.
    if (!m_placed && !event->spontaneous()) PlaceOnScreen(nullptr);
    QWidget::showEvent(event);
}

void frmPreview::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void frmPreview::layOut()
{
    // The frame and the buttons keep their distances from the window's edges.
    const double w = width() * kTwipsPerPixel, h = height() * kTwipsPerPixel;
    m_boardWidth = std::clamp(w - kBoardLeft - kBoardRightGap, kMinBoard, kBoardWidth);
    m_boardHeight = std::clamp(h - kBoardTop - kBoardBottomGap, kMinBoard, kBoardHeight);
    picBoard->setGeometry(Px(kBoardLeft), Px(kBoardTop), Px(m_boardWidth), Px(m_boardHeight));
    const double buttonsLeft = kButtonsLeft - (kBoardWidth - m_boardWidth);
    for (int i = 0; i < 3; ++i) {
        QToolButton* b = i == 0 ? cmdZoomOut : i == 1 ? cmdZoomIn : cmdMove;
        if (b) b->move(Px(buttonsLeft), Px(120 + 480 * i));
    }
    if (hsView) showScrollBars();
}

void frmPreview::showScrollBars()
{
    // A bar for each direction in which the page, with its margins, is larger than the frame.
    const int thick = vsView->sizeHint().width();
    const int boardW = Px(m_boardWidth), boardH = Px(m_boardHeight);
    const int pageW = Px(m_viewWidth) + 2 * Px(kPageMargin), pageH = Px(m_viewHeight) + 2 * Px(kPageMargin);
    bool across = pageW > boardW, down = pageH > boardH;
    // One bar takes room from the other direction.
    if (across && !down) down = pageH > boardH - thick;
    if (down && !across) across = pageW > boardW - thick;
    const int viewW = boardW - (down ? thick : 0), viewH = boardH - (across ? thick : 0);
    const struct {
        QScrollBar* bar;
        bool shown;
        int page, view;
        double at;   // the page's left or top edge, twips
    } bars[] = {{hsView, across, pageW, viewW, m_viewLeft}, {vsView, down, pageH, viewH, m_viewTop}};
    for (const auto& b : bars) {
        const QSignalBlocker hold(b.bar);
        b.bar->setVisible(b.shown);
        if (!b.shown) continue;
        // Scrolled to 0 the page's edge stands at its margin; a drag may have taken it further.
        const int value = Px(kPageMargin - b.at);
        b.bar->setRange(std::min(0, value), std::max(b.page - b.view, value));
        b.bar->setPageStep(std::max(1, b.view));
        b.bar->setValue(value);
    }
    hsView->setGeometry(0, boardH - thick, viewW, thick);
    vsView->setGeometry(boardW - thick, 0, thick, viewH);
    hsView->raise();
    vsView->raise();
}

void frmPreview::scrollTo(Qt::Orientation along, int value)
{
    if (along == Qt::Horizontal) m_viewLeft = kPageMargin - value * kTwipsPerPixel;
    else m_viewTop = kPageMargin - value * kTwipsPerPixel;
    placeView();
}

bool frmPreview::ScrollByWheel(QPoint angleDelta, Qt::KeyboardModifiers modifiers)
{
    // Down and up, with Shift (or a sideways wheel) across; three steps a notch.
    if (modifiers & Qt::ShiftModifier) angleDelta = QPoint(angleDelta.y(), angleDelta.x());
    bool used = false;
    for (QScrollBar* bar : {hsView, vsView}) {
        const int d = bar == hsView ? angleDelta.x() : angleDelta.y();
        if (!bar->isVisible() || d == 0) continue;
        bar->setValue(bar->value() - d * 3 * bar->singleStep() / 120);
        used = true;
    }
    return used;
}

void frmPreview::wheelEvent(QWheelEvent* event)
{
    if (!ScrollByWheel(event->angleDelta(), event->modifiers())) QWidget::wheelEvent(event);
}

void frmPreview::PreparePage(double pageWidthMm, double pageHeightMm)
{
    const double pageWidthTwips = pageWidthMm / 25.4 * 1440.0;
    const double pageHeightTwips = pageHeightMm / 25.4 * 1440.0;
    picPaper.setBackColor(kPageGrey);
    picPaper.resizePixels(Px(3.0 * RoundHalfEven(pageWidthTwips)), Px(3.0 * RoundHalfEven(pageHeightTwips)));
    m_viewWidth = m_viewHeight * pageWidthTwips / pageHeightTwips;
    m_viewLeft = (m_boardWidth - m_viewWidth) / 2;
    placeView();
    picPaper.setScale(0, 0, pageWidthMm, pageHeightMm);
    picPaper.cls();
    picPaper.flush();
}

void frmPreview::ShowPage()
{
    picPaper.flush();
    const QSize size(std::max(1, Px(m_viewWidth)), std::max(1, Px(m_viewHeight)));
    picView->setPixmap(QPixmap::fromImage(picPaper.image().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

void frmPreview::placeView()
{
    picView->setGeometry(Px(m_viewLeft), Px(m_viewTop), std::max(1, Px(m_viewWidth)), std::max(1, Px(m_viewHeight)));
    if (hsView) showScrollBars();
}

void frmPreview::zoomBy(double factor)
{
    m_viewWidth *= factor;
    m_viewHeight *= factor;
    placeView();
    ShowPage();
    m_viewLeft = m_viewWidth < m_boardWidth ? (m_boardWidth - m_viewWidth) / 2 : kPageMargin;
    m_viewTop = m_viewHeight < m_boardHeight ? (m_boardHeight - m_viewHeight) / 2 : kPageMargin;
    placeView();
}

void frmPreview::cmdZoomOut_Click()
{
    MoveMode = false;
    unsetCursor();
    if (m_viewHeight > 60000) return;
    zoomBy(1.2);
}

void frmPreview::cmdZoomIn_Click()
{
    MoveMode = false;
    unsetCursor();
    if (static_cast<float>(m_boardWidth / 2) > static_cast<float>(m_viewWidth)) return;
    zoomBy(0.8);
}

void frmPreview::cmdMove_Click()
{
    MoveMode = !MoveMode;
    if (MoveMode) setCursor(Qt::SizeAllCursor);
    else unsetCursor();
}

void frmPreview::picView_MouseDown(double X, double Y)
{
    if (!MoveMode) return;
    DragActive = true;
    DragGrabX = X;
    DragGrabY = Y;
}

void frmPreview::picView_MouseMove(double X, double Y)
{
    if (!DragActive) return;
    m_viewLeft += X - DragGrabX;
    m_viewTop += Y - DragGrabY;
    placeView();
}

void frmPreview::picView_MouseUp() { DragActive = false; }
