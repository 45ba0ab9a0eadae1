#pragma once
// The merge data panel picFields: the import type, Load File, the file name and record count,
// the table list of a database or the two boxes of a text file, and the field list. Its
// handlers are in MergePanel.cpp; the font lists for new data fields are placed at its right.
#include "platform/PanelBuilder.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

class MergePanelWidget : public PropertyPanel {
    Q_OBJECT
public:
    explicit MergePanelWidget(QWidget* strip);

    QComboBox* cboImportType = nullptr;
    QPushButton* cmdBrowse = nullptr;
    std::array<QLabel*, 2> lblFName{};   // 0 "Filename", 1 "Recordset"
    QLabel* lblFileName = nullptr;
    QComboBox* cboRSet = nullptr;
    QCheckBox* chkFirstRow = nullptr;
    QCheckBox* chkQuote = nullptr;
    QListWidget* lstFields = nullptr;
    QLabel* lblRCount = nullptr;
};
