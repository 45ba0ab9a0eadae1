#pragma once
// The layout panel picProperties: the layout list, the button that opens the layout editor,
// and the eight read-only boxes of the chosen layout with their captions. Its handlers are
// in LayoutPanel.cpp.
#include <QGroupBox>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class LayoutPanelWidget : public QGroupBox {
    Q_OBJECT
public:
    explicit LayoutPanelWidget(QWidget* strip);

    QComboBox* cboLabelLayout = nullptr;
    QPushButton* cmdDesLabel = nullptr;
    std::array<QLineEdit*, 8> txtLabLayout{};   // 0 across, 1 down, 2 width .. 7 vertical gutter
    std::array<QLabel*, 8> lblLabDet{};         // the captions beside the eight boxes
};
