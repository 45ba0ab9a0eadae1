#pragma once
// Building the main window's property panels: controls placed in twips on a panel of the
// property strip, the panel frame with its heading, picture buttons and colour swatches.
// Every panel has the same size and sits at the same place; the one in front is the one seen.
#include <QFrame>
#include <QString>

#include <cstdint>

class QIcon;
class QLabel;
class QToolButton;

namespace panelkit {

// The two rows of controls inside a panel, and their height, in twips.
inline constexpr double kRow1 = 290;
inline constexpr double kRow2 = 650;
inline constexpr double kRowHeight = 330;
// The common size of the panels and their place in the strip, twips.
inline constexpr double kPanelLeft = 50;
inline constexpr double kPanelWidth = 13950;
inline constexpr double kPanelHeight = 1290;

int Px(double twips);
void Place(QWidget* w, double left, double top, double width, double height);

// A caption beside a control, one row high.
QLabel* Caption(QWidget* parent, const QString& text, double left, double top, double width,
                Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
// A label that shows a value: sunken, like a read-only box.
QLabel* ValueLabel(QWidget* parent, const QString& name, double left, double top, double width);
// A flat button that shows a picture, with its tool tip.
QToolButton* PictureButton(QWidget* parent, const QString& name, const QIcon& icon, const QString& tip);
// A colour swatch of a palette, one row high and square.
QLabel* Swatch(QWidget* parent, const QString& name, double left, double top);

// The colour of a swatch (its back colour), 0x00BBGGRR.
void SetSwatchColor(QLabel* swatch, uint32_t bgr);
uint32_t SwatchColor(const QLabel* swatch);

// A control of the panel, with its name.
template <class W, class... A>
W* Make(QWidget* parent, const QString& name, A&&... args)
{
    auto* w = new W(std::forward<A>(args)..., parent);
    w->setObjectName(name);
    return w;
}

}  // namespace panelkit

// A property panel of the strip: a raised frame with its small heading above the first row,
// at the common place and size, hiding the panels behind it.
class PropertyPanel : public QFrame {
    Q_OBJECT
public:
    PropertyPanel(QWidget* strip, const QString& name, const QString& heading);
};
