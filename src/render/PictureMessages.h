#pragma once
// The messages of the pictures a pass could not draw: "The file: ... has been removed" once
// for each missing file and "Invalid Picture Format" once, for as long as the messages are
// not reset. The board resets them at every pass; a print or preview run once, at its start.
#include "render/LabelPainter.h"

#include <QSet>
#include <QString>

class PictureMessages {
public:
    void reset();
    // Shows what `report` found that has not been shown since the last reset.
    void show(const PaintReport& report);

private:
    QSet<QString> m_missingShown;
    bool m_invalidShown = false;
};
