#include "board/BoardControls.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace {

// A pixel coordinate: whole, inside a sane range, 0 for a value that is not a number (a box
// read from a damaged file).
int SafePixel(double v)
{
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(std::nearbyint(std::clamp(v, -1.0e7, 1.0e7)));
}

int ButtonCode(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

int ButtonMask(Qt::MouseButtons bs)
{
    int mask = 0;
    if (bs & Qt::LeftButton) mask |= 1;
    if (bs & Qt::RightButton) mask |= 2;
    if (bs & Qt::MiddleButton) mask |= 4;
    return mask;
}

int ShiftMask(Qt::KeyboardModifiers m)
{
    int mask = 0;
    if (m & Qt::ShiftModifier) mask |= 1;
    if (m & Qt::ControlModifier) mask |= 2;
    if (m & Qt::AltModifier) mask |= 4;
    return mask;
}

const QFont& DefaultCaptionFont()
{
    static const QFont font = [] {
        QFont f(QStringLiteral("Arial"));
        f.setPointSizeF(8.25);
        return f;
    }();
    return font;
}

}  // namespace

// ---- BoardPicture ----------------------------------------------------------------------------

BoardPicture::BoardPicture(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picBoard"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);   // the pointer's moves count also with no button held
    m_surface.setBackColor(0x808080);          // the board around the label face: mid grey
    m_surface.resizePixels(1, 1, 96.0);
    m_surface.setScaleMode(vbMillimeters);
}

BoardPicture::~BoardPicture()
{
    m_capture = nullptr;
    m_hitLabels.clear();
    std::vector<BoardItem*> items;
    items.swap(m_items);
    for (BoardItem* item : items) {
        item->detachBoard();
        delete item;
    }
}

void BoardPicture::applyZoomScale(double zoom)
{
    if (!(zoom > 0)) return;
    m_zoom = zoom;
    const double wmm = m_surface.ScaleX(m_surface.pixelWidth(), vbPixels, vbMillimeters);
    const double hmm = m_surface.ScaleY(m_surface.pixelHeight(), vbPixels, vbMillimeters);
    m_surface.setScale(0, 0, wmm / zoom, hmm / zoom);
    relayoutItems();
}

double BoardPicture::unitsToPixelsX(double x) const { return m_surface.toPixelX(x); }
double BoardPicture::unitsToPixelsY(double y) const { return m_surface.toPixelY(y); }
double BoardPicture::pixelsToUnitsX(double px) const { return m_surface.fromPixelX(px); }
double BoardPicture::pixelsToUnitsY(double py) const { return m_surface.fromPixelY(py); }

void BoardPicture::registerItem(BoardItem* item) { m_items.push_back(item); }

void BoardPicture::unregisterItem(BoardItem* item)
{
    if (m_capture == item) {
        // The control went while it held the mouse: the rest of the gesture goes nowhere.
        m_capture = nullptr;
        m_holder = Holder::Lost;
    }
    // Controls leave mostly from the front (the newest hit labels): search from there.
    const auto it = std::find(m_items.rbegin(), m_items.rend(), item);
    if (it != m_items.rend()) m_items.erase(std::next(it).base());
}

bool BoardPicture::bringToFront(BoardItem* item)
{
    if (!m_items.empty() && m_items.back() == item) return false;
    // Overlays are brought forward on every pointer move and stand near the front already.
    const auto rit = std::find(m_items.rbegin(), m_items.rend(), item);
    if (rit == m_items.rend()) return false;
    const auto it = std::next(rit).base();
    std::rotate(it, it + 1, m_items.end());
    return true;
}

bool BoardPicture::sendToBack(BoardItem* item)
{
    if (!m_items.empty() && m_items.front() == item) return false;
    const auto it = std::find(m_items.begin(), m_items.end(), item);
    if (it == m_items.end()) return false;
    std::rotate(m_items.begin(), it, it + 1);
    return true;
}

void BoardPicture::update() { update(QRegion(rect())); }

void BoardPicture::update(const QRect& area) { update(QRegion(area)); }

void BoardPicture::update(const QRegion& area)
{
    QRegion dirty = area;
    for (QObject* child : children()) {
        auto* bar = qobject_cast<QScrollBar*>(child);
        if (bar && bar->isVisible()) dirty -= bar->geometry();
    }
    if (!dirty.isEmpty()) QWidget::update(dirty);
}

void BoardPicture::relayoutItems()
{
    // The controls are placed in units: a new scale only needs the board shown again.
    for (BoardItem* item : m_items) item->m_shownRect = QRect();
    update();
}

BoardItem* BoardPicture::itemAt(QPointF pixel) const
{
    for (auto it = m_items.rbegin(); it != m_items.rend(); ++it) {
        BoardItem* item = *it;
        if (!item->Visible() || !item->takesMouse()) continue;
        const QRect r = item->pixelRect();
        if (pixel.x() >= r.left() && pixel.x() < r.left() + r.width() && pixel.y() >= r.top() &&
            pixel.y() < r.top() + r.height())
            return item;
    }
    return nullptr;
}

void BoardPicture::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    const QImage& img = m_surface.image();
    const QRect area = event->rect();
    p.fillRect(area, ColorFromBgr(m_surface.backColor()));
    if (!img.isNull()) p.drawImage(QPointF(0, 0), img);
    for (BoardItem* item : m_items) {
        if (!item->Visible() || !item->drawsSomething()) continue;
        const QRect r = item->pixelRect();
        item->m_shownRect = r;
        if (!r.intersects(area)) continue;
        p.save();
        item->paint(p, r);
        p.restore();
    }
}

void BoardPicture::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    syncSurfaceSize();
}

void BoardPicture::setBoardSize(int width, int height)
{
    resize(width, height);
    syncSurfaceSize();
}

void BoardPicture::syncSurfaceSize()
{
    if (m_surface.pixelWidth() == std::max(1, width()) && m_surface.pixelHeight() == std::max(1, height())) return;
    const bool user = inUserScale();
    const int oldW = m_surface.pixelWidth(), oldH = m_surface.pixelHeight();
    const double unitsPerPxX = oldW > 0 ? m_surface.scaleWidth() / oldW : 0;
    const double unitsPerPxY = oldH > 0 ? m_surface.scaleHeight() / oldH : 0;
    const double left = m_surface.scaleLeft(), top = m_surface.scaleTop();
    m_surface.flush();
    const QImage before = m_surface.image();
    m_surface.resizePixels(std::max(1, width()), std::max(1, height()), 96.0);
    if (!before.isNull() && !m_surface.image().isNull()) {
        // What the board showed stays until the next pass paints it again.
        QPainter p(&m_surface.image());
        p.drawImage(0, 0, before);
    }
    if (user && unitsPerPxX > 0 && unitsPerPxY > 0) {
        // The zoom stays: a board unit keeps its size on screen.
        m_surface.setScale(left, top, unitsPerPxX * m_surface.pixelWidth(), unitsPerPxY * m_surface.pixelHeight());
        relayoutItems();
    } else if (user) {
        applyZoomScale(m_zoom);
    } else {
        m_surface.setScaleMode(vbMillimeters);
        relayoutItems();
    }
}

// ---- The mouse -------------------------------------------------------------------------------

BoardMouseEvent BoardPicture::eventFor(BoardMouseEvent::Phase phase, BoardItem* item, const QMouseEvent* event) const
{
    BoardMouseEvent e;
    e.phase = phase;
    e.button = phase == BoardMouseEvent::Phase::Move ? ButtonMask(event->buttons()) : ButtonCode(event->button());
    e.shift = ShiftMask(event->modifiers());
    const QPointF at = event->position();
    e.boardX = static_cast<float>(pixelsToUnitsX(at.x()));
    e.boardY = static_cast<float>(pixelsToUnitsY(at.y()));
    if (!item) {
        e.target = BoardMouseEvent::Target::Board;
        e.x = e.boardX;
        e.y = e.boardY;
        return e;
    }
    const auto* label = static_cast<const BoardLabel*>(item);   // only labels take the mouse
    e.target = label->isHandle() ? BoardMouseEvent::Target::Handle : BoardMouseEvent::Target::HitLabel;
    e.index = item->Index();
    // From the control's own corner in units, not from its rounded pixel: the handlers add
    // the offset to Left and Top and must land on the pointer.
    e.x = static_cast<float>(pixelsToTwips(at.x() - unitsToPixelsX(item->Left())));
    e.y = static_cast<float>(pixelsToTwips(at.y() - unitsToPixelsY(item->Top())));
    return e;
}

void BoardPicture::endGesture()
{
    if (m_holder == Holder::None) return;
    m_capture = nullptr;
    m_holder = Holder::Lost;
}

void BoardPicture::abandonGesture()
{
    if (!gestureOpen()) {
        m_capture = nullptr;
        m_holder = Holder::None;
        return;
    }
    BoardMouseEvent e;
    e.phase = BoardMouseEvent::Phase::Cancel;
    if (m_holder == Holder::Item && m_capture) {
        const auto* label = static_cast<const BoardLabel*>(m_capture);
        e.target = label->isHandle() ? BoardMouseEvent::Target::Handle : BoardMouseEvent::Target::HitLabel;
        e.index = m_capture->Index();
    }
    // The mouse is free before the handler runs: whatever it does, the old gesture is over.
    m_capture = nullptr;
    m_holder = Holder::None;
    m_gestureButton = Qt::NoButton;
    if (m_mouseHandler) m_mouseHandler(e);
}

void BoardPicture::followObjects(const std::vector<int>& newIndex)
{
    if (m_holder != Holder::Item || !m_capture) return;
    const auto it = std::find(m_hitLabels.begin(), m_hitLabels.end(), m_capture);
    if (it == m_hitLabels.end()) return;   // a handle: it stands for no object
    const int i = static_cast<int>(it - m_hitLabels.begin());
    const int j = i < static_cast<int>(newIndex.size()) ? newIndex[static_cast<size_t>(i)] : i;
    if (j == i) return;
    if (j < 0 || j >= static_cast<int>(m_hitLabels.size()) || !m_hitLabels[static_cast<size_t>(j)]) {
        // The pressed object is gone: so is the rest of its gesture.
        endGesture();
        return;
    }
    m_capture = m_hitLabels[static_cast<size_t>(j)];
}

void BoardPicture::deliver(BoardMouseEvent::Phase phase, const QMouseEvent* event)
{
    using Phase = BoardMouseEvent::Phase;
    const Qt::MouseButtons held = event->buttons();
    const bool opening = phase == Phase::Down || phase == Phase::DoubleClick;

    if (opening) {
        const bool alone = (held & ~Qt::MouseButtons(event->button())) == Qt::NoButton;
        if (!alone && m_holder != Holder::None) {
            // Another button while the gesture's button is held: part of that gesture.
            if (gestureOpen() && m_mouseHandler)
                m_mouseHandler(eventFor(Phase::ExtraDown, m_holder == Holder::Item ? m_capture : nullptr, event));
            return;
        }
        // A new gesture. One still open never had its release: it ends first, as nothing.
        if (m_holder != Holder::None) abandonGesture();
        m_capture = itemAt(event->position());
        m_holder = m_capture ? Holder::Item : Holder::Board;
        m_gestureButton = event->button();
        if (m_mouseHandler) m_mouseHandler(eventFor(phase, m_capture, event));
        return;
    }

    if (phase == Phase::Move) {
        // No button held while a gesture is open: its release went elsewhere.
        if (held == Qt::NoButton && m_holder != Holder::None) abandonGesture();
        BoardItem* target = nullptr;
        switch (m_holder) {
        case Holder::None: target = itemAt(event->position()); break;   // a move with no button held
        case Holder::Board: target = nullptr; break;
        case Holder::Item: target = m_capture; break;
        case Holder::Lost: return;
        }
        if (m_mouseHandler) m_mouseHandler(eventFor(phase, target, event));
        return;
    }

    // A release. One whose press the board never saw goes nowhere; so does the release of a
    // button other than the gesture's.
    if (m_holder == Holder::None) return;
    const bool ends = gestureOpen() && event->button() == m_gestureButton;
    if (!ends) {
        if (held == Qt::NoButton) {
            m_capture = nullptr;
            m_holder = Holder::None;
            m_gestureButton = Qt::NoButton;
        }
        return;
    }
    BoardItem* target = m_holder == Holder::Item ? m_capture : nullptr;
    const BoardMouseEvent e = eventFor(phase, target, event);
    // The mouse is free again before the handler runs (also when it opens a dialog or
    // removes the control); buttons still held keep it, for nothing, until they are up.
    m_capture = nullptr;
    m_holder = held == Qt::NoButton ? Holder::None : Holder::Lost;
    m_gestureButton = Qt::NoButton;
    if (m_mouseHandler) m_mouseHandler(e);
}

bool BoardPicture::event(QEvent* event)
{
    // Another window took the keyboard (a message, a dialog, another program): the mouse
    // went with it, and the release of an open press will not come here.
    if (event->type() == QEvent::WindowDeactivate && gestureOpen()) abandonGesture();
    return QWidget::event(event);
}

void BoardPicture::mousePressEvent(QMouseEvent* event) { deliver(BoardMouseEvent::Phase::Down, event); }
void BoardPicture::mouseMoveEvent(QMouseEvent* event) { deliver(BoardMouseEvent::Phase::Move, event); }
void BoardPicture::mouseReleaseEvent(QMouseEvent* event) { deliver(BoardMouseEvent::Phase::Up, event); }
void BoardPicture::mouseDoubleClickEvent(QMouseEvent* event) { deliver(BoardMouseEvent::Phase::DoubleClick, event); }

// ---- BoardItem -------------------------------------------------------------------------------

BoardItem::BoardItem(BoardPicture* board) : m_board(board)
{
    if (m_board) m_board->registerItem(this);
}

BoardItem::~BoardItem()
{
    if (m_board) {
        if (!m_shownRect.isEmpty()) m_board->update(m_shownRect);
        m_board->unregisterItem(this);
    }
}

float BoardItem::Width() const
{
    if (m_fixedWTwips >= 0 && m_board)
        return static_cast<float>(m_board->surface().ScaleX(m_fixedWTwips, vbTwips, vbUser));
    return m_width;
}

float BoardItem::Height() const
{
    if (m_fixedHTwips >= 0 && m_board)
        return static_cast<float>(m_board->surface().ScaleY(m_fixedHTwips, vbTwips, vbUser));
    return m_height;
}

void BoardItem::Move(float left, float top, float width, float height)
{
    if (left == m_left && top == m_top && width == m_width && height == m_height) return;
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    update();
}

void BoardItem::setFixedTwips(double widthTwips, double heightTwips)
{
    m_fixedWTwips = widthTwips;
    m_fixedHTwips = heightTwips;
    update();
}

void BoardItem::setVisibleFlag(bool on)
{
    if (m_visible == on) return;
    m_visible = on;
    update();
}

void BoardItem::ZOrderFront()
{
    if (m_board && m_board->bringToFront(this)) update();
}

void BoardItem::ZOrderBack()
{
    if (m_board && m_board->sendToBack(this)) update();
}

QRect BoardItem::pixelRect() const
{
    if (!m_board) return {};
    const double x1 = m_board->unitsToPixelsX(m_left);
    const double y1 = m_board->unitsToPixelsY(m_top);
    int w, h;
    if (m_fixedWTwips >= 0) {
        w = SafePixel(m_board->twipsToPixels(m_fixedWTwips));
        h = SafePixel(m_board->twipsToPixels(m_fixedHTwips));
    } else {
        w = SafePixel(m_board->unitsToPixelsX(m_left + m_width) - x1);
        h = SafePixel(m_board->unitsToPixelsY(m_top + m_height) - y1);
    }
    return QRect(SafePixel(x1), SafePixel(y1), std::clamp(w, 0, 1 << 20), std::clamp(h, 0, 1 << 20));
}

void BoardItem::update()
{
    if (!m_board) return;
    // Only what the board shows needs showing again: a transparent empty hit label changes
    // nothing on screen wherever it lies.
    QRect now;
    if (m_visible && drawsSomething()) now = pixelRect();
    if (now == m_shownRect) {
        // In place, but perhaps drawn otherwise (another shape or colour): all of it.
        if (!now.isEmpty()) m_board->update(drawnArea(now));
        return;
    }
    // The old place and the new one, not all that lies between them.
    QRegion dirty;
    if (!m_shownRect.isEmpty()) dirty = drawnArea(m_shownRect);
    if (!now.isEmpty()) dirty += drawnArea(now);
    m_shownRect = now;
    if (!dirty.isEmpty()) m_board->update(dirty);
}

QRegion BoardItem::drawnArea(const QRect& where) const { return QRegion(where.adjusted(-1, -1, 1, 1)); }

// ---- BoardLabel ------------------------------------------------------------------------------

BoardLabel::BoardLabel(BoardPicture* board, bool handle)
    : BoardItem(board), m_handle(handle), m_font(DefaultCaptionFont())
{
}

void BoardLabel::setCaption(const QString& text)
{
    if (text == m_caption) return;
    m_caption = text;
    if (m_autoSize) fitToCaption();
    update();
}

void BoardLabel::setAutoSize(bool on)
{
    m_autoSize = on;
    if (on) fitToCaption();
}

void BoardLabel::setCaptionFont(const QString& family, double points, bool bold, bool italic)
{
    m_font = QFont(family);
    if (points > 0) m_font.setPointSizeF(points);
    m_font.setBold(bold);
    m_font.setItalic(italic);
    if (m_autoSize) fitToCaption();
    update();
}

void BoardLabel::fitToCaption()
{
    if (!m_board) return;
    const QFontMetricsF fm(m_font, m_board);
    double wpx = 0;
    const QStringList lines = m_caption.split(QStringLiteral("\r\n"));
    for (const QString& l : lines) wpx = std::max(wpx, fm.horizontalAdvance(l));
    const double hpx = fm.height() * std::max<qsizetype>(1, lines.size());
    const ImageSurface& s = m_board->surface();
    Move(m_left, m_top, static_cast<float>(s.ScaleX(wpx, vbPixels, vbUser)), static_cast<float>(s.ScaleY(hpx, vbPixels, vbUser)));
}

QRect BoardLabel::pixelRect() const
{
    QRect r = BoardItem::pixelRect();
    // A hairline object (a line 0.1 mm thick) keeps a hit label that can be pressed.
    if (!m_handle) r.setSize(r.size().expandedTo(QSize(1, 1)));
    // A caption that sizes the label shows whole even where the rounding of its box to
    // pixels would cut its last column.
    if (m_autoSize && !m_caption.isEmpty()) r.adjust(0, 0, 1, 1);
    return r;
}

void BoardLabel::paint(QPainter& p, const QRect& where) const
{
    if (m_handle) {
        p.fillRect(where, QColor(0, 0, 0));
        p.fillRect(where.adjusted(1, 1, -1, -1), QColor(255, 255, 255));
        return;
    }
    if (m_caption.isEmpty()) return;
    p.setClipRect(where);
    p.setFont(m_font);
    p.setPen(ColorFromBgr(m_foreColor));
    const QFontMetricsF fm(m_font, p.device());
    double y = where.top();
    for (const QString& l : m_caption.split(QStringLiteral("\r\n"))) {
        p.drawText(QPointF(where.left(), y + fm.ascent()), l);
        y += fm.height();
    }
}

// ---- BoardShape ------------------------------------------------------------------------------

BoardShape::BoardShape(BoardPicture* board) : BoardItem(board) {}

QRect BoardShape::pixelRect() const
{
    // Rounded to no pixels at all on one side it would still be painted (as a line) but
    // never shown again where it was: at least one pixel across, as a hit label is. A frame
    // of no size on either side (a band just pressed) paints nothing.
    QRect r = BoardItem::pixelRect();
    if (r.width() > 0 || r.height() > 0) r.setSize(r.size().expandedTo(QSize(1, 1)));
    return r;
}

void BoardShape::paint(QPainter& p, const QRect& where) const
{
    QPen pen(QColor(0, 0, 0));
    pen.setWidth(1);
    if (m_borderStyle == BorderDot) pen.setStyle(Qt::DotLine);
    else if (m_borderStyle == BorderDash) pen.setStyle(Qt::DashLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QRectF r = QRectF(where).adjusted(0.5, 0.5, -0.5, -0.5);
    switch (m_shape) {
    case ShapeOval:
    case ShapeCircle: p.drawEllipse(r); break;
    case ShapeRoundedRectangle:
    case ShapeRoundedSquare: {
        const double rad = std::min(r.width(), r.height()) / 6.0;
        p.drawRoundedRect(r, rad, rad);
        break;
    }
    default: p.drawRect(r); break;
    }
}

QRegion BoardShape::drawnArea(const QRect& where) const
{
    // A rectangle's outline lies on its edge pixels: a rubber band dragged across the board
    // shows again only the edges it left and the ones it reached. Ovals and rounded corners
    // reach inside the edges, and take the whole rectangle.
    const QRect outer = where.adjusted(-1, -1, 1, 1);
    const bool straight = m_shape == ShapeRectangle || m_shape == ShapeSquare;
    const QRect inner = where.adjusted(2, 2, -2, -2);
    if (!straight || inner.isEmpty()) return QRegion(outer);
    return QRegion(outer).subtracted(QRegion(inner));
}

// ---- BoardLine -------------------------------------------------------------------------------

BoardLine::BoardLine(BoardPicture* board) : BoardItem(board) {}

void BoardLine::setLine(float x1, float y1, float x2, float y2)
{
    if (x1 == m_x1 && y1 == m_y1 && x2 == m_x2 && y2 == m_y2) return;
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    update();
}

QRect BoardLine::pixelRect() const
{
    if (!m_board) return {};
    const int l = SafePixel(m_board->unitsToPixelsX(std::min(m_x1, m_x2)));
    const int t = SafePixel(m_board->unitsToPixelsY(std::min(m_y1, m_y2)));
    const int r = SafePixel(m_board->unitsToPixelsX(std::max(m_x1, m_x2)));
    const int b = SafePixel(m_board->unitsToPixelsY(std::max(m_y1, m_y2)));
    return QRect(l, t, std::clamp(r - l + 1, 1, 1 << 21), std::clamp(b - t + 1, 1, 1 << 21));
}

void BoardLine::paint(QPainter& p, const QRect& where) const
{
    // A level or upright line (the guide lines, the cross hairs) is a strip one pixel wide:
    // filled as such it gives the pixels the pen gives, without stroking it.
    if ((where.width() == 1 && where.height() > 1) || (where.height() == 1 && where.width() > 1)) {
        p.fillRect(where, ColorFromBgr(m_color));
        return;
    }
    p.setPen(QPen(ColorFromBgr(m_color), 1));
    const bool down = (m_x1 <= m_x2) == (m_y1 <= m_y2);
    const QRectF r(where);
    if (down)
        p.drawLine(QPointF(r.left() + 0.5, r.top() + 0.5), QPointF(r.right() - 0.5, r.bottom() - 0.5));
    else
        p.drawLine(QPointF(r.left() + 0.5, r.bottom() - 0.5), QPointF(r.right() - 0.5, r.top() + 0.5));
}

// ---- HitLabelArray ---------------------------------------------------------------------------

bool HitLabelArray::exists(int index) const
{
    return m_board && index >= 0 && index < static_cast<int>(m_board->m_hitLabels.size()) &&
           m_board->m_hitLabels[index] != nullptr;
}

BoardLabel* HitLabelArray::existing(int index) const { return exists(index) ? m_board->m_hitLabels[index] : nullptr; }

int HitLabelArray::count() const { return m_board ? static_cast<int>(m_board->m_hitLabels.size()) : 0; }

BoardLabel* HitLabelArray::operator()(int index)
{
    if (index < 0 || !m_board) return nullptr;
    auto& labels = m_board->m_hitLabels;
    if (index >= static_cast<int>(labels.size())) labels.resize(index + 1, nullptr);
    if (!labels[index]) {
        auto* l = new BoardLabel(m_board);
        l->setObjectName(QStringLiteral("lblHold"));
        l->setIndex(index);
        labels[index] = l;
    }
    return labels[index];
}

void HitLabelArray::erase(int index)
{
    if (!m_board) return;
    auto& labels = m_board->m_hitLabels;
    if (index < 0 || index >= static_cast<int>(labels.size())) return;
    BoardLabel* gone = labels[index];
    labels.erase(labels.begin() + index);
    delete gone;
    for (int i = index; i < static_cast<int>(labels.size()); ++i)
        if (labels[i]) labels[i]->setIndex(i);
}
