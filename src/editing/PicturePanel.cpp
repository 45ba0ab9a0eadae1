#include "editing/PicturePanel.h"

#include "editing/EditingHost.h"
#include "platform/DialogService.h"
#include "platform/PictureCache.h"
#include "platform/StdPicture.h"

#include <QComboBox>
#include <QLabel>

using namespace panelkit;

PicturePanel::PicturePanel(QWidget* strip, const DesignNames& names)
    : PropertyPanel(strip, QStringLiteral("picPicture"), QStringLiteral("Picture")), DesignNames(names)
{
    Caption(this, QStringLiteral("File"), 150, kRow1, 900);
    lblGraphicFName = ValueLabel(this, QStringLiteral("lblGraphicFName"), 1050, kRow1, 8000);
    Caption(this, QStringLiteral("Width"), 150, kRow2, 900);
    lblGraphicX = ValueLabel(this, QStringLiteral("lblGraphicX"), 1050, kRow2, 1200);
    Caption(this, QStringLiteral("Height"), 2400, kRow2, 900);
    lblGraphicY = ValueLabel(this, QStringLiteral("lblGraphicY"), 3300, kRow2, 1200);
}

void PicturePanel::Connect(EditingHost& host) { Host = &host; }

bool PictureNaturalSize(const QString& path, QSize& hundredthsOfMm)
{
    const PictureLookup lookup = LookUpPicture(path);
    const std::optional<QSize> extent = lookup.picture ? lookup.picture->naturalExtent() : std::nullopt;
    if (!extent) return false;
    hundredthsOfMm = *extent;
    return true;
}

void PicturePanel::ChoosePictureFile()
{
    if (!Host) return;
    Host->ShowPanel(this);
    Host->FontList()->hide();
    Host->SizeList()->hide();
    FileDialogRequest request;
    request.filter = QString::fromLatin1(kPictureFilter);
    request.extensionsInAnyCase = true;
    const auto chosen = Dialogs().openFile(request);
    if (!chosen || chosen->fileName.isEmpty()) {
        // Nothing chosen: the select tool again, so that the next drag places nothing.
        ActiveTool = ToolSelect;
        ToolPointer = 0;
        return;
    }
    PictureFile = chosen->fileName;
    lblGraphicFName->setText(chosen->fileName);
    QSize size;
    if (PictureNaturalSize(chosen->fileName, size)) {
        lblGraphicX->setText(QString::number(size.width()));
        lblGraphicY->setText(QString::number(size.height()));
    } else {
        // The board refuses to place it; no size of an earlier picture stays on show.
        lblGraphicX->clear();
        lblGraphicY->clear();
    }
    ToolPointer = 2;
}
