// Loading a project file into the main window: the objects, the label layout, the merge
// source with its tables, the merge panel's check boxes and the serial-number settings.
#include "app/frmMain.h"
#include "editing/EditingCommands.h"

#include "app/FileNameFromPath.h"
#include "app/ProjectFile.h"
#include "model/Globals.h"
#include "model/SerialGlobals.h"
#include "platform/AnsiText.h"
#include "platform/Controls.h"
#include "platform/DialogService.h"
#include "printing/layouts/LabelLayoutPanel.h"
#include "merge/MergePanel.h"
#include "printing/PrintPanel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

namespace {

// Holds the board's repaints back while the design is being replaced: the final repaint
// shows the loaded label once, and a picture that is about to be removed with its own
// message is never reported by a repaint on the way.
class HeldRedraw {
public:
    explicit HeldRedraw(frmMain& f) : m_form(f), m_was(f.RedrawSuspended) { f.RedrawSuspended = true; }
    ~HeldRedraw() { release(); }
    void release()
    {
        if (m_released) return;
        m_released = true;
        m_form.RedrawSuspended = m_was;
    }

private:
    frmMain& m_form;
    bool m_was;
    bool m_released = false;
};

}  // namespace

bool frmMain::LoadProject(const QString& Path)
{
    // The whole file is read and checked first: a file that is no project is refused with
    // its message, and the design, the caption, the path and the recent list stay as they are.
    ProjectLimits limits;
    limits.LayoutCount = PanelLayout->cboLabelLayout ? PanelLayout->cboLabelLayout->count() : 0;
    ProjectReadResult read = ReadProjectFile(Path, limits);
    if (!read.ok()) {
        MsgBox(read.Error, vbOKOnly | vbExclamation);
        return false;
    }
    LoadedProject& project = *read.Project;

    HeldRedraw held(*this);

    // The old design's selection, frame, handles, hit labels and undo buffer.
    SelectedIndex = -1;
    GroupUpper = -1;
    SkipDrawIndex = -1;
    if (Board->shpBox) Board->shpBox->setVisibleFlag(false);
    for (BoardLabel* h : Board->lblHandle)
        if (h) h->setVisibleFlag(false);
    for (int i = 0; i <= ObjectUpper(); ++i)
        if (BoardLabel* l = Board->lblHold.existing(i)) l->setVisibleFlag(false);
    Editing->Undo.UndoUpper = -1;
    if (mnuUndo) mnuUndo->setEnabled(false);

    // 2 to 4. Caption, path and recent list.
    SetProjectCaption(FileNameFromPath(Path));
    ProjectPath = Path;
    AddRecentFile(ProjectPath);

    // The objects.
    Objects = std::move(project.Objects);

    gLoadingProject = true;

    // The merge source and the layout.
    if (project.Merge) {
        const LoadedMergeRecord& m = *project.Merge;
        if (m.LayoutIndex && PanelLayout->cboLabelLayout) SetListIndex(PanelLayout->cboLabelLayout, *m.LayoutIndex, ChangeEvent::Raise);
        if (m.DataFileMissing) {
            const int answer = MsgBox(QStringLiteral("The data file ") + m.Path +
                                          QStringLiteral(" referenced in this project does not exist\r\n") +
                                          QStringLiteral("Continue loading anyway?"),
                                      vbYesNo);
            if (answer == vbNo) {
                // An empty design that is untitled: no later save can overwrite the project
                // whose loading was given up.
                for (int i = 0; i <= ObjectUpper(); ++i)
                    if (BoardLabel* l = Board->lblHold.existing(i)) l->setVisibleFlag(false);
                Objects.clear();
                ProjectPath.clear();
                SetProjectCaption(QStringLiteral("untitled"));
                gLoadingProject = false;
                held.release();
                Board->RenderLabel(0, 0, false);
                return true;
            }
        }
        PanelMerge->RestoreMergeSource(m.ImportType, m.Path, m.Password, m.StoredTableIndex);
    } else {
        // A design without a merge source keeps nothing of the previous one's.
        PanelMerge->RestoreMergeSource(-1, QString(), QString(), -1);
    }
    // "Include Mailshot Data" is offered only while the design has a merge file.
    if (PanelPrint->chkMailshot && PanelMerge->lblFileName) {
        const bool hasMergeFile = !PanelMerge->lblFileName->text().isEmpty();
        if (hasMergeFile && PanelPrint->chkMailshot->isHidden()) PanelPrint->chkMailshot->setChecked(true);
        PanelPrint->chkMailshot->setVisible(hasMergeFile);
    }

    // The serial-number settings and the merge panel's check boxes.
    if (project.Serial) {
        ApplySerialSettings(project.Serial->Settings);
        if (PanelMerge->chkFirstRow) SetCheckValue(PanelMerge->chkFirstRow, project.Serial->FirstRow, ChangeEvent::Raise);
        if (PanelMerge->chkQuote) SetCheckValue(PanelMerge->chkQuote, project.Serial->Quote, ChangeEvent::Silent);
        PanelMerge->MergeSource.removeQuotes = CheckValue(PanelMerge->chkQuote) == 1;
    }

    gLoadingProject = false;
    Document.MergeSource = CurrentMergeSourceDescription();

    // Hit labels: shown; a text's or field's label takes the size of its text.
    for (int i = 0; i <= ObjectUpper(); ++i) {
        BoardLabel* l = Board->lblHold(i);
        if (!l) continue;
        l->setVisibleFlag(true);
        const ObjectRecord& o = Objects[static_cast<size_t>(i)];
        if (o.Kind == KindText || o.Kind == KindDataField) {
            l->setAutoSize(true);
            l->setCaptionFont(TrimBlanks(o.FontName), o.FontSize, o.Flag1, o.Kind == KindText && o.Flag2);
            l->setCaption(TrimBlanks(o.Text));
            l->setAutoSize(false);
            l->setCaption(QString());
        } else {
            l->setWidth(static_cast<float>(o.Width));
            l->setHeight(static_cast<float>(o.Height));
        }
    }

    // Pictures whose file is gone: one message each, then removed.
    for (int i = 0; i <= ObjectUpper();) {
        const ObjectRecord& o = Objects[static_cast<size_t>(i)];
        if (!IsMissingPicture(o)) {
            ++i;
            continue;
        }
        MsgBox(QStringLiteral("The file ") + TrimBlanks(o.Text) +
                   QStringLiteral(" referenced in this project does not exist and will be removed"),
               vbOKOnly);
        // Removed without a snapshot: Undo must not bring back an object whose file is gone.
        SelectedIndex = static_cast<int16_t>(i);
        const int before = ObjectUpper();
        Editing->DeleteObject();
        if (ObjectUpper() == before) ++i;   // never loop on an object that stayed
    }
    SelectedIndex = -1;

    // The loaded label.
    held.release();
    Board->RenderLabel(0, 0, false);
    return true;
}
