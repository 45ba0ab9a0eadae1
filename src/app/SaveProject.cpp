// Saving the design as a project file.
#include "app/frmMain.h"

#include "app/ProjectFile.h"
#include "model/Globals.h"
#include "model/SerialGlobals.h"
#include "platform/Controls.h"
#include "platform/DialogService.h"
#include "printing/layouts/LabelLayoutPanel.h"
#include "merge/MergePanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

namespace {
const QString kProjectFilter = QStringLiteral("Pelmora Project (*.pmp)|*.pmp");
}

MergeSourceDescription frmMain::CurrentMergeSourceDescription() const
{
    MergeSourceDescription m;
    m.Path = PanelMerge->lblFileName ? PanelMerge->lblFileName->text() : QString();
    m.ImportType = static_cast<int16_t>(PanelMerge->cboImportType ? PanelMerge->cboImportType->currentIndex() : -1);
    m.TableIndex = PanelMerge->cboRSet ? PanelMerge->cboRSet->currentIndex() : -1;
    m.LayoutIndex = PanelLayout->cboLabelLayout ? PanelLayout->cboLabelLayout->currentIndex() : 0;
    m.FirstRow = static_cast<int16_t>(PanelMerge->chkFirstRow ? CheckValue(PanelMerge->chkFirstRow) : 0);
    m.Quote = static_cast<int16_t>(PanelMerge->chkQuote ? CheckValue(PanelMerge->chkQuote) : 0);
    // The password that opened the database stays in memory: the file never holds it.
    return m;
}

void frmMain::SaveProject(bool SaveAs)
{
    // What the box that has the keyboard holds is part of what is saved.
    CommitPendingEdits();
    QString path = ProjectPath;
    const bool throughDialog = SaveAs || ProjectPath.isEmpty();
    if (throughDialog) {
        FileDialogRequest request;
        request.filter = kProjectFilter;
        request.defaultExt = QStringLiteral("pmp");
        const auto chosen = Dialogs().saveFile(request);
        if (!chosen || chosen->fileName.isEmpty()) return;
        path = chosen->fileName;
        cd1FileName = path;
    }

    // The old file stays whole until the new one is complete. A save that fails changes
    // neither the path, the caption nor the recent list, and the design stays modified.
    QString error;
    Document.MergeSource = CurrentMergeSourceDescription();
    if (!WriteProjectFile(path, Objects, Document.Serial, Document.MergeSource, &error)) {
        MsgBox(error, vbOKOnly | vbExclamation);
        return;
    }

    if (throughDialog) {
        ProjectPath = path;
        SetProjectCaption(ProjectPath);
    }
    gModified = false;
    AddRecentFile(ProjectPath);
}
