#include "app/frmAbout.h"

#include "platform/ToolIcons.h"
#include "platform/DialogService.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QString VersionText(int major, int minor, int revision)
{
    return QStringLiteral("Version %1.%2.%3").arg(major).arg(minor).arg(revision);
}

frmAbout::frmAbout(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmAbout"));
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    picIcon = new QLabel(this);
    picIcon->setPixmap(MakeToolIcon(ToolIcon::Program, 48).pixmap(48, 48));
    picIcon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    lblTitle = new QLabel(QStringLiteral("Pelmora"), this);
    QFont big = lblTitle->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    lblTitle->setFont(big);
    lblVersion = new QLabel(this);
    lblNotice = new QLabel(this);
    lblNotice->setWordWrap(true);
    lblDisclaimer = new QLabel(this);
    lblDisclaimer->setWordWrap(true);
    QFont small = lblDisclaimer->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    lblDisclaimer->setFont(small);
    for (auto& line : Line1) {
        line = new QFrame(this);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
    }
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });

    auto* head = new QHBoxLayout;
    head->addWidget(picIcon);
    auto* titles = new QVBoxLayout;
    titles->addWidget(lblTitle);
    titles->addWidget(lblVersion);
    titles->addStretch();
    head->addLayout(titles, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    auto* all = new QVBoxLayout(this);
    all->addLayout(head);
    all->addWidget(Line1[0]);
    all->addWidget(lblNotice);
    all->addWidget(Line1[1]);
    all->addWidget(lblDisclaimer);
    all->addLayout(buttons);
    setFixedWidth(440);
}

void frmAbout::Form_Load()
{
    setWindowTitle(QStringLiteral("About ") + gAppTitle);
    lblVersion->setText(VersionText(PELMORA_VERSION_MAJOR, PELMORA_VERSION_MINOR, PELMORA_VERSION_PATCH));
    lblNotice->setText(QStringLiteral("Pelmora designs labels with barcodes\n"
                                      "and prints them on sheets of labels.\n"
                                      "Made by Tavolin.\n"
                                      "Copyright (C) Tavolin. All rights reserved.\n"
                                      "Help and updates: see the Help menu."));
    lblDisclaimer->setText(QStringLiteral(
        "Warning: this program is protected by copyright law and international treaties. "
        "Unauthorised copying or distribution of this program, or of any part of it, may result "
        "in severe civil and criminal penalties."));
}

void frmAbout::cmdOK_Click() { accept(); }
