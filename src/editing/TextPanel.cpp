#include "editing/TextPanel.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

using namespace panelkit;

TextPanel::TextPanel(QWidget* strip) : PropertyPanel(strip, QStringLiteral("picText"), QStringLiteral("Text"))
{
    chkBold = Make<QCheckBox>(this, QStringLiteral("chkBold"), QStringLiteral("Bold"));
    Place(chkBold, 150, kRow1, 1000, kRowHeight);
    chkItalic = Make<QCheckBox>(this, QStringLiteral("chkItalic"), QStringLiteral("Italic"));
    Place(chkItalic, 1250, kRow1, 1000, kRowHeight);
    const char* const alignCaptions[3] = {"Left", "Right", "Centre"};
    for (int i = 0; i < 3; ++i) {
        cmdAlign[i] = Make<QPushButton>(this, QStringLiteral("cmdAlign%1").arg(i), QString::fromLatin1(alignCaptions[i]));
        Place(cmdAlign[i], 150 + i * 1100, kRow2, 1050, kRowHeight);
    }
    cmdTextColor = Make<QPushButton>(this, QStringLiteral("cmdTextColor"), QStringLiteral("Text Color"));
    Place(cmdTextColor, 3600, kRow1, 1500, kRowHeight);
    lblTextColor = Swatch(this, QStringLiteral("lblTextColor"), 5200, kRow1);
    QPalette pal = lblTextColor->palette();
    pal.setColor(QPalette::Window, Qt::black);
    lblTextColor->setPalette(pal);
    Caption(this, QStringLiteral("Font"), 7850, kRow1, 1000, Qt::AlignRight | Qt::AlignVCenter);
    Caption(this, QStringLiteral("Size"), 7850, kRow2, 1000, Qt::AlignRight | Qt::AlignVCenter);
    // The typing box of the in-place editor: shown (so that it takes the focus) but without size.
    txtTool = Make<QLineEdit>(this, QStringLiteral("txtTool"));
    txtTool->setGeometry(0, 0, 0, 0);
}
