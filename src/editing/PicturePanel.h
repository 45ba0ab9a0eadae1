#pragma once
// The picture panel picPicture: the chosen picture file and its natural width and height.
#include "model/DesignNames.h"
#include "platform/PanelBuilder.h"

#include <QString>

class QLabel;
class QSize;
class EditingHost;

class PicturePanel : public PropertyPanel, public DesignNames {
    Q_OBJECT
public:
    PicturePanel(QWidget* strip, const DesignNames& names);
    void Connect(EditingHost& host);

    // The picture tool's file: brings the panel to the front and asks for a picture; a chosen
    // file is shown with its natural size and becomes PictureFile. A cancelled dialog returns
    // to the select tool and changes nothing else.
    void ChoosePictureFile();

    QLabel* lblGraphicFName = nullptr;
    QLabel* lblGraphicX = nullptr;
    QLabel* lblGraphicY = nullptr;
    QString PictureFile;   // the picture chosen for the picture tool, placed by the board

private:
    EditingHost* Host = nullptr;
};

// The open dialog's filter of the picture tool.
inline constexpr const char* kPictureFilter = "All Picture Formats |*.jpg;*.jpeg;*.wmf;*.gif";

// A picture file's natural width and height in hundredths of a millimetre, from the picture's
// own resolution (96 dpi when it states none). False when the file cannot be read.
bool PictureNaturalSize(const QString& path, QSize& hundredthsOfMm);
