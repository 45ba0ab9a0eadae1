#include "editing/DrawingPanel.h"

#include "platform/ToolIcons.h"
#include "editing/DiscardTyping.h"
#include "model/Globals.h"
#include "platform/DialogService.h"
#include "board/DesignBoard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QMouseEvent>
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

DrawingPanel::DrawingPanel(QWidget* strip, const DesignNames& names)
    : PropertyPanel(strip, QStringLiteral("picDrawing"), QStringLiteral("Drawing")), DesignNames(names)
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

void DrawingPanel::Connect(DesignBoard& board)
{
    if (m_connected) return;
    Board = &board;
    m_connected = true;
    connect(cboWeight, &QComboBox::currentIndexChanged, this, [this](int) { cboWeight_Click(); });
    cboWeight->installEventFilter(new DiscardTyping(cboWeight));
    connect(chkTransparent, &QCheckBox::stateChanged, this, [this](int) { chkTransparent_Click(); });
    connect(cmdColor, &QPushButton::clicked, this, [this] { cmdColor_Click(); });
    connect(cmdFColor, &QPushButton::clicked, this, [this] { cmdFColor_Click(); });
    for (size_t i = 0; i < lblFCol.size(); ++i) {
        lblFCol[i]->installEventFilter(this);
        lblBCol[i]->installEventFilter(this);
    }
    connect(cmdLine, &QToolButton::clicked, this, [this] { cmdLine_Click(); });
    connect(cmdRect, &QToolButton::clicked, this, [this] { cmdRect_Click(); });
    connect(cmdRoundRect, &QToolButton::clicked, this, [this] { cmdRoundRect_Click(); });
    connect(cmdEllipse, &QToolButton::clicked, this, [this] { cmdEllipse_Click(); });
}

bool DrawingPanel::eventFilter(QObject* watched, QEvent* event)
{
    // A swatch is clicked when the left button is let go over it.
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* m = static_cast<QMouseEvent*>(event);
        auto* w = qobject_cast<QLabel*>(watched);
        if (w && m->button() == Qt::LeftButton && w->rect().contains(m->position().toPoint())) {
            for (size_t i = 0; i < lblFCol.size(); ++i) {
                if (w == lblFCol[i]) lblFCol_Click(static_cast<int16_t>(i));
                if (w == lblBCol[i]) lblBCol_Click(static_cast<int16_t>(i));
            }
        }
    }
    return PropertyPanel::eventFilter(watched, event);
}

ObjectRecord* DrawingPanel::SelectedShape() const
{
    if (SelectedIndex < 0 || SelectedIndex > ObjectUpper()) return nullptr;
    ObjectRecord& o = Objects[static_cast<size_t>(SelectedIndex)];
    return o.Kind > 9 && o.Kind < 20 ? &o : nullptr;
}

void DrawingPanel::cboWeight_Click()
{
    if (LoadingProps || cboWeight->currentIndex() < 0) return;
    ObjectRecord* o = SelectedShape();
    if (!o) return;
    o->Style = static_cast<int16_t>(cboWeight->currentIndex());
    Board->RenderLabel(0, 0, false);
    gModified = true;
}

void DrawingPanel::chkTransparent_Click()
{
    if (LoadingProps) return;
    ObjectRecord* o = SelectedShape();
    if (!o) return;
    o->Extra = chkTransparent->isChecked() ? -1 : static_cast<int32_t>(SwatchColor(lblBCol[6]));
    Board->RenderLabel(0, 0, false);
    gModified = true;
}

void DrawingPanel::cmdColor_Click()
{
    const auto chosen = Dialogs().chooseColor(SwatchColor(lblBCol[6]));
    if (!chosen) return;
    SetSwatchColor(lblBCol[6], *chosen);
    // Only a line or shape changes, and only a change marks the design modified.
    if (ObjectRecord* o = SelectedShape()) {
        o->Extra = static_cast<int32_t>(*chosen);
        Board->RenderLabel(0, 0, false);
        gModified = true;
    }
}

void DrawingPanel::cmdFColor_Click()
{
    const auto chosen = Dialogs().chooseColor(SwatchColor(lblFCol[6]));
    if (!chosen) return;
    SetSwatchColor(lblFCol[6], *chosen);
    if (ObjectRecord* o = SelectedShape()) {
        o->Color = *chosen;
        Board->RenderLabel(0, 0, false);
        gModified = true;
    }
}

void DrawingPanel::lblBCol_Click(int16_t Index)
{
    if (Index < 0 || Index >= static_cast<int16_t>(lblBCol.size())) return;
    const uint32_t colour = SwatchColor(lblBCol[static_cast<size_t>(Index)]);
    SetSwatchColor(lblBCol[6], colour);
    // Unticking the box runs its handler at once, which fills a selected shape.
    chkTransparent->setChecked(false);
    if (ObjectRecord* o = SelectedShape()) {
        o->Extra = static_cast<int32_t>(colour);
        Board->RenderLabel(0, 0, false);
        gModified = true;
    }
}

void DrawingPanel::lblFCol_Click(int16_t Index)
{
    if (Index < 0 || Index >= static_cast<int16_t>(lblFCol.size())) return;
    const uint32_t colour = SwatchColor(lblFCol[static_cast<size_t>(Index)]);
    SetSwatchColor(lblFCol[6], colour);
    if (ObjectRecord* o = SelectedShape()) {
        o->Color = colour;
        Board->RenderLabel(0, 0, false);
        gModified = true;
    }
}

void DrawingPanel::ArmShapeTool(int16_t Tool)
{
    ActiveTool = Tool;
    ToolPointer = 2;
}

void DrawingPanel::cmdLine_Click() { ArmShapeTool(ToolLine); }
void DrawingPanel::cmdRect_Click() { ArmShapeTool(ToolRectangle); }
void DrawingPanel::cmdRoundRect_Click() { ArmShapeTool(ToolRoundedRectangle); }
void DrawingPanel::cmdEllipse_Click() { ArmShapeTool(ToolEllipse); }
