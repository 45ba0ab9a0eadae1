#pragma once
// The design board and the windowless controls that lie on it.
//
// `BoardPicture` is the board `picBoard`: a widget that shows the persistent image of an
// ImageSurface of kind Board. The label is painted into that image by the label painter.
// The controls on the board (hit labels, handles, the frame, the guide lines) are not
// widgets: they are small records of the board, placed in board units with 32-bit float
// coordinates, kept in one front-to-back order. The board paints them over its image,
// finds the control under the pointer (the frontmost first) and hands each press, move
// and release to the mouse handler, addressed to the board itself, to a hit label or to a
// handle. The control that took a press keeps the mouse until the last button is let go.
//
// A gesture runs from a press with no other button held to the release of that press's
// button. A press with no other button held always starts a new gesture; another button
// pressed meanwhile belongs to the gesture; the release of another button ends nothing. A
// gesture whose release never comes (a menu, a message or another window took the mouse)
// ends, changing nothing, as soon as the board sees that: a move with no button held, the
// next press, the window losing the keyboard, or the board saying so (endGesture).
#include "platform/DrawSurface.h"

#include <QFont>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class BoardItem;
class BoardLabel;
class HitLabelArray;
class QPainter;

// One mouse event of the board, as the handlers take it.
struct BoardMouseEvent {
    // ExtraDown: another button pressed while the gesture's button is held. Cancel: the
    // gesture ended without its release; nothing of it is to be kept.
    enum class Phase { Down, Move, Up, DoubleClick, ExtraDown, Cancel };
    enum class Target { Board, HitLabel, Handle };
    Phase phase = Phase::Move;
    Target target = Target::Board;
    int index = -1;     // the hit label's or handle's index; -1 on the board
    int button = 0;     // Down/Up/DoubleClick: the button (1 left, 2 right, 4 middle); Move: the buttons held
    int shift = 0;      // 1 Shift, 2 Ctrl, 4 Alt
    // On the board: board units. On a hit label or handle: twips from its top-left corner.
    float x = 0;
    float y = 0;
    // The pointer in board units, whatever the target.
    float boardX = 0;
    float boardY = 0;
};
using BoardMouseHandler = std::function<void(const BoardMouseEvent&)>;

class BoardPicture : public QWidget {
    Q_OBJECT
public:
    explicit BoardPicture(QWidget* parent = nullptr);
    ~BoardPicture() override;

    ImageSurface& surface() { return m_surface; }
    const ImageSurface& surface() const { return m_surface; }

    // The persistent image: while on, what is drawn on the board stays in its image.
    void setAutoRedraw(bool on) { m_autoRedraw = on; }
    bool autoRedraw() const { return m_autoRedraw; }

    // Whether the board's scale is its user scale (one unit one label millimetre) or still
    // plain millimetres.
    bool inUserScale() const { return m_surface.scaleMode() == vbUser; }

    // Sets the user scale for a zoom: the board's size in millimetres divided by the zoom.
    void applyZoomScale(double zoom);
    double zoomScale() const { return m_zoom; }

    // Board units <-> widget pixels (the surface's own conversion).
    double unitsToPixelsX(double x) const;
    double unitsToPixelsY(double y) const;
    double pixelsToUnitsX(double px) const;
    double pixelsToUnitsY(double py) const;
    // Twips <-> widget pixels at the board's resolution.
    double twipsToPixels(double twips) const { return twips * m_surface.dpiX() / 1440.0; }
    double pixelsToTwips(double px) const { return px * 1440.0 / m_surface.dpiX(); }

    // Gives the board a size in pixels now (also while hidden) and keeps its scale.
    void setBoardSize(int width, int height);

    // Shows the image as it now stands.
    void refresh() { update(); }

    // Marks part of the board to be shown again. The scroll bars lie on the board and cover
    // what is under them: their places are left out, so that a change of the board does not
    // paint them again.
    void update();
    void update(const QRect& area);
    void update(const QRegion& area);

    // The controls, back to front. The board owns them: they go with it.
    const std::vector<BoardItem*>& items() const { return m_items; }
    void registerItem(BoardItem* item);
    void unregisterItem(BoardItem* item);
    // Both say whether the order changed.
    bool bringToFront(BoardItem* item);
    bool sendToBack(BoardItem* item);
    // Shows the controls again after the scale changed.
    void relayoutItems();

    // The frontmost visible control that takes the mouse at a widget pixel, or null.
    BoardItem* itemAt(QPointF pixel) const;
    // The control that holds the mouse from a press to its release, or null.
    BoardItem* mouseCapture() const { return m_capture; }
    // Whether a gesture is open: a press whose release has not come.
    bool gestureOpen() const { return m_holder == Holder::Board || m_holder == Holder::Item; }
    // The open gesture ends here: what follows of it (moves, the release) goes nowhere. The
    // handler is not told; the caller puts its own state back.
    void endGesture();
    // The objects were renumbered under an open gesture: `newIndex[i]` is the new index of
    // the object that stood at i (-1 gone; an index past the end keeps its place). A press
    // held by a hit label goes on with the hit label of the same object, or ends when the
    // object is gone.
    void followObjects(const std::vector<int>& newIndex);

    void setMouseHandler(BoardMouseHandler handler) { m_mouseHandler = std::move(handler); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    friend class HitLabelArray;
    enum class Holder { None, Board, Item, Lost };
    void syncSurfaceSize();
    void deliver(BoardMouseEvent::Phase phase, const QMouseEvent* event);
    BoardMouseEvent eventFor(BoardMouseEvent::Phase phase, BoardItem* item, const QMouseEvent* event) const;
    // Ends an open gesture that lost its release and tells the handler (Cancel).
    void abandonGesture();

    ImageSurface m_surface{DrawSurface::Kind::Board};
    bool m_autoRedraw = false;
    double m_zoom = 1.0;
    std::vector<BoardItem*> m_items;          // back to front
    std::vector<BoardLabel*> m_hitLabels;     // element i over object i (null: not yet made)
    BoardItem* m_capture = nullptr;
    Holder m_holder = Holder::None;
    Qt::MouseButton m_gestureButton = Qt::NoButton;   // the button of the press that opened it
    BoardMouseHandler m_mouseHandler;
};

// A control placed on the board in board units.
class BoardItem {
    friend class BoardPicture;
public:
    explicit BoardItem(BoardPicture* board);
    virtual ~BoardItem();
    BoardItem(const BoardItem&) = delete;
    BoardItem& operator=(const BoardItem&) = delete;

    float Left() const { return m_left; }
    float Top() const { return m_top; }
    // Width and height in board units. A control with a fixed size in twips reports its
    // size converted at the board's present scale.
    float Width() const;
    float Height() const;
    void setLeft(float v) { Move(v, m_top, m_width, m_height); }
    void setTop(float v) { Move(m_left, v, m_width, m_height); }
    void setWidth(float v) { Move(m_left, m_top, v, m_height); }
    void setHeight(float v) { Move(m_left, m_top, m_width, v); }
    void Move(float left, float top, float width, float height);
    void Move(float left, float top) { Move(left, top, m_width, m_height); }

    // A size fixed on screen, in twips (the handles).
    void setFixedTwips(double widthTwips, double heightTwips);

    bool Visible() const { return m_visible; }
    void setVisibleFlag(bool on);
    void setVisible(bool on) { setVisibleFlag(on); }
    void show() { setVisibleFlag(true); }
    void hide() { setVisibleFlag(false); }
    bool isHidden() const { return !m_visible; }
    bool isVisible() const { return m_visible; }
    void ZOrderFront();
    void ZOrderBack();
    void raise() { ZOrderFront(); }
    void lower() { ZOrderBack(); }

    // The index of the control in its array (hit labels, handles); -1 for a single control.
    int Index() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    QString objectName() const { return m_name; }
    void setObjectName(const QString& name) { m_name = name; }

    BoardPicture* board() const { return m_board; }
    void detachBoard() { m_board = nullptr; }
    // Shows the control again where its units now lie on screen.
    virtual void relayout() { update(); }

    // Where the control lies on the board, in widget pixels.
    virtual QRect pixelRect() const;
    QRect geometry() const { return pixelRect(); }
    // Whether a press over the control goes to it (else to what lies behind it).
    virtual bool takesMouse() const { return false; }
    // Whether the control draws anything (a transparent empty label does not).
    virtual bool drawsSomething() const { return true; }
    virtual void paint(QPainter& p, const QRect& where) const = 0;

protected:
    // The pixels of the board that may change when the control is shown at or taken from
    // `where`: all of it, unless the control draws only part of its rectangle.
    virtual QRegion drawnArea(const QRect& where) const;
    // Asks the board to show the control again (its old and new place).
    void update();

    BoardPicture* m_board;
    float m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    double m_fixedWTwips = -1, m_fixedHTwips = -1;
    bool m_visible = true;
    int m_index = -1;
    QString m_name;
    QRect m_shownRect;   // where the board last showed it (pixels); empty when not shown
};

// A label on the board: the hit labels `lblHold` (transparent, with an optional caption
// that measures and shows a text in place) and the resize handles `lblHandle` (filled
// squares). Both take the mouse.
class BoardLabel : public BoardItem {
public:
    explicit BoardLabel(BoardPicture* board, bool handle = false);

    QString Caption() const { return m_caption; }
    void setCaption(const QString& text);
    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool on);
    // Caption font, in points at the board's screen resolution.
    void setCaptionFont(const QString& family, double points, bool bold, bool italic);
    QFont captionFont() const { return m_font; }
    void setForeColor(uint32_t bgr)
    {
        if (bgr == m_foreColor) return;
        m_foreColor = bgr;
        update();
    }
    uint32_t ForeColor() const { return m_foreColor; }
    bool isHandle() const { return m_handle; }

    QRect pixelRect() const override;
    bool takesMouse() const override { return true; }
    bool drawsSomething() const override { return m_handle || !m_caption.isEmpty(); }
    void paint(QPainter& p, const QRect& where) const override;

private:
    void fitToCaption();
    bool m_handle;
    QString m_caption;
    bool m_autoSize = false;
    QFont m_font;
    uint32_t m_foreColor = kBlack;
};

// The frame `shpBox`: a rectangle, oval or rounded rectangle outline.
class BoardShape : public BoardItem {
public:
    explicit BoardShape(BoardPicture* board);
    enum BorderStyleCode { BorderTransparent = 0, BorderSolid = 1, BorderDash = 2, BorderDot = 3 };
    enum ShapeCode { ShapeRectangle = 0, ShapeSquare = 1, ShapeOval = 2, ShapeCircle = 3,
                     ShapeRoundedRectangle = 4, ShapeRoundedSquare = 5 };
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int s)
    {
        if (s == m_borderStyle) return;
        m_borderStyle = s;
        update();
    }
    int Shape() const { return m_shape; }
    void setShape(int s)
    {
        if (s == m_shape) return;
        update();   // what the old shape covered, then what the new one covers
        m_shape = s;
        update();
    }

    // A frame around something thinner than a pixel (a hairline's) is one pixel across.
    QRect pixelRect() const override;
    bool drawsSomething() const override { return m_borderStyle != BorderTransparent; }
    void paint(QPainter& p, const QRect& where) const override;

protected:
    QRegion drawnArea(const QRect& where) const override;

private:
    int m_borderStyle = BorderSolid;
    int m_shape = ShapeRectangle;
};

// A line control (`lnMX`, `lnMY`): two end points in board units.
class BoardLine : public BoardItem {
public:
    explicit BoardLine(BoardPicture* board);
    float X1() const { return m_x1; }
    float Y1() const { return m_y1; }
    float X2() const { return m_x2; }
    float Y2() const { return m_y2; }
    void setX1(float v) { setLine(v, m_y1, m_x2, m_y2); }
    void setY1(float v) { setLine(m_x1, v, m_x2, m_y2); }
    void setX2(float v) { setLine(m_x1, m_y1, v, m_y2); }
    void setY2(float v) { setLine(m_x1, m_y1, m_x2, v); }
    void setLine(float x1, float y1, float x2, float y2);
    void setLineColor(uint32_t bgr)
    {
        if (bgr == m_color) return;
        m_color = bgr;
        update();
    }

    QRect pixelRect() const override;
    void paint(QPainter& p, const QRect& where) const override;

private:
    float m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
    uint32_t m_color = 0xFF0000;   // blue
};

// The control array of hit labels: element i lies over object i. The elements belong to
// the board; this is the window's way to them. A missing element is created (visible,
// transparent, empty caption) when it is first addressed.
class HitLabelArray {
public:
    void setBoard(BoardPicture* board) { m_board = board; }
    bool exists(int index) const;
    // The element, created when missing; null for a negative index or without a board.
    BoardLabel* operator()(int index);
    BoardLabel* existing(int index) const;
    int count() const;
    // Removes element `index` (when it exists); the later elements move down one place, as
    // the records do when an object is deleted.
    void erase(int index);

private:
    BoardPicture* m_board = nullptr;
};
