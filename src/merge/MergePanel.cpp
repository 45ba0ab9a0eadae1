// The merge data panel picFields: the import type, Load File, the table list, the two text-file
// boxes, the field list and the record count. The work is done on the panel's MergeSource by
// the merge source routines; each handler then shows what the source holds, so a command that
// is cancelled or fails puts every control back as it was.
#include "merge/MergePanel.h"

#include "model/Globals.h"
#include "model/MergeGlobals.h"
#include "platform/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

// A pick list that is not scrolled through by the mouse wheel: in these lists every new entry
// starts an import or opens a table, which a wheel passing over the panel must not do.
class IgnoreWheel final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Wheel) return true;
        return QObject::eventFilter(watched, event);
    }
};

QStringList ListTexts(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i) texts.append(combo->itemText(i));
    return texts;
}

QStringList ListTexts(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts.append(list->item(i)->text());
    return texts;
}

// The list entry for `index`, or none when the list has no such entry.
int EntryOrNone(const QComboBox* combo, int index) { return index >= 0 && index < combo->count() ? index : -1; }

}   // namespace

void MergePanel::ConnectMergePanel()
{
    // Paths and counts are shown as they are, never read as markup.
    lblFileName->setTextFormat(Qt::PlainText);
    lblRCount->setTextFormat(Qt::PlainText);

    for (QComboBox* combo : {cboImportType, cboRSet}) {
        combo->setEditable(false);
        combo->installEventFilter(new IgnoreWheel(combo));
    }
    OnKeyPress(cboImportType, [this](int16_t& KeyAscii) { cboImportType_KeyPress(KeyAscii); });
    OnKeyPress(cboRSet, [this](int16_t& KeyAscii) { cboRSet_KeyPress(KeyAscii); });

    connect(cboImportType, &QComboBox::currentIndexChanged, this, [this](int) { cboImportType_Click(); });
    connect(cmdBrowse, &QPushButton::clicked, this, [this] { cmdBrowse_Click(); });
    connect(cboRSet, &QComboBox::currentIndexChanged, this, [this](int) { cboRSet_Click(); });
    connect(chkFirstRow, &QCheckBox::stateChanged, this, [this](int) { chkFirstRow_Click(); });
    // "Remove Quote Marks" has no handler of its own: the reading takes its value, and
    // toggling it does not mark the document modified.
    connect(chkQuote, &QCheckBox::stateChanged, this, [this](int) { MergeSource.removeQuotes = CheckValue(chkQuote) == 1; });
    MergeSource.firstRow = CheckValue(chkFirstRow) == 1;
    MergeSource.removeQuotes = CheckValue(chkQuote) == 1;
}

void MergePanel::cboImportType_Click()
{
    const int type = cboImportType->currentIndex();
    if (type < 0) return;
    if (gLoadingProject) {
        // The project loader restores the rest of the source itself.
        ChooseImportType(MergeSource, type);
        return;
    }
    cmdBrowse_Click();
}

void MergePanel::cboImportType_KeyPress(int16_t& KeyAscii) { KeyAscii = 0; }

void MergePanel::cboRSet_KeyPress(int16_t& KeyAscii) { KeyAscii = 0; }

void MergePanel::cmdBrowse_Click()
{
    LoadMergeFile(MergeSource, cboImportType->currentIndex());
    // After a cancel or a failure this puts the type list back on the source's own type.
    ShowMergeSource();
}

void MergePanel::cboRSet_Click()
{
    const int index = cboRSet->currentIndex();
    if (index < 0) return;
    ChooseMergeTable(MergeSource, index);
    ShowMergeSource();
}

void MergePanel::chkFirstRow_Click()
{
    gModified = true;
    SetFirstRowNames(MergeSource, CheckValue(chkFirstRow) == 1);
    ShowMergeSource();
}

void MergePanel::FillFieldList()
{
    ::FillFieldList(MergeSource);
    ShowMergeSource();
}

void MergePanel::ShowMergeSource()
{
    const MergeState& s = MergeSource;
    SetListIndex(cboImportType, EntryOrNone(cboImportType, s.importType), ChangeEvent::Silent);
    lblFileName->setText(s.fileName);
    lblFileName->setToolTip(s.fileName);   // a long path is cut off at the label's edge

    if (ListTexts(cboRSet) != s.tableNames) FillList(cboRSet, s.tableNames);
    SetListIndex(cboRSet, EntryOrNone(cboRSet, s.tableIndex), ChangeEvent::Silent);
    cboRSet->setVisible(s.tableListVisible);
    lblFName[1]->setVisible(s.tableListVisible);
    chkFirstRow->setVisible(s.textOptionsVisible);
    chkQuote->setVisible(s.textOptionsVisible);

    // Refilled only when the names differ, so that a chosen field stays chosen.
    if (ListTexts(lstFields) != s.fieldList) FillList(lstFields, s.fieldList);
    lblRCount->setText(s.recordCountText);
}

void MergePanel::RestoreMergeSource(int ImportType, const QString& Path, const QString& StoredPassword, int TableIndex)
{
    ::RestoreMergeSource(MergeSource, ImportType, Path, StoredPassword, TableIndex);
    ShowMergeSource();
}
