// The keyboard's way through the main window. The property panels lie on top of one another
// in the strip and only the one in front is seen; Tab and Shift+Tab skip the controls of the
// panels behind it, and whatever else cannot be seen (hidden, greyed or without size, as the
// focus sink and the in-place editor's typing box), so that the focus is always visible.
#include "app/frmMain.h"
#include "editing/PicturePanel.h"
#include "editing/GroupPanel.h"
#include "editing/TextPanel.h"
#include "editing/DrawingPanel.h"
#include "editing/BarcodePanel.h"
#include "printing/layouts/LabelLayoutPanel.h"
#include "merge/MergePanel.h"
#include "printing/PrintPanel.h"

#include <QApplication>

#include <algorithm>
#include <array>

namespace {

std::array<const QWidget*, 8> PropertyPanels(const frmMain& f)
{
    return {f.PanelLayout, f.PanelBarcode, f.PanelPicture, f.PanelText, f.PanelDrawing, f.PanelMerge, f.PanelPrint, f.PanelGroup};
}

bool IsPropertyPanel(const frmMain& f, const QWidget* w)
{
    const auto panels = PropertyPanels(f);
    return w && std::find(panels.begin(), panels.end(), w) != panels.end();
}

}  // namespace

QWidget* frmMain::FrontPanel() const
{
    if (!picFunctions) return nullptr;
    // The strip keeps its children in stacking order, the front one last.
    const QObjectList& children = picFunctions->children();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        auto* w = qobject_cast<QWidget*>(*it);
        if (w && !w->isHidden() && IsPropertyPanel(*this, w)) return w;
    }
    return nullptr;
}

namespace {

bool TakesTabFocus(const frmMain& f, const QWidget* w)
{
    if (w->window() != &f || w->focusProxy()) return false;
    if (!(w->focusPolicy() & Qt::TabFocus)) return false;
    if (!w->isVisible() || !w->isEnabled() || w->width() <= 0 || w->height() <= 0) return false;
    // A control of a property panel is seen only while its panel is in front.
    for (const QWidget* p = w; p && p != &f; p = p->parentWidget())
        if (IsPropertyPanel(f, p)) return p == f.FrontPanel();
    return true;
}

}  // namespace

bool frmMain::focusNextPrevChild(bool next)
{
    QWidget* start = QApplication::focusWidget();
    if (!start || start->window() != this) return QMainWindow::focusNextPrevChild(next);
    QWidget* w = start;
    // The focus chain is a ring: one turn round it visits every control once.
    for (;;) {
        w = next ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == start) break;
        if (TakesTabFocus(*this, w)) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return QMainWindow::focusNextPrevChild(next);
}
