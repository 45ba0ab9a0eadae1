#pragma once
// The picture panel picPicture: the chosen picture file and its natural width and height.
#include "platform/PanelBuilder.h"

class QLabel;
class QSize;
class QString;
class frmMain;

class PicturePanel : public PropertyPanel {
    Q_OBJECT
public:
    explicit PicturePanel(QWidget* strip);
    void Connect(frmMain& form);

    // The picture tool's file: brings the panel to the front and asks for a picture; a chosen
    // file is shown with its natural size and becomes PictureFile. A cancelled dialog returns
    // to the select tool and changes nothing else.
    void ChoosePictureFile();

    QLabel* lblGraphicFName = nullptr;
    QLabel* lblGraphicX = nullptr;
    QLabel* lblGraphicY = nullptr;

private:
    frmMain* f = nullptr;
};

// The open dialog's filter of the picture tool.
inline constexpr const char* kPictureFilter = "All Picture Formats |*.jpg;*.jpeg;*.wmf;*.gif";

// A picture file's natural width and height in hundredths of a millimetre, from the picture's
// own resolution (96 dpi when it states none). False when the file cannot be read.
bool PictureNaturalSize(const QString& path, QSize& hundredthsOfMm);
