#pragma once
// The print preview window ("Print Preview Window"): the first sheet as printing draws it,
// on a hidden page picture three times the size of the page, shown scaled in picView, which
// can be enlarged, shrunk and dragged about. A page larger than its frame scrolls, by the
// scroll bars along the frame's edges or the mouse wheel. The window opens over the window
// that was active, within the screen's available area, smaller where the screen is.
//
// Sizes and positions of picBoard and picView are held in twips, as the window is laid out.
#include "platform/DrawSurface.h"

#include <QLabel>
#include <QWidget>

class QFrame;
class QScrollBar;
class QToolButton;

class frmPreview : public QWidget {
    Q_OBJECT
public:
    explicit frmPreview(QWidget* parent = nullptr);

    // Makes the page picture the page of a sheet of the given size in millimetres: three
    // times the page in twips, light grey, one user unit per millimetre; picView takes the
    // page's proportions at its height and is centred in picBoard.
    void PreparePage(double pageWidthMm, double pageHeightMm);
    // Paints the whole page picture into picView, stretched to its size.
    void ShowPage();

    void cmdZoomOut_Click();   // larger
    void cmdZoomIn_Click();    // smaller
    void cmdMove_Click();
    // Pointer positions in twips within picView.
    void picView_MouseDown(double X, double Y);
    void picView_MouseMove(double X, double Y);
    void picView_MouseUp();
    // The mouse wheel over the window: scrolls a page larger than its frame. False when there
    // is nothing to scroll that way.
    bool ScrollByWheel(QPoint angleDelta, Qt::KeyboardModifiers modifiers);

    QFrame* picBoard = nullptr;
    QLabel* picView = nullptr;
    ImageSurface picPaper;
    QToolButton* cmdZoomOut = nullptr;
    QToolButton* cmdZoomIn = nullptr;
    QToolButton* cmdMove = nullptr;
    QScrollBar* hsView = nullptr;   // along the frame's bottom edge, while the page is wider
    QScrollBar* vsView = nullptr;   // along its right edge, while the page is higher

    bool MoveMode = false;
    bool DragActive = false;
    double DragGrabX = 0;
    double DragGrabY = 0;

    // picView's place and size in twips.
    double ViewLeft() const { return m_viewLeft; }
    double ViewTop() const { return m_viewTop; }
    double ViewWidth() const { return m_viewWidth; }
    double ViewHeight() const { return m_viewHeight; }
    static constexpr double kBoardWidth = 8655;    // the frame at the window's own size
    static constexpr double kBoardHeight = 7695;
    // The frame's size in twips: the sizes above, less where the window had to be smaller.
    double BoardWidth() const { return m_boardWidth; }
    double BoardHeight() const { return m_boardHeight; }

    // Places the window over `over` (the active window when it is null), within the available
    // area of that window's screen, and no larger than that area.
    void PlaceOnScreen(const QWidget* over);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void placeView();
    void zoomBy(double factor);
    void layOut();
    void showScrollBars();
    void scrollTo(Qt::Orientation along, int value);
    double m_boardWidth = kBoardWidth, m_boardHeight = kBoardHeight;
    bool m_placed = false;
    double m_viewLeft = 240, m_viewTop = 120, m_viewWidth = 4815, m_viewHeight = 7215;
};
