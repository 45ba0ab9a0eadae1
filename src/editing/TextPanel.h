#pragma once
// The text panel picText: bold, italic, the three alignment buttons, the text colour with its
// swatch, and the typing box of the in-place editor. The shared font lists are placed at its
// right, beside the captions "Font" and "Size".
#include "platform/PanelBuilder.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TextPanel : public PropertyPanel {
    Q_OBJECT
public:
    explicit TextPanel(QWidget* strip);

    QCheckBox* chkBold = nullptr;
    QCheckBox* chkItalic = nullptr;
    std::array<QPushButton*, 3> cmdAlign{};   // 0 "Left", 1 "Right", 2 "Centre"
    QPushButton* cmdTextColor = nullptr;
    QLabel* lblTextColor = nullptr;
    QLineEdit* txtTool = nullptr;
};
