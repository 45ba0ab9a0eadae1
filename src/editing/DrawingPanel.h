#pragma once
// The drawing panel picDrawing: the line weight, "Make Transparent", the outline and fill
// colour buttons with their palettes of seven swatches (swatch 6 the current colour), and the
// line and shape tool buttons.
#include "platform/PanelBuilder.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;

class DrawingPanel : public PropertyPanel {
    Q_OBJECT
public:
    explicit DrawingPanel(QWidget* strip);

    QComboBox* cboWeight = nullptr;
    QCheckBox* chkTransparent = nullptr;
    QPushButton* cmdColor = nullptr;    // "Fill Colour"
    QPushButton* cmdFColor = nullptr;   // "Outline Colour"
    std::array<QLabel*, 7> lblFCol{};   // outline palette
    std::array<QLabel*, 7> lblBCol{};   // fill palette
    QToolButton* cmdLine = nullptr;
    QToolButton* cmdRect = nullptr;
    QToolButton* cmdRoundRect = nullptr;
    QToolButton* cmdEllipse = nullptr;
};
