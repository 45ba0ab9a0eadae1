// Closing the main window: the save prompt, the other windows, and the settings file with
// the window's placement in twips.
#include "app/FileCommandsFixture.h"
#include "app/ProgramSettingsFile.h"
#include "model/ProgramSettings.h"

#include <QPointer>
#include <QWidget>

namespace {

std::optional<ProgramSettings> SettingsOnDisk()
{
    QFile f(ProgramSettingsPath());
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    ProgramSettings s;
    if (!UnpackProgramSettings(f.readAll(), s)) return std::nullopt;
    return s;
}

}  // namespace

class ShutdownTest : public FileCommandsTest {
protected:
    void SetUp() override
    {
        FileCommandsTest::SetUp();
        QFile::remove(ProgramSettingsPath());
        form->ApplyPlacementTwips(1500, 1200, 12000, 9000);
        placement = form->PlacementTwips();
    }
    void ExpectPlacementStored()
    {
        const auto s = SettingsOnDisk();
        ASSERT_TRUE(s.has_value());
        EXPECT_EQ(QFileInfo(ProgramSettingsPath()).size(), 1190);
        EXPECT_DOUBLE_EQ(s->WindowLeft, placement.left());
        EXPECT_DOUBLE_EQ(s->WindowTop, placement.top());
        EXPECT_DOUBLE_EQ(s->WindowWidth, placement.width());
        EXPECT_DOUBLE_EQ(s->WindowHeight, placement.height());
    }
    QRectF placement;
};

TEST_F(ShutdownTest, UnmodifiedDesignClosesWithoutAskingAndStoresThePlacementInTwips)
{
    EXPECT_NEAR(placement.left(), 1500, 15);
    EXPECT_NEAR(placement.width(), 12000, 15);
    const QString recent = PathIn(QStringLiteral("recent.pmp"));
    WriteProject(recent, {});
    form->AddRecentFile(recent);

    EXPECT_TRUE(form->close());
    EXPECT_TRUE(dialogs->shown.empty());
    EXPECT_FALSE(form->isVisible());
    ExpectPlacementStored();
    EXPECT_EQ(SettingsOnDisk()->RecentFile[0].trimmed(), recent);

    // The next start puts the window where it was.
    form.reset();
    form = std::make_unique<frmMain>();
    form->Form_Load();
    EXPECT_EQ(form->PlacementTwips(), placement);
}

TEST_F(ShutdownTest, CancelKeepsTheWindowOpenAndStillRewritesTheSettings)
{
    Design({Text(QStringLiteral("a"))});
    dialogs->msgBoxAnswers.push_back(vbCancel);
    EXPECT_FALSE(form->close());
    EXPECT_EQ(dialogs->messages(),
              QStringList{QStringLiteral("Do you want to save the changes you have made to this label?")});
    EXPECT_EQ(dialogs->shown[0].style & 7, vbYesNoCancel);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(gModified);
    ExpectPlacementStored();
}

TEST_F(ShutdownTest, YesWithTheSaveDialogCancelledStaysOpenButClosesTheOtherWindows)
{
    auto* other = new QWidget(nullptr, Qt::Window);
    other->setAttribute(Qt::WA_DeleteOnClose);
    other->show();
    QPointer<QWidget> watch(other);

    Design({Text(QStringLiteral("a"))});
    dialogs->msgBoxAnswers.push_back(vbYes);
    dialogs->fileAnswers.push_back(std::nullopt);
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(gModified);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watch.isNull() || !watch->isVisible());
    delete watch.data();
    ExpectPlacementStored();
}

TEST_F(ShutdownTest, ExitOfTheFileMenuTakesTheSameWay)
{
    Design({Text(QStringLiteral("a"))});
    const QString path = PathIn(QStringLiteral("exit.pmp"));
    dialogs->msgBoxAnswers.push_back(vbYes);
    dialogs->fileAnswers.push_back(path);
    form->mnuFileExit->trigger();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(ObjectsIn(path).size(), 1u);
    ExpectPlacementStored();
}
