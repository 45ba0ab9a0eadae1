#include "board/BoardControls.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPaintEvent>
#include <algorithm>
#include <cmath>

namespace {

// A pixel coordinate for a widget: whole, inside a sane range, 0 for a value that is not a
// number (a box read from a damaged file).
int SafePixel(double v)
{
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(std::nearbyint(std::clamp(v, -1.0e7, 1.0e7)));
}

}  // namespace

// ---- BoardPicture ----------------------------------------------------------------------------

BoardPicture::BoardPicture(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picBoard"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_surface.setBackColor(0x808080);          // the board around the label face: mid grey
    m_surface.resizePixels(1, 1, 96.0);
    m_surface.setScaleMode(vbMillimeters);
}

BoardPicture::~BoardPicture()
{
    if (gDrawTarget == &m_surface) gDrawTarget = nullptr;
    // The items are children and go with the board; they must not call back into it.
    std::vector<BoardItem*> items;
    items.swap(m_items);
    for (BoardItem* item : items) item->detachBoard();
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
    m_items.erase(std::remove(m_items.begin(), m_items.end(), item), m_items.end());
}

void BoardPicture::relayoutItems()
{
    for (BoardItem* item : m_items) item->relayout();
}

void BoardPicture::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    const QImage& img = m_surface.image();
    p.fillRect(event->rect(), ColorFromBgr(m_surface.backColor()));
    if (!img.isNull()) p.drawImage(QPointF(0, 0), img);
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

// ---- BoardItem -------------------------------------------------------------------------------

BoardItem::BoardItem(BoardPicture* board) : QWidget(board), m_board(board)
{
    setAttribute(Qt::WA_NoSystemBackground);
    if (m_board) m_board->registerItem(this);
}

BoardItem::~BoardItem()
{
    if (m_board) m_board->unregisterItem(this);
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
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    relayout();
}

void BoardItem::setFixedTwips(double widthTwips, double heightTwips)
{
    m_fixedWTwips = widthTwips;
    m_fixedHTwips = heightTwips;
    relayout();
}

void BoardItem::relayout()
{
    if (!m_board) return;
    const double x1 = m_board->unitsToPixelsX(m_left);
    const double y1 = m_board->unitsToPixelsY(m_top);
    int w, h;
    if (m_fixedWTwips >= 0) {
        w = SafePixel(m_fixedWTwips / 15.0);
        h = SafePixel(m_fixedHTwips / 15.0);
    } else {
        w = SafePixel(m_board->unitsToPixelsX(m_left + m_width) - x1);
        h = SafePixel(m_board->unitsToPixelsY(m_top + m_height) - y1);
    }
    setGeometry(SafePixel(x1), SafePixel(y1), std::clamp(w, 0, 1 << 20), std::clamp(h, 0, 1 << 20));
}

// ---- BoardLabel ------------------------------------------------------------------------------

BoardLabel::BoardLabel(BoardPicture* board, bool handle) : BoardItem(board), m_handle(handle)
{
    m_font = QFont(QStringLiteral("Arial"));
    m_font.setPointSizeF(8.25);
    if (handle) setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardLabel::setCaption(const QString& text)
{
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
    const QFontMetricsF fm(m_font, this);
    double wpx = 0;
    const QStringList lines = m_caption.split(QStringLiteral("\r\n"));
    for (const QString& l : lines) wpx = std::max(wpx, fm.horizontalAdvance(l));
    const double hpx = fm.height() * std::max<qsizetype>(1, lines.size());
    const ImageSurface& s = m_board->surface();
    m_width = static_cast<float>(s.ScaleX(wpx, vbPixels, vbUser));
    m_height = static_cast<float>(s.ScaleY(hpx, vbPixels, vbUser));
    relayout();
}

void BoardLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (m_handle) {
        p.fillRect(rect(), QColor(0, 0, 0));
        p.fillRect(rect().adjusted(1, 1, -1, -1), QColor(255, 255, 255));
        return;
    }
    if (m_caption.isEmpty()) return;
    p.setFont(m_font);
    p.setPen(ColorFromBgr(m_foreColor));
    const QFontMetricsF fm(m_font, this);
    double y = 0;
    for (const QString& l : m_caption.split(QStringLiteral("\r\n"))) {
        p.drawText(QPointF(0, y + fm.ascent()), l);
        y += fm.height();
    }
}

// ---- BoardShape ------------------------------------------------------------------------------

BoardShape::BoardShape(BoardPicture* board) : BoardItem(board)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BoardShape::paintEvent(QPaintEvent*)
{
    if (m_borderStyle == BorderTransparent) return;
    QPainter p(this);
    QPen pen(QColor(0, 0, 0));
    pen.setWidth(1);
    if (m_borderStyle == BorderDot) pen.setStyle(Qt::DotLine);
    else if (m_borderStyle == BorderDash) pen.setStyle(Qt::DashLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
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

// ---- BoardLine -------------------------------------------------------------------------------

BoardLine::BoardLine(BoardPicture* board) : BoardItem(board)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BoardLine::setLine(float x1, float y1, float x2, float y2)
{
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    relayout();
}

void BoardLine::relayout()
{
    if (!m_board) return;
    const int l = SafePixel(m_board->unitsToPixelsX(std::min(m_x1, m_x2)));
    const int t = SafePixel(m_board->unitsToPixelsY(std::min(m_y1, m_y2)));
    const int r = SafePixel(m_board->unitsToPixelsX(std::max(m_x1, m_x2)));
    const int b = SafePixel(m_board->unitsToPixelsY(std::max(m_y1, m_y2)));
    setGeometry(l, t, std::max(1, r - l + 1), std::max(1, b - t + 1));
    update();
}

void BoardLine::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(ColorFromBgr(m_color), 1));
    const bool down = (m_x1 <= m_x2) == (m_y1 <= m_y2);
    if (down)
        p.drawLine(QPointF(0.5, 0.5), QPointF(width() - 0.5, height() - 0.5));
    else
        p.drawLine(QPointF(0.5, height() - 0.5), QPointF(width() - 0.5, 0.5));
}

// ---- HitLabelArray ---------------------------------------------------------------------------

bool HitLabelArray::exists(int index) const
{
    return index >= 0 && index < static_cast<int>(m_labels.size()) && m_labels[index] != nullptr;
}

BoardLabel* HitLabelArray::operator()(int index)
{
    if (index < 0 || !m_board) return nullptr;
    if (index >= static_cast<int>(m_labels.size())) m_labels.resize(index + 1, nullptr);
    if (!m_labels[index]) {
        auto* l = new BoardLabel(m_board);
        l->setObjectName(QStringLiteral("lblHold"));
        l->setProperty("Index", index);
        l->show();
        m_labels[index] = l;
    }
    return m_labels[index];
}

void HitLabelArray::erase(int index)
{
    if (index < 0 || index >= static_cast<int>(m_labels.size())) return;
    delete m_labels[index];
    m_labels.erase(m_labels.begin() + index);
    for (int i = index; i < static_cast<int>(m_labels.size()); ++i)
        if (m_labels[i]) m_labels[i]->setProperty("Index", i);
}
