#include "app/RecentFiles.h"
#include "model/ProgramSettings.h"
#include "platform/AnsiText.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {
struct RecentCase {
    const char* name;
    std::optional<std::vector<QString>> stored;   // settings fields read at start-up, if any
    std::vector<QString> adds;                    // AddRecentFile calls, in order
    std::vector<QString> list;                    // expected slots 0..RecentUpper
    std::vector<QString> menu;                    // expected caption of entries 0..5, "" hidden
    std::vector<QString> settings;                // expected fields 1..6, trimmed
};

// Names are files in the test folder; names starting with "gone" are never created.
QString resolve(const QTemporaryDir& dir, const QString& name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char(' ')) || name.startsWith(QLatin1Char('/'))) return name;
    return dir.filePath(name);
}

std::vector<QString> resolveAll(const QTemporaryDir& dir, const std::vector<QString>& names)
{
    std::vector<QString> out;
    for (const QString& n : names) out.push_back(resolve(dir, n));
    return out;
}
} // namespace

TEST(RecentFileList, CasesOfThePathList)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* f : {"a.pmp", "b.pmp", "c.pmp", "d.pmp", "e.pmp", "f.pmp", "g.pmp", "Label.pmp", "label.pmp",
                          "x&y.pmp"}) {
        QFile file(dir.filePath(QString::fromLatin1(f)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString longName = QString(160, QLatin1Char('n')) + QStringLiteral(".pmp");   // path > 150 characters
    const QString longPath = QStringLiteral("/") + longName;

    const std::vector<RecentCase> cases = {
        {"a new path into the empty list", std::nullopt, {"a.pmp"}, {"a.pmp"}, {"a.pmp", "", "", "", "", ""},
         {"a.pmp", "", "", "", "", ""}},
        {"the same path again changes nothing", std::nullopt, {"a.pmp", "b.pmp", "b.pmp"}, {"b.pmp", "a.pmp"},
         {"b.pmp", "a.pmp", "", "", "", ""}, {"b.pmp", "a.pmp", "", "", "", ""}},
        {"the third of three moves to the top", std::nullopt, {"a.pmp", "b.pmp", "c.pmp", "a.pmp"},
         {"a.pmp", "c.pmp", "b.pmp"}, {"a.pmp", "c.pmp", "b.pmp", "", "", ""}, {"a.pmp", "c.pmp", "b.pmp", "", "", ""}},
        {"a seventh path drops the oldest", std::nullopt,
         {"a.pmp", "b.pmp", "c.pmp", "d.pmp", "e.pmp", "f.pmp", "g.pmp"},
         {"g.pmp", "f.pmp", "e.pmp", "d.pmp", "c.pmp", "b.pmp"},
         {"g.pmp", "f.pmp", "e.pmp", "d.pmp", "c.pmp", "b.pmp"},
         {"g.pmp", "f.pmp", "e.pmp", "d.pmp", "c.pmp", "b.pmp"}},
        {"paths differing only in case are two files", std::nullopt, {"label.pmp", "Label.pmp"},
         {"Label.pmp", "label.pmp"}, {"Label.pmp", "label.pmp", "", "", "", ""},
         {"Label.pmp", "label.pmp", "", "", "", ""}},
        {"a blank slot is compacted and blanks trimmed", std::vector<QString>{"a.pmp", "", "c.pmp", "", "", ""}, {},
         {"a.pmp", "c.pmp"}, {"a.pmp", "c.pmp", "", "", "", ""}, {"a.pmp", "c.pmp", "", "", "", ""}},
        {"an entry whose file is missing is hidden but kept", std::vector<QString>{"gone.pmp", "b.pmp", "", "", "", ""},
         {}, {"gone.pmp", "b.pmp"}, {"", "b.pmp", "", "", "", ""}, {"gone.pmp", "b.pmp", "", "", "", ""}},
        {"a missing file at the top after an add", std::vector<QString>{"a.pmp", "", "", "", "", ""}, {"gone2.pmp"},
         {"gone2.pmp", "a.pmp"}, {"", "a.pmp", "", "", "", ""}, {"gone2.pmp", "a.pmp", "", "", "", ""}},
        {"an over-long path is listed but not stored cut", std::nullopt, {"a.pmp", longPath}, {longPath, "a.pmp"},
         {"", "a.pmp", "", "", "", ""}, {"", "a.pmp", "", "", "", ""}},
        {"an ampersand shows as typed", std::nullopt, {"x&y.pmp"}, {"x&y.pmp"}, {"x&&y.pmp", "", "", "", "", ""},
         {"x&y.pmp", "", "", "", "", ""}},
        {"blank paths add nothing", std::nullopt, {"", "   "}, {}, {"", "", "", "", "", ""}, {"", "", "", "", "", ""}},
    };

    for (const RecentCase& c : cases) {
        SCOPED_TRACE(c.name);
        gSettings = DefaultProgramSettings();
        RecentFilesMenu recent;
        if (c.stored) {
            for (size_t k = 0; k < 6; ++k) {
                const QString p = resolve(dir, (*c.stored)[k]);
                gSettings.RecentFile[k] = (p.isEmpty() ? p : QStringLiteral("  ") + p).leftJustified(150, QLatin1Char(' '));
            }
            recent.LoadRecentFiles();
        }
        for (const QString& a : c.adds) recent.AddRecentFile(resolve(dir, a));

        const std::vector<QString> list = resolveAll(dir, c.list);
        ASSERT_EQ(recent.RecentUpper, static_cast<int>(list.size()) - 1);
        for (size_t k = 0; k < list.size(); ++k) EXPECT_EQ(recent.RecentFiles[k], list[k]) << "slot " << k;

        bool anyShown = false;
        for (size_t k = 0; k < 6; ++k) {
            const QAction* entry = recent.mnuFileOld[k];
            const QString expected = c.menu[k].isEmpty() ? QString() : resolve(dir, c.menu[k]);
            EXPECT_EQ(entry->isVisible(), !expected.isEmpty()) << "entry " << k;
            EXPECT_EQ(entry->text(), expected) << "entry " << k;
            if (!expected.isEmpty()) {
                anyShown = true;
                EXPECT_EQ(recent.EntryPath(static_cast<int>(k)), list[k]) << "entry " << k;
            } else {
                EXPECT_TRUE(recent.EntryPath(static_cast<int>(k)).isEmpty()) << "entry " << k;
            }
        }
        EXPECT_EQ(recent.mnuFileBar4->isVisible(), anyShown);

        for (size_t k = 0; k < 6; ++k) {
            EXPECT_EQ(gSettings.RecentFile[k].size(), 150);
            EXPECT_EQ(TrimBlanks(gSettings.RecentFile[k]), resolve(dir, c.settings[k])) << "field " << k + 1;
        }
    }
}

TEST(RecentFileList, EntriesAreRebuiltWhenTheListChanges)
{
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a.pmp"));
    const QString b = dir.filePath(QStringLiteral("b.pmp"));
    for (const QString& p : {a, b}) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    gSettings = DefaultProgramSettings();
    RecentFilesMenu recent;
    recent.AddRecentFile(a);
    recent.AddRecentFile(b);
    EXPECT_EQ(recent.mnuFileOld[0]->text(), b);
    EXPECT_EQ(recent.mnuFileOld[1]->text(), a);

    // b's file goes away: its entry is hidden at the next change, not left with b's name.
    ASSERT_TRUE(QFile::remove(b));
    recent.AddRecentFile(a);
    EXPECT_EQ(recent.RecentFiles[0], a);
    EXPECT_EQ(recent.RecentFiles[1], b);
    EXPECT_EQ(recent.mnuFileOld[0]->text(), a);
    EXPECT_FALSE(recent.mnuFileOld[1]->isVisible());
    EXPECT_TRUE(recent.mnuFileOld[1]->text().isEmpty());

    // A file saved again under the name at the top shows again.
    recent.AddRecentFile(b);
    EXPECT_FALSE(recent.mnuFileOld[0]->isVisible());
    {
        QFile f(b);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    recent.AddRecentFile(b);
    EXPECT_EQ(recent.RecentFiles[0], b);
    EXPECT_EQ(recent.RecentFiles[1], a);
    EXPECT_EQ(recent.RecentUpper, 1);
    EXPECT_TRUE(recent.mnuFileOld[0]->isVisible());
    EXPECT_EQ(recent.mnuFileOld[0]->text(), b);

    // In a menu, the entries follow the separator and a click reports its index.
    QMenu menu;
    QAction* exit = menu.addAction(QStringLiteral("E&xit"));
    recent.AddToMenu(&menu, exit);
    ASSERT_EQ(menu.actions().size(), 8);
    EXPECT_EQ(menu.actions().at(0), recent.mnuFileBar4);
    EXPECT_EQ(menu.actions().at(1), recent.mnuFileOld[0]);
    EXPECT_EQ(menu.actions().at(7), exit);
    QSignalSpy spy(&recent, &RecentFilesMenu::mnuFileOld_Click);
    recent.mnuFileOld[0]->trigger();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 0);
}

TEST(RecentFileList, PathsOutsideTheStoredCodePageAreNotStored)
{
    gSettings = DefaultProgramSettings();
    RecentFilesMenu recent;
    const QString path = QStringLiteral("/tmp/\u6807\u7b7e.pmp");
    recent.AddRecentFile(path);
    EXPECT_EQ(recent.RecentFiles[0], path);
    EXPECT_TRUE(TrimBlanks(gSettings.RecentFile[0]).isEmpty());
}
