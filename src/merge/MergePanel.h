#pragma once
// The merge data panel picFields: the import type, Load File, the file name and record count,
// the table list of a database or the two boxes of a text file, and the field list. The
// controls are built in MergePanelControls.cpp, the handlers are in MergePanel.cpp; the font
// lists for new data fields are placed at its right.
#include "merge/MergeSource.h"
#include "platform/PanelBuilder.h"

#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

class MergePanel : public PropertyPanel {
    Q_OBJECT
public:
    explicit MergePanel(QWidget* strip);

    // The merge source chosen in the panel: ImportDatabase, ImportRecordset, ImportSeparator,
    // ImportRecordCount and what the panel shows. Every handler below ends by showing what it
    // holds, so a command that fails leaves the panel as it was.
    MergeState MergeSource;
    // Connects the panel's handlers; called once, when its controls exist.
    void ConnectMergePanel();
    void cboImportType_Click();
    void cboImportType_KeyPress(int16_t& KeyAscii);
    void cmdBrowse_Click();
    void cboRSet_Click();
    void cboRSet_KeyPress(int16_t& KeyAscii);
    void chkFirstRow_Click();
    // lstFields: gMergeFields from 0 to gMergeFieldUpper.
    void FillFieldList();
    // Puts what MergeSource holds into the panel's controls, raising no handler.
    void ShowMergeSource();
    int32_t ImportRecordCount() const { return MergeSource.importRecordCount; }
    // The project loader's way in: restores a saved source without a file dialog.
    void RestoreMergeSource(int ImportType, const QString& Path, const QString& StoredPassword, int TableIndex);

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
