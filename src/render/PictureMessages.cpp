#include "render/PictureMessages.h"

#include "platform/DialogService.h"

void PictureMessages::reset()
{
    m_missingShown.clear();
    m_invalidShown = false;
}

void PictureMessages::show(const PaintReport& report)
{
    for (const PictureProblem& p : report.Pictures) {
        if (p.Unreadable) {
            if (m_invalidShown) continue;
            m_invalidShown = true;
            MsgBox(QStringLiteral("Invalid Picture Format"), vbOKOnly);
        } else if (!m_missingShown.contains(p.Path)) {
            m_missingShown.insert(p.Path);
            MsgBox(QStringLiteral("The file: ") + p.Path + QStringLiteral(" has been removed"), vbOKOnly);
        }
    }
}
