#pragma once
// The design board as one widget group that the main window owns: the board `picBoard`
// with its scroll bars `hS1` and `vS1` (0 to 500, middle value 250) and the controls that
// lie on it: the frame `shpBox`, the four handles `lblHandle` and the magnetic guide lines
// `lnMX` and `lnMY`. The hit labels `lblHold` are created on demand by the painter.
#include <QWidget>
#include <array>

class BoardLabel;
class BoardLine;
class BoardPicture;
class BoardShape;
class HitLabelArray;
struct BoardControls;
class QScrollBar;

class DesignBoard : public QWidget {
    Q_OBJECT
public:
    explicit DesignBoard(QWidget* parent = nullptr);
    BoardPicture* board() const { return m_board; }
    QScrollBar* horizontalBar() const { return m_h; }
    QScrollBar* verticalBar() const { return m_v; }
    BoardShape* frame() const { return m_frame; }
    const std::array<BoardLabel*, 4>& handles() const { return m_handles; }
    BoardLine* guideX() const { return m_guideX; }
    BoardLine* guideY() const { return m_guideY; }
    // The board and its controls as the painter places them, with the hit labels given.
    BoardControls controls(HitLabelArray& hitLabels) const;

private:
    BoardPicture* m_board;
    QScrollBar* m_h;
    QScrollBar* m_v;
    BoardShape* m_frame;                    // shpBox, hidden
    std::array<BoardLabel*, 4> m_handles{}; // lblHandle, hidden
    BoardLine* m_guideX;                    // lnMX, hidden
    BoardLine* m_guideY;                    // lnMY, hidden
};

inline constexpr int kScrollMiddle = 250;
inline constexpr int kScrollMaximum = 500;
// Handle sizes in twips (element 0 is a little smaller).
inline constexpr double kHandleTwips = 90;
inline constexpr double kHandle0Twips = 85;
