#pragma once
// The layout panel picProperties: the layout list cboLabelLayout, the button cmdDesLabel that
// opens the layout editor, and the eight read-only boxes txtLabLayout of the chosen layout with
// their captions. The controls are built in LabelLayoutPanelControls.cpp, the handlers are in
// LabelLayoutPanel.cpp.
#include "model/DesignNames.h"

#include <QGroupBox>
#include <QString>

#include <array>

class PrintHost;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The captions of the eight boxes, in box order.
inline constexpr const char* kLayoutBoxCaptions[8] = {
    "No. Across", "No. Down", "Width", "Height", "Left Margin", "Top Margin", "Horiz. Gutter", "Vert. Gutter"};

// A number as the boxes show it with the picture "0.00": two decimals, the locale's
// decimal separator, no thousands separator; a value exactly halfway between two
// hundredths goes away from zero.
QString FormatTwoDecimals(double value);

class LabelLayoutPanel : public QGroupBox, public DesignNames {
    Q_OBJECT
public:
    // Builds the controls on the strip; CreateLabelLayoutPanel connects them.
    LabelLayoutPanel(QWidget* strip, const DesignNames& names, PrintHost& host);

    // Connects the handlers (the first time) and shows the panel on the strip picFunctions;
    // called again, it moves the panel onto the strip given.
    void CreateLabelLayoutPanel(QWidget* picFunctions);
    void FillLabelLayoutList();
    void ShowLabelLayout();
    void cboLabelLayout_Click();
    void cmdDesLabel_Click();
    void txtLabLayout_GotFocus(int Index);

    QComboBox* cboLabelLayout = nullptr;
    QPushButton* cmdDesLabel = nullptr;
    std::array<QLineEdit*, 8> txtLabLayout{};   // 0 across, 1 down, 2 width .. 7 vertical gutter
    std::array<QLabel*, 8> lblLabDet{};         // the captions beside the eight boxes

private:
    PrintHost& Host;
    bool m_connected = false;
    bool m_filling = false;   // FillLabelLayoutList is choosing the default
};
