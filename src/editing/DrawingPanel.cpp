#include "editing/DrawingPanel.h"

#include "app/ToolIcons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

using namespace panelkit;

namespace {

struct ShapeButton {
    QToolButton* DrawingPanel::*button;
    const char* name;
    ToolIcon icon;
    const char* tip;
};

// Two columns of two, line and rectangle above, rounded rectangle and ellipse below.
constexpr ShapeButton kShapeButtons[4] = {
    {&DrawingPanel::cmdLine, "cmdLine", ToolIcon::Line, "Line"},
    {&DrawingPanel::cmdRect, "cmdRect", ToolIcon::Rectangle, "Rectangle"},
    {&DrawingPanel::cmdRoundRect, "cmdRoundRect", ToolIcon::RoundedRectangle, "Rounded Rectangle"},
    {&DrawingPanel::cmdEllipse, "cmdEllipse", ToolIcon::Ellipse, "Ellipse"},
};

}  // namespace

DrawingPanel::DrawingPanel(QWidget* strip) : PropertyPanel(strip, QStringLiteral("picDrawing"), QStringLiteral("Drawing"))
{
    Caption(this, QStringLiteral("Line Weight"), 150, kRow1, 1200);
    cboWeight = Make<QComboBox>(this, QStringLiteral("cboWeight"));
    Place(cboWeight, 1350, kRow1, 900, kRowHeight);
    chkTransparent = Make<QCheckBox>(this, QStringLiteral("chkTransparent"), QStringLiteral("Make Transparent"));
    Place(chkTransparent, 150, kRow2, 2200, kRowHeight);
    for (const ShapeButton& b : kShapeButtons)
        this->*b.button = PictureButton(this, QString::fromLatin1(b.name), MakeToolIcon(b.icon), QString::fromLatin1(b.tip));
    for (int i = 0; i < 4; ++i)
        Place(this->*kShapeButtons[i].button, 2550 + (i % 2) * 480, i < 2 ? kRow1 : kRow2, 450, kRowHeight + 30);
    cmdFColor = Make<QPushButton>(this, QStringLiteral("cmdFColor"), QStringLiteral("Outline Colour"));
    Place(cmdFColor, 3700, kRow1, 1650, kRowHeight);
    cmdColor = Make<QPushButton>(this, QStringLiteral("cmdColor"), QStringLiteral("Fill Colour"));
    Place(cmdColor, 3700, kRow2, 1650, kRowHeight);
    for (int i = 0; i < 7; ++i) {
        const double left = 5450 + i * 300 + (i == 6 ? 150 : 0);
        lblFCol[i] = Swatch(this, QStringLiteral("lblFCol%1").arg(i), left, kRow1);
        lblBCol[i] = Swatch(this, QStringLiteral("lblBCol%1").arg(i), left, kRow2);
    }
}
