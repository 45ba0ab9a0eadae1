#include "merge/MergePanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using namespace panelkit;

MergePanel::MergePanel(QWidget* strip)
    : PropertyPanel(strip, QStringLiteral("picFields"), QStringLiteral("Merge Data"))
{
    Caption(this, QStringLiteral("Import File Type"), 150, kRow1, 1500);
    cboImportType = Make<QComboBox>(this, QStringLiteral("cboImportType"));
    Place(cboImportType, 1650, kRow1, 3400, kRowHeight);
    cmdBrowse = Make<QPushButton>(this, QStringLiteral("cmdBrowse"), QStringLiteral("Load File"));
    Place(cmdBrowse, 5150, kRow1, 1300, kRowHeight);
    lblFName[0] = Make<QLabel>(this, QStringLiteral("lblFName0"), QStringLiteral("Filename"));
    Place(lblFName[0], 150, kRow2, 1500, kRowHeight);
    // The count takes what the longest count needs, "Records: 2147483647"; the path beside it
    // is cut at its edge (its tool tip holds it whole).
    lblFileName = ValueLabel(this, QStringLiteral("lblFileName"), 1650, kRow2, 2700);
    lblRCount = Make<QLabel>(this, QStringLiteral("lblRCount"));
    Place(lblRCount, 4450, kRow2, 2000, kRowHeight);
    // The right column shows the table list of a database, or the two boxes of a text file.
    lblFName[1] = Make<QLabel>(this, QStringLiteral("lblFName1"), QStringLiteral("Recordset"));
    Place(lblFName[1], 6550, kRow1, 1000, kRowHeight);
    cboRSet = Make<QComboBox>(this, QStringLiteral("cboRSet"));
    Place(cboRSet, 7550, kRow1, 2050, kRowHeight);
    chkQuote = Make<QCheckBox>(this, QStringLiteral("chkQuote"), QStringLiteral("Remove Quote Marks"));
    Place(chkQuote, 6550, kRow1, 3100, kRowHeight);
    chkFirstRow = Make<QCheckBox>(this, QStringLiteral("chkFirstRow"), QStringLiteral("First Row contains Field Names"));
    Place(chkFirstRow, 6550, kRow2, 3100, kRowHeight);
    for (QWidget* w : {static_cast<QWidget*>(lblFName[1]), static_cast<QWidget*>(cboRSet),
                       static_cast<QWidget*>(chkFirstRow), static_cast<QWidget*>(chkQuote)})
        w->hide();
    Caption(this, QStringLiteral("Fields"), 11900, 0, 1950);
    lstFields = Make<QListWidget>(this, QStringLiteral("lstFields"));
    lstFields->setToolTip(QStringLiteral("Double-click a field to place it on the label"));
    Place(lstFields, 11900, kRow1, 1950, kPanelHeight - kRow1 - 90);
}
