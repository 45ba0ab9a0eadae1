#pragma once
// The design board and the windowless controls that lie on it.
//
// `BoardPicture` is the board `picBoard`: a widget that shows the persistent image of an
// ImageSurface of kind Board. Its paint event only shows that image; the label is painted
// into it by the label painter. The controls on the board (hit labels, handles, the frame,
// the guide lines) are placed in board units with 32-bit float coordinates, as the board's
// user scale gives them, and follow the scale when the board's size or zoom changes.
#include "platform/DrawSurface.h"

#include <QWidget>
#include <array>
#include <memory>
#include <vector>

class BoardItem;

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

    // Gives the board a size in pixels now (also while hidden) and keeps its scale.
    void setBoardSize(int width, int height);

    // Shows the image as it now stands.
    void refresh() { update(); }

    void registerItem(BoardItem* item);
    void unregisterItem(BoardItem* item);
    // Lays every control again after the scale changed.
    void relayoutItems();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void syncSurfaceSize();
    ImageSurface m_surface{DrawSurface::Kind::Board};
    bool m_autoRedraw = false;
    double m_zoom = 1.0;
    std::vector<BoardItem*> m_items;
};

// A control placed on the board in board units.
class BoardItem : public QWidget {
    Q_OBJECT
public:
    explicit BoardItem(BoardPicture* board);
    ~BoardItem() override;

    float Left() const { return m_left; }
    float Top() const { return m_top; }
    // Width and height in board units. A control with a fixed size in twips reports its
    // size converted at the board's present scale.
    float Width() const;
    float Height() const;
    void setLeft(float v) { m_left = v; relayout(); }
    void setTop(float v) { m_top = v; relayout(); }
    void setWidth(float v) { m_width = v; relayout(); }
    void setHeight(float v) { m_height = v; relayout(); }
    void Move(float left, float top, float width, float height);
    void Move(float left, float top) { m_left = left; m_top = top; relayout(); }

    // A size fixed on screen, in twips (the handles).
    void setFixedTwips(double widthTwips, double heightTwips);

    bool Visible() const { return !isHidden(); }
    void setVisibleFlag(bool on) { setVisible(on); }
    void ZOrderFront() { raise(); }

    BoardPicture* board() const { return m_board; }
    void detachBoard() { m_board = nullptr; }
    virtual void relayout();

protected:
    BoardPicture* m_board;
    float m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    double m_fixedWTwips = -1, m_fixedHTwips = -1;
};

// A label on the board: the hit labels `lblHold` (transparent, with an optional caption
// that measures and shows a text) and the resize handles `lblHandle` (filled squares).
class BoardLabel : public BoardItem {
    Q_OBJECT
public:
    explicit BoardLabel(BoardPicture* board, bool handle = false);

    QString Caption() const { return m_caption; }
    void setCaption(const QString& text);
    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool on);
    // Caption font, in points at the board's screen resolution.
    void setCaptionFont(const QString& family, double points, bool bold, bool italic);
    QFont captionFont() const { return m_font; }
    void setForeColor(uint32_t bgr) { m_foreColor = bgr; update(); }
    uint32_t ForeColor() const { return m_foreColor; }
    bool isHandle() const { return m_handle; }

protected:
    void paintEvent(QPaintEvent* event) override;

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
    Q_OBJECT
public:
    explicit BoardShape(BoardPicture* board);
    enum BorderStyleCode { BorderTransparent = 0, BorderSolid = 1, BorderDash = 2, BorderDot = 3 };
    enum ShapeCode { ShapeRectangle = 0, ShapeSquare = 1, ShapeOval = 2, ShapeCircle = 3,
                     ShapeRoundedRectangle = 4, ShapeRoundedSquare = 5 };
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int s) { m_borderStyle = s; update(); }
    int Shape() const { return m_shape; }
    void setShape(int s) { m_shape = s; update(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_borderStyle = BorderSolid;
    int m_shape = ShapeRectangle;
};

// A line control (`lnMX`, `lnMY`): two end points in board units.
class BoardLine : public BoardItem {
    Q_OBJECT
public:
    explicit BoardLine(BoardPicture* board);
    float X1() const { return m_x1; }
    float Y1() const { return m_y1; }
    float X2() const { return m_x2; }
    float Y2() const { return m_y2; }
    void setX1(float v) { m_x1 = v; relayout(); }
    void setY1(float v) { m_y1 = v; relayout(); }
    void setX2(float v) { m_x2 = v; relayout(); }
    void setY2(float v) { m_y2 = v; relayout(); }
    void setLine(float x1, float y1, float x2, float y2);
    void setLineColor(uint32_t bgr) { m_color = bgr; update(); }
    void relayout() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    float m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
    uint32_t m_color = 0xFF0000;   // blue
};

// The control array of hit labels: element i lies over object i. A missing element is
// created (visible, transparent, empty caption) when it is first addressed.
class HitLabelArray {
public:
    void setBoard(BoardPicture* board) { m_board = board; }
    bool exists(int index) const;
    // The element, created when missing; null for a negative index or without a board.
    BoardLabel* operator()(int index);
    BoardLabel* existing(int index) const { return exists(index) ? m_labels[index] : nullptr; }
    int count() const { return static_cast<int>(m_labels.size()); }
    // Removes element `index` (when it exists); the later elements move down one place, as
    // the records do when an object is deleted.
    void erase(int index);

private:
    BoardPicture* m_board = nullptr;
    std::vector<BoardLabel*> m_labels;
};
