#pragma once
// The group panel picSellAll: the arrange buttons of a group selection (six alignments, three
// same-size buttons, spacing down and across).
#include "platform/PanelBuilder.h"

#include <array>

class QToolButton;

class GroupPanel : public PropertyPanel {
    Q_OBJECT
public:
    explicit GroupPanel(QWidget* strip);

    std::array<QToolButton*, 6> cmdSAllAlign{};   // left, centre, right, top, middle, bottom
    std::array<QToolButton*, 3> cmdSS{};          // same height, same width, same size
    QToolButton* cmdSpcVert = nullptr;
    QToolButton* cmdSpcHor = nullptr;
};
