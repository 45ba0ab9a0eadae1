#include "printing/layouts/LabelLayoutPanel.h"

#include "model/Globals.h"
#include "model/LabelLayout.h"
#include "platform/AnsiText.h"
#include "printing/PrintHost.h"
#include "printing/layouts/frmLabels.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include "platform/LocaleServices.h"

#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>

#include <functional>

QString FormatTwoDecimals(double value)
{
    return FormatFixed(value, 2);
}

namespace {
// The layout list takes no keyboard input and no wheel turns: a layout is chosen with
// the mouse from the open list. Tab still moves the focus on.
class DiscardInputFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Tab || key == Qt::Key_Backtab) return false;
            return true;
        }
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
            return true;
        default:
            return QObject::eventFilter(watched, event);
        }
    }
};

// Runs a handler whenever the watched widget receives the focus.
class FocusInFilter : public QObject {
public:
    FocusInFilter(QObject* parent, std::function<void()> handler) : QObject(parent), m_handler(std::move(handler)) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) m_handler();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_handler;
};

} // namespace

void LabelLayoutPanel::CreateLabelLayoutPanel(QWidget* picFunctions)
{
    if (m_connected) {
        setParent(picFunctions);
        show();
        return;
    }
    m_connected = true;
    if (parentWidget() != picFunctions) setParent(picFunctions);

    cboLabelLayout->installEventFilter(new DiscardInputFilter(cboLabelLayout));
    connect(cboLabelLayout, &QComboBox::currentIndexChanged, this, [this](int) { cboLabelLayout_Click(); });
    connect(cmdDesLabel, &QPushButton::clicked, this, [this] { cmdDesLabel_Click(); });
    for (int i = 0; i < 8; ++i) {
        QLineEdit* box = txtLabLayout[static_cast<size_t>(i)];
        box->installEventFilter(new FocusInFilter(box, [this, i] { txtLabLayout_GotFocus(i); }));
    }
    show();
}

void LabelLayoutPanel::FillLabelLayoutList()
{
    if (!cboLabelLayout) return;
    // The list is refilled at start-up and after the layout editor saved; the choice it ends
    // with is the design's layout, a change of the design only where one was chosen before.
    const int chosenBefore = cboLabelLayout->currentIndex();
    m_filling = true;
    {
        // Qt selects the first entry of a filled list by itself: fill quietly, then start
        // with nothing chosen, so that choosing a default below always shows it.
        const QSignalBlocker quiet(cboLabelLayout);
        cboLabelLayout->clear();
        for (LabelLayout& layout : gLabelLayouts) {
            const QString title = TrimBlanks(layout.Title);
            layout.Title = title.leftJustified(kLayoutTitleLength, QLatin1Char(' '), true);
            cboLabelLayout->addItem(title);
        }
        cboLabelLayout->setCurrentIndex(-1);
    }
    // Each layout flagged as default is chosen in turn, so the last one ends up chosen.
    for (int i = 0; i < cboLabelLayout->count(); ++i) {
        const LabelLayout* layout = LabelLayoutAt(i);
        if (layout && layout->isDefault()) cboLabelLayout->setCurrentIndex(i);
    }
    if (cboLabelLayout->currentIndex() < 0 && cboLabelLayout->count() > 0) cboLabelLayout->setCurrentIndex(0);
    m_filling = false;
    if (chosenBefore >= 0 && cboLabelLayout->currentIndex() != chosenBefore) gModified = true;
}

void LabelLayoutPanel::ShowLabelLayout()
{
    const LabelLayout* layout = cboLabelLayout ? LabelLayoutAt(cboLabelLayout->currentIndex()) : nullptr;
    if (layout) {
        const double lengths[6] = {layout->LabelWidth, layout->LabelHeight, layout->LeftMargin,
                                   layout->TopMargin, layout->HorizGutter, layout->VertGutter};
        txtLabLayout[0]->setText(QString::number(layout->NumAcross));
        txtLabLayout[1]->setText(QString::number(layout->NumDown));
        for (int k = 0; k < 6; ++k) txtLabLayout[static_cast<size_t>(k + 2)]->setText(FormatTwoDecimals(lengths[k] / UnitDivisor));
        gLabelWidth = layout->LabelWidth;
        gLabelHeight = layout->LabelHeight;
    }
    // With no layout chosen the boxes and the label size stay as they were.
    Host.RepaintBoard();
}

void LabelLayoutPanel::cboLabelLayout_Click()
{
    ShowLabelLayout();
    // Another layout is a change of the design; the list's own filling and a project's load
    // restoring its layout are not.
    if (!m_filling && !gLoadingProject) gModified = true;
}

void LabelLayoutPanel::cmdDesLabel_Click()
{
    gLabelDesignResult.clear();
    ShowLabelLayoutEditor(window());
    if (gLabelDesignResult == QStringLiteral("Update")) FillLabelLayoutList();
    gLabelDesignResult.clear();
}

void LabelLayoutPanel::txtLabLayout_GotFocus(int Index)
{
    // The boxes never keep the caret: they take no focus, and one that gets it anyway
    // gives it up at once.
    if (Index < 0 || Index >= static_cast<int>(txtLabLayout.size())) return;
    if (QLineEdit* box = txtLabLayout[static_cast<size_t>(Index)]) box->clearFocus();
}
