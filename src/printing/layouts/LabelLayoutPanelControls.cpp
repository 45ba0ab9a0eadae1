#include "printing/layouts/LabelLayoutPanel.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Geometry of the panel, in pixels of the panel strip.
constexpr int kPanelWidth = 744;
constexpr int kPanelHeight = 84;
constexpr int kRowTop[2] = {20, 52};
constexpr int kColumnLeft = 196;
constexpr int kColumnWidth = 136;
constexpr int kCaptionWidth = 84;
constexpr int kBoxWidth = 46;
constexpr int kRowHeight = 24;
}  // namespace

LabelLayoutPanel::LabelLayoutPanel(QWidget* strip, const DesignNames& names, PrintHost& host)
    : QGroupBox(QStringLiteral("Layout"), strip), DesignNames(names), Host(host)
{
    setObjectName(QStringLiteral("picProperties"));
    setGeometry(50 / 15, 0, kPanelWidth, kPanelHeight);   // left 50 twips, top 0

    cboLabelLayout = new QComboBox(this);
    cboLabelLayout->setObjectName(QStringLiteral("cboLabelLayout"));
    cboLabelLayout->setEditable(false);
    cboLabelLayout->setGeometry(8, kRowTop[0], 180, kRowHeight);

    cmdDesLabel = new QPushButton(QStringLiteral("Design new Label"), this);
    cmdDesLabel->setObjectName(QStringLiteral("cmdDesLabel"));
    cmdDesLabel->setGeometry(8, kRowTop[1], 180, kRowHeight + 2);

    for (int i = 0; i < 8; ++i) {
        const int left = kColumnLeft + (i / 2) * kColumnWidth;
        const int top = kRowTop[i % 2];
        auto* caption = new QLabel(QString::fromLatin1(kLayoutBoxCaptions[i]), this);
        caption->setObjectName(QStringLiteral("lblLabDet%1").arg(i));
        caption->setGeometry(left, top, kCaptionWidth, kRowHeight);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblLabDet[static_cast<size_t>(i)] = caption;

        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("txtLabLayout%1").arg(i));
        box->setGeometry(left + kCaptionWidth + 4, top, kBoxWidth, kRowHeight);
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        caption->setBuddy(box);
        txtLabLayout[static_cast<size_t>(i)] = box;
    }
}
