#include "editing/GroupPanel.h"

#include "platform/ToolIcons.h"

#include <QToolButton>

using namespace panelkit;

namespace {

struct ArrangeButton {
    ToolIcon icon;
    const char* tip;
};

constexpr ArrangeButton kAlignButtons[6] = {
    {ToolIcon::AlignLeft, "Align Left"}, {ToolIcon::AlignCentre, "Align Centre"}, {ToolIcon::AlignRight, "Align Right"},
    {ToolIcon::AlignTop, "Align Top"},   {ToolIcon::AlignMiddle, "Align Middle"}, {ToolIcon::AlignBottom, "Align Bottom"}};
constexpr ArrangeButton kSizeButtons[3] = {
    {ToolIcon::SameHeight, "Make Same Height"}, {ToolIcon::SameWidth, "Make Same Width"}, {ToolIcon::SameSize, "Make Same Size"}};

// The buttons stand in one row, in groups with a gap between them.
constexpr double kButton = 480;
constexpr double kStep = 510;
constexpr double kGap = 240;

QToolButton* Button(QWidget* parent, const QString& name, const ArrangeButton& b, double left)
{
    QToolButton* button = PictureButton(parent, name, MakeToolIcon(b.icon), QString::fromLatin1(b.tip));
    Place(button, left, kRow1 + 60, kButton, kButton);
    return button;
}

}  // namespace

GroupPanel::GroupPanel(QWidget* strip) : PropertyPanel(strip, QStringLiteral("picSellAll"), QStringLiteral("Group"))
{
    double x = 150;
    for (int i = 0; i < 6; ++i, x += kStep)
        cmdSAllAlign[i] = Button(this, QStringLiteral("cmdSAllAlign%1").arg(i), kAlignButtons[i], x);
    x += kGap;
    for (int i = 0; i < 3; ++i, x += kStep) cmdSS[i] = Button(this, QStringLiteral("cmdSS%1").arg(i), kSizeButtons[i], x);
    x += kGap;
    cmdSpcVert = Button(this, QStringLiteral("cmdSpcVert"), {ToolIcon::SpaceVertical, "Space Evenly Down"}, x);
    cmdSpcHor = Button(this, QStringLiteral("cmdSpcHor"), {ToolIcon::SpaceHorizontal, "Space Evenly Across"}, x + kStep);
}
