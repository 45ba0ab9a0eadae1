#include "app/RecentFiles.h"

#include "model/ProgramSettings.h"
#include "platform/AnsiText.h"
#include "platform/AtomicFile.h"

#include <QAction>
#include <QMenu>

namespace {
bool NamesExistingFile(const QString& path)
{
    if (path.isEmpty() || path.contains(QChar(0))) return false;
    return IsRegularFile(path);
}

// A path fits its settings field when it is no longer than the field and every character
// has a byte in the stored code page; anything else would come back as another path.
bool FitsSettingsField(const QString& path)
{
    if (path.size() > kRecentFileFieldLength) return false;
    for (QChar c : path)
        if (!IsAnsiRepresentable(c)) return false;
    return true;
}

// Captions treat '&' as a mnemonic marker; show it as typed.
QString MenuCaption(const QString& path)
{
    QString caption = path;
    caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return caption;
}
} // namespace

RecentFilesMenu::RecentFilesMenu(QObject* parent) : QObject(parent)
{
    mnuFileBar4 = new QAction(this);
    mnuFileBar4->setObjectName(QStringLiteral("mnuFileBar4"));
    mnuFileBar4->setSeparator(true);
    mnuFileBar4->setVisible(false);
    for (int i = 0; i < kRecentFileEntries; ++i) {
        QAction* a = new QAction(this);
        a->setObjectName(QStringLiteral("mnuFileOld%1").arg(i));
        a->setVisible(false);
        connect(a, &QAction::triggered, this, [this, i] { emit mnuFileOld_Click(i); });
        mnuFileOld[static_cast<size_t>(i)] = a;
    }
}

void RecentFilesMenu::AddToMenu(QMenu* menu, QAction* before)
{
    if (!menu) return;
    menu->insertAction(before, mnuFileBar4);
    for (QAction* a : mnuFileOld) menu->insertAction(before, a);
}

void RecentFilesMenu::LoadRecentFiles()
{
    int counter = 0;
    for (const QString& field : gSettings.RecentFile) {
        const QString path = TrimBlanks(field);
        if (path.isEmpty()) continue;
        RecentFiles[static_cast<size_t>(counter)] = path;
        ++counter;
    }
    for (int i = counter; i < kRecentFileSlots; ++i) RecentFiles[static_cast<size_t>(i)].clear();
    RecentUpper = static_cast<int16_t>(counter - 1);
    AddRecentFile(QString());
}

void RecentFilesMenu::AddRecentFile(const QString& Path)
{
    if (!TrimBlanks(Path).isEmpty()) {
        if (RecentUpper < 0) {
            RecentUpper = 0;
            RecentFiles[0] = Path;
        } else {
            int found = -1;
            for (int i = 0; i <= RecentUpper; ++i) {
                if (RecentFiles[static_cast<size_t>(i)] == Path) {
                    found = i;
                    break;
                }
            }
            // Already at the top: the list stays as it is (the entries are still rebuilt,
            // so a file saved again under that name shows once more).
            if (found != 0) {
                int last = found;   // the slots 0..last-1 move down by one
                if (found < 0) {
                    if (RecentUpper < kRecentFileSlots - 1) ++RecentUpper;
                    last = RecentUpper;
                }
                for (int i = last; i > 0; --i) RecentFiles[static_cast<size_t>(i)] = RecentFiles[static_cast<size_t>(i - 1)];
                RecentFiles[0] = Path;
            }
        }
    }
    if (RecentUpper > kRecentFileEntries - 1) {
        RecentUpper = kRecentFileEntries - 1;   // the oldest entry leaves the list
        RecentFiles[kRecentFileSlots - 1].clear();
    }
    RebuildMenu();
    MirrorIntoSettings();
}

void RecentFilesMenu::RebuildMenu()
{
    // Every entry is set afresh: entry i shows slot i when that slot names an existing
    // file, and is hidden otherwise, so no entry keeps a stale caption.
    bool anyShown = false;
    for (int i = 0; i < kRecentFileEntries; ++i) {
        QAction* a = mnuFileOld[static_cast<size_t>(i)];
        const QString path = i <= RecentUpper ? TrimBlanks(RecentFiles[static_cast<size_t>(i)]) : QString();
        if (NamesExistingFile(path)) {
            a->setText(MenuCaption(path));
            a->setData(path);
            a->setVisible(true);
            anyShown = true;
        } else {
            a->setText(QString());
            a->setData(QVariant());
            a->setVisible(false);
        }
    }
    mnuFileBar4->setVisible(anyShown);
}

void RecentFilesMenu::MirrorIntoSettings()
{
    for (int i = 0; i < kRecentFileEntries; ++i) {
        const QString& path = i <= RecentUpper ? RecentFiles[static_cast<size_t>(i)] : QString();
        // A path the field cannot hold whole is left out rather than stored cut.
        const QString stored = FitsSettingsField(path) ? path : QString();
        gSettings.RecentFile[static_cast<size_t>(i)] = stored.leftJustified(kRecentFileFieldLength, QLatin1Char(' '));
    }
}

QString RecentFilesMenu::EntryPath(int index) const
{
    if (index < 0 || index >= kRecentFileEntries) return QString();
    const QAction* a = mnuFileOld[static_cast<size_t>(index)];
    return a->isVisible() ? a->data().toString() : QString();
}
