#pragma once
// The picture panel picPicture: the chosen picture file and its natural width and height.
#include "platform/PanelBuilder.h"

class QLabel;

class PicturePanel : public PropertyPanel {
    Q_OBJECT
public:
    explicit PicturePanel(QWidget* strip);

    QLabel* lblGraphicFName = nullptr;
    QLabel* lblGraphicX = nullptr;
    QLabel* lblGraphicY = nullptr;
};
