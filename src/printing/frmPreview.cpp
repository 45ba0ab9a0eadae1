#include "printing/frmPreview.h"

#include "platform/Rounding.h"

#include <QFrame>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

namespace {

constexpr double kTwipsPerPixel = 15.0;   // the preview is laid out at 96 dpi
constexpr uint32_t kPageGrey = 0xE6E6E6;  // RGB(230, 230, 230)

int Px(double twips) { return static_cast<int>(RoundHalfEven(twips / kTwipsPerPixel)); }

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
    resize(Px(9810), Px(7965));

    picBoard = new QFrame(this);
    picBoard->setObjectName(QStringLiteral("picBoard"));
    picBoard->setFrameShape(QFrame::Box);
    picBoard->setGeometry(Px(240), Px(120), Px(kBoardWidth), Px(kBoardHeight));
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
        b->setGeometry(Px(9120), Px(120 + 480 * i), Px(495), Px(375));
        *buttons[i] = b;
    }
    connect(cmdZoomOut, &QToolButton::clicked, this, [this] { cmdZoomOut_Click(); });
    connect(cmdZoomIn, &QToolButton::clicked, this, [this] { cmdZoomIn_Click(); });
    connect(cmdMove, &QToolButton::clicked, this, [this] { cmdMove_Click(); });

    picPaper.setBackColor(kPageGrey);
}

void frmPreview::PreparePage(double pageWidthMm, double pageHeightMm)
{
    const double pageWidthTwips = pageWidthMm / 25.4 * 1440.0;
    const double pageHeightTwips = pageHeightMm / 25.4 * 1440.0;
    picPaper.setBackColor(kPageGrey);
    picPaper.resizePixels(Px(3.0 * RoundHalfEven(pageWidthTwips)), Px(3.0 * RoundHalfEven(pageHeightTwips)));
    m_viewWidth = m_viewHeight * pageWidthTwips / pageHeightTwips;
    m_viewLeft = (kBoardWidth - m_viewWidth) / 2;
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
}

void frmPreview::zoomBy(double factor)
{
    m_viewWidth *= factor;
    m_viewHeight *= factor;
    placeView();
    ShowPage();
    m_viewLeft = m_viewWidth < kBoardWidth ? (kBoardWidth - m_viewWidth) / 2 : 10;
    m_viewTop = m_viewHeight < kBoardHeight ? (kBoardHeight - m_viewHeight) / 2 : 10;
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
    if (static_cast<float>(kBoardWidth / 2) > static_cast<float>(m_viewWidth)) return;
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
