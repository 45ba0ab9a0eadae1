#pragma once
// The drawing panel picDrawing: the line weight, "Make Transparent", the outline and fill
// colour buttons with their palettes of seven swatches (swatch 6 the current colour), and the
// line and shape tool buttons.
#include "model/DesignNames.h"
#include "platform/PanelBuilder.h"

#include <array>

class DesignBoard;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;
struct ObjectRecord;

class DrawingPanel : public PropertyPanel, public DesignNames {
    Q_OBJECT
public:
    DrawingPanel(QWidget* strip, const DesignNames& names);
    // Connects the handlers (once); the board is repainted after a change.
    void Connect(DesignBoard& board);
    DesignBoard* Board = nullptr;

    void cboWeight_Click();
    void chkTransparent_Click();
    void cmdColor_Click();    // fill colour through the colour dialog
    void cmdFColor_Click();   // outline colour through the colour dialog
    void lblBCol_Click(int16_t Index);
    void lblFCol_Click(int16_t Index);
    // The shape tool buttons arm their tools.
    void cmdLine_Click();
    void cmdRect_Click();
    void cmdRoundRect_Click();
    void cmdEllipse_Click();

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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The single selection when it is a line or a shape, else null.
    ObjectRecord* SelectedShape() const;
    void ArmShapeTool(int16_t Tool);
    bool m_connected = false;
};
