#pragma once
// The recent-file list of the main window: the six project files used last, most recent
// first, shown as the recent-file entries of the File menu and mirrored into the six
// recent-file fields of gSettings.
//
// Paths are kept, compared and shown exactly as they were added: file names on this
// system are case-sensitive, so two paths that differ only in letter case are two files.
#include <QObject>
#include <QString>
#include <array>
#include <cstdint>

class QAction;
class QMenu;

inline constexpr int kRecentFileSlots = 7;     // slot 6 only takes the entry that falls off
inline constexpr int kRecentFileEntries = 6;

class RecentFilesMenu : public QObject {
    Q_OBJECT
public:
    // Creates the separator and the six entries, hidden and without caption.
    explicit RecentFilesMenu(QObject* parent = nullptr);

    // Adds the separator and the six entries to a menu, before `before` (at the end when
    // null). The menu does not take ownership.
    void AddToMenu(QMenu* menu, QAction* before = nullptr);

    // Fills the list from gSettings' recent-file fields (blank fields skipped, so the list is
    // compacted; each path trimmed of blanks), then rebuilds the entries and the settings copies.
    void LoadRecentFiles();
    // Puts a path at the top of the list (an empty path adds nothing), then rebuilds every
    // menu entry and the settings copies.
    void AddRecentFile(const QString& Path);

    // The path that entry `index` opens: the one its caption shows. Empty for an entry that
    // is hidden or out of range.
    QString EntryPath(int index) const;

    std::array<QString, kRecentFileSlots> RecentFiles;   // slots 0..RecentUpper
    int16_t RecentUpper = -1;                              // -1: the list is empty

    QAction* mnuFileBar4 = nullptr;                        // separator before the entries
    std::array<QAction*, kRecentFileEntries> mnuFileOld{};

signals:
    // A recent-file entry was chosen (Index 0 to 5).
    void mnuFileOld_Click(int Index);

private:
    void RebuildMenu();
    void MirrorIntoSettings();
};
