#include "app/StatusBar.h"

#include "platform/Twips.h"

#include <QLabel>

StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("sB1"));
    setSizeGripEnabled(false);
    const int stretch[3] = {3, 3, 2};
    for (int i = 0; i < 3; ++i) {
        m_panels[i] = new QLabel(this);
        m_panels[i]->setObjectName(QStringLiteral("sB1Panel%1").arg(i + 1));
        m_panels[i]->setFrameShape(QFrame::StyledPanel);
        m_panels[i]->setFrameShadow(QFrame::Sunken);
        m_panels[i]->setMinimumWidth(60);
        addPermanentWidget(m_panels[i], stretch[i]);
    }
    setFixedHeight(TwipsToPixelsRounded(kHeightTwips));
}

QString StatusBar::PanelText(int panel) const
{
    return panel >= 1 && panel <= 3 ? m_panels[panel - 1]->text() : QString();
}

void StatusBar::SetPanelText(int panel, const QString& text)
{
    // A text that stays as it is neither measures nor paints again (the pointer read-outs
    // are set at every move of the mouse).
    if (panel >= 1 && panel <= 3 && m_panels[panel - 1]->text() != text) m_panels[panel - 1]->setText(text);
}
