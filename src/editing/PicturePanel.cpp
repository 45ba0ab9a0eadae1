#include "editing/PicturePanel.h"

#include <QLabel>

using namespace panelkit;

PicturePanel::PicturePanel(QWidget* strip) : PropertyPanel(strip, QStringLiteral("picPicture"), QStringLiteral("Picture"))
{
    Caption(this, QStringLiteral("File"), 150, kRow1, 900);
    lblGraphicFName = ValueLabel(this, QStringLiteral("lblGraphicFName"), 1050, kRow1, 8000);
    Caption(this, QStringLiteral("Width"), 150, kRow2, 900);
    lblGraphicX = ValueLabel(this, QStringLiteral("lblGraphicX"), 1050, kRow2, 1200);
    Caption(this, QStringLiteral("Height"), 2400, kRow2, 900);
    lblGraphicY = ValueLabel(this, QStringLiteral("lblGraphicY"), 3300, kRow2, 1200);
}
