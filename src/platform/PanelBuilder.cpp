#include "platform/PanelBuilder.h"

#include "platform/BgrColor.h"
#include "platform/Twips.h"

#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QToolButton>

namespace panelkit {

int Px(double twips) { return TwipsToPixelsRounded(twips); }

void Place(QWidget* w, double left, double top, double width, double height)
{
    w->setGeometry(Px(left), Px(top), Px(width), Px(height));
}

QLabel* Caption(QWidget* parent, const QString& text, double left, double top, double width, Qt::Alignment align)
{
    auto* l = new QLabel(text, parent);
    l->setAlignment(align);
    Place(l, left, top, width, kRowHeight);
    return l;
}

QLabel* ValueLabel(QWidget* parent, const QString& name, double left, double top, double width)
{
    auto* l = Make<QLabel>(parent, name);
    l->setFrameShape(QFrame::StyledPanel);
    l->setFrameShadow(QFrame::Sunken);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    Place(l, left, top, width, kRowHeight);
    return l;
}

QToolButton* PictureButton(QWidget* parent, const QString& name, const QIcon& icon, const QString& tip)
{
    auto* b = Make<QToolButton>(parent, name);
    b->setIcon(icon);
    b->setIconSize(QSize(Px(360), Px(360)));
    b->setToolTip(tip);
    b->setAutoRaise(true);
    return b;
}

QLabel* Swatch(QWidget* parent, const QString& name, double left, double top)
{
    auto* l = Make<QLabel>(parent, name);
    l->setAutoFillBackground(true);
    l->setFrameShape(QFrame::Box);
    l->setCursor(Qt::PointingHandCursor);
    Place(l, left, top + 45, 270, 270);
    return l;
}

void SetSwatchColor(QLabel* swatch, uint32_t bgr)
{
    if (!swatch) return;
    QPalette p = swatch->palette();
    p.setColor(QPalette::Window, ColorFromBgr(bgr));
    swatch->setPalette(p);
}

uint32_t SwatchColor(const QLabel* swatch)
{
    return swatch ? BgrFromColor(swatch->palette().color(QPalette::Window)) : 0;
}

}  // namespace panelkit

PropertyPanel::PropertyPanel(QWidget* strip, const QString& name, const QString& heading) : QFrame(strip)
{
    using namespace panelkit;
    setObjectName(name);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    auto* h = new QLabel(heading, this);
    QFont f = h->font();
    f.setPointSizeF(f.pointSizeF() * 0.85);
    f.setBold(true);
    h->setFont(f);
    h->setForegroundRole(QPalette::PlaceholderText);
    h->setGeometry(Px(120), 1, Px(4000), Px(270));
    setAutoFillBackground(true);   // the panel in front hides the others
    Place(this, kPanelLeft, 0, kPanelWidth, kPanelHeight);
}
