#include "MainWindowFixture.h"

#include "app/HelpMenu.h"
#include "app/ProgramSettingsFile.h"
#include "model/LabelLayout.h"
#include "model/ProgramSettings.h"
#include "printing/layouts/LabelLayoutFile.h"
#include "app/frmAbout.h"
#include "app/frmSettings.h"
#include "app/modFont.h"
#include "platform/AppFolder.h"
#include "editing/BarcodePanel.h"

#include <QComboBox>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// Points the help's search at another program folder for the scope's life.
struct ProgramFolderScope {
    explicit ProgramFolderScope(const QString& folder) : saved(gProgramFolder) { gProgramFolder = folder; }
    ~ProgramFolderScope() { gProgramFolder = saved; }
    QString saved;
};

QString ShownFontFor(const QString& family, const QComboBox* list)
{
    return list->findText(family) >= 0 ? family : QFontInfo(QFont(family)).family();
}

// Picks an entry the way a user does: opens nothing, sets the list's text and leaves it.
void Choose(QComboBox* c, const QString& text)
{
    const int i = c->findText(text);
    ASSERT_GE(i, 0) << text.toStdString();
    c->setCurrentIndex(i);
}

}  // namespace

class SettingsDialogTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        gSettings = DefaultProgramSettings();
    }
};

TEST_F(SettingsDialogTest, ShowsTheSevenSettings)
{
    frmSettings d(form.get());
    d.Form_Load();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Default Settings"));
    EXPECT_EQ(d.cboXOff->count(), 11);
    EXPECT_EQ(d.cboXOff->itemText(0), QStringLiteral("-5"));
    EXPECT_EQ(d.cboXOff->itemText(10), QStringLiteral("5"));
    EXPECT_EQ(d.cboXOff->currentText(), QStringLiteral("0"));
    EXPECT_EQ(d.cboYOff->currentText(), QStringLiteral("0"));
    EXPECT_EQ(d.cboSize->count(), 26);
    EXPECT_EQ(d.cboSize->currentText(), QStringLiteral("11"));
    EXPECT_EQ(d.cboBCNumeric->count(), 14);
    EXPECT_EQ(d.cboBCNumeric->currentText(), QStringLiteral("Code 39"));
    EXPECT_EQ(d.cboBCAlpha->currentText(), QStringLiteral("Code 128-B"));
    EXPECT_EQ(d.cboBCSize->currentText(), QStringLiteral("6"));
    EXPECT_EQ(d.cboFont->currentText(), ShownFontFor(QStringLiteral("Arial"), d.cboFont));
    EXPECT_EQ(d.cmdSave->text(), QStringLiteral("&Save Defaults"));
    EXPECT_EQ(d.cmdCancel->text(), QStringLiteral("Can&cel"));
    EXPECT_FALSE(d.cmdSave->isDefault());
    EXPECT_FALSE(d.cmdCancel->isDefault());
    // The barcode lists and their size sit together in their group.
    for (QWidget* w : {static_cast<QWidget*>(d.cboBCNumeric), static_cast<QWidget*>(d.cboBCAlpha),
                       static_cast<QWidget*>(d.cboBCSize)})
        EXPECT_EQ(w->parentWidget(), d.picBC);
}

TEST_F(SettingsDialogTest, SaveCopiesTheChoicesIntoTheSettings)
{
    frmSettings d(form.get());
    d.Form_Load();
    d.show();
    Choose(d.cboXOff, QStringLiteral("-3"));
    Choose(d.cboYOff, QStringLiteral("5"));
    Choose(d.cboSize, QStringLiteral("16"));
    Choose(d.cboBCNumeric, QStringLiteral("EAN-13"));
    Choose(d.cboBCAlpha, QStringLiteral("Code 39 Extended"));
    Choose(d.cboBCSize, QStringLiteral("8"));
    const QString family = d.cboFont->itemText(d.cboFont->count() - 1);
    Choose(d.cboFont, family);
    QTest::mouseClick(d.cmdSave, Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(gSettings.PrintOffsetX, -3);
    EXPECT_EQ(gSettings.PrintOffsetY, 5);
    EXPECT_EQ(gSettings.DefFontSize, 16.0);
    EXPECT_EQ(gSettings.DefNumericBarcode, 2);
    EXPECT_EQ(gSettings.DefAlphaBarcode, 10);
    EXPECT_EQ(gSettings.DefBarcodeFontSize, 8.0);
    EXPECT_EQ(gSettings.DefFontName.size(), 50);
    EXPECT_EQ(gSettings.DefFontName.trimmed(), family.left(50));
}

TEST_F(SettingsDialogTest, ListsWithoutAChoiceKeepTheSettings)
{
    gSettings.DefFontSize = 15;          // not in the list
    gSettings.DefAlphaBarcode = 20;      // off the list
    gSettings.PrintOffsetX = 9;          // off the list
    frmSettings d(form.get());
    d.Form_Load();
    EXPECT_EQ(d.cboSize->currentIndex(), -1);
    EXPECT_EQ(d.cboBCAlpha->currentIndex(), -1);
    EXPECT_EQ(d.cboXOff->currentIndex(), -1);
    d.cboBCSize->setEditText(QStringLiteral("0"));   // a size must be above 0
    d.cboSize->setEditText(QStringLiteral("1e308"));   // and at most the largest font size
    d.cmdSave_Click();
    EXPECT_EQ(gSettings.DefFontSize, 15.0);
    EXPECT_EQ(gSettings.DefAlphaBarcode, 20);
    EXPECT_EQ(gSettings.PrintOffsetX, 9);
    EXPECT_EQ(gSettings.DefBarcodeFontSize, 6.0);
    EXPECT_EQ(gSettings.DefNumericBarcode, 9);

    // A typed offset that names an entry counts as that entry.
    frmSettings e(form.get());
    e.Form_Load();
    e.cboYOff->setEditText(QStringLiteral("-2"));
    e.cmdSave_Click();
    EXPECT_EQ(gSettings.PrintOffsetY, -2);
}

TEST_F(SettingsDialogTest, CancelAndTheCloseBoxChangeNothing)
{
    const ProgramSettings before = gSettings;
    auto same = [&] {
        EXPECT_EQ(gSettings.PrintOffsetX, before.PrintOffsetX);
        EXPECT_EQ(gSettings.DefFontSize, before.DefFontSize);
        EXPECT_EQ(gSettings.DefAlphaBarcode, before.DefAlphaBarcode);
        EXPECT_EQ(gSettings.DefFontName, before.DefFontName);
    };
    {
        frmSettings d(form.get());
        d.Form_Load();
        d.show();
        Choose(d.cboXOff, QStringLiteral("4"));
        Choose(d.cboSize, QStringLiteral("20"));
        Choose(d.cboBCAlpha, QStringLiteral("UPC-A"));
        QTest::mouseClick(d.cmdCancel, Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
        same();
    }
    {
        frmSettings d(form.get());
        d.Form_Load();
        d.show();
        Choose(d.cboXOff, QStringLiteral("4"));
        d.close();
        EXPECT_FALSE(d.isVisible());
        same();
    }
}

TEST_F(SettingsDialogTest, FileMenuShowsTheDialogModally)
{
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<frmSettings*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        seen = true;
        EXPECT_EQ(d->parentWidget(), form.get());
        d->cmdCancel->click();
    });
    form->mnuFileDefault->trigger();
    EXPECT_TRUE(seen);
}

// ---- About box and Help menu ------------------------------------------------------------------

TEST_F(MainWindowTest, AboutBoxShowsTitleAndVersionAndClosesOnEnterAndEsc)
{
    EXPECT_EQ(VersionText(3, 1, 12), QStringLiteral("Version 3.1.12"));
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        frmAbout about(form.get());
        about.Form_Load();
        EXPECT_EQ(about.windowTitle(), QStringLiteral("About Pelmora"));
        EXPECT_EQ(about.lblTitle->text(), QStringLiteral("Pelmora"));
        EXPECT_EQ(about.lblVersion->text(), VersionText(PELMORA_VERSION_MAJOR, PELMORA_VERSION_MINOR, PELMORA_VERSION_PATCH));
        EXPECT_TRUE(about.lblVersion->text().startsWith(QStringLiteral("Version ")));
        EXPECT_EQ(about.lblNotice->text().count(QLatin1Char('\n')), 4);   // five lines
        EXPECT_FALSE(about.lblDisclaimer->text().isEmpty());
        EXPECT_EQ(about.cmdOK->text(), QStringLiteral("OK"));
        about.show();
        about.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&about));
        QTest::keyClick(&about, key);
        EXPECT_FALSE(about.isVisible()) << key;
    }
}

TEST_F(MainWindowTest, HelpMenuItemsAndTheMissingHelpFile)
{
    EXPECT_EQ(form->mnuHelp->title(), QStringLiteral("&Help"));
    EXPECT_EQ(form->mnuHelpHelp->text(), QStringLiteral("&Help       F1"));
    EXPECT_EQ(form->mnuHelpWebsite->text(), QStringLiteral("Tavolin Website"));
    EXPECT_EQ(form->mnuHelpAbout->text(), QStringLiteral("About ..."));
    {
        // A program folder with no help beside it and none installed: nothing happens.
        QTemporaryDir nowhere;
        const ProgramFolderScope program(nowhere.filePath(QStringLiteral("bin")));
        EXPECT_EQ(HelpFilePath(), nowhere.filePath(QStringLiteral("bin/help/pelmora.html")));
        EXPECT_FALSE(OpenHelpFile());
    }

    // About ... shows the box modally; a second activation afterwards paints nothing.
    ShowAndActivate();
    const int passes = gRenderLabelPasses;
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* about = qobject_cast<frmAbout*>(QApplication::activeModalWidget());
        ASSERT_NE(about, nullptr);
        seen = true;
        EXPECT_EQ(about->windowTitle(), QStringLiteral("About Pelmora"));
        about->cmdOK->click();
    });
    form->mnuHelpAbout->trigger();
    EXPECT_TRUE(seen);
    QApplication::processEvents();
    EXPECT_EQ(gRenderLabelPasses, passes);
}

TEST(FontList, SettingsFontIsFoundExactlyOrThroughItsSubstitute)
{
    QComboBox list;
    list.addItems({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"), QStringLiteral("Liberation Serif")});
    EXPECT_EQ(FontEntryFor(&list, QStringLiteral("Liberation Serif   ")), 2);   // trailing blanks
    const QString substitute = QFontInfo(QFont(QStringLiteral("Arial"))).family();
    EXPECT_EQ(FontEntryFor(&list, QStringLiteral("Arial")), list.findText(substitute));
    EXPECT_EQ(FontEntryFor(&list, QString()), -1);
}

TEST_F(SettingsDialogTest, TypedFontNameIsStoredWithTheFamilysLetterCase)
{
    frmSettings d(form.get());
    d.Form_Load();
    if (d.cboFont->findText(QStringLiteral("Liberation Sans")) < 0) GTEST_SKIP() << "Liberation Sans not installed";
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    d.cboFont->setFocus();
    d.cboFont->lineEdit()->clear();
    QTest::keyClicks(d.cboFont, QStringLiteral("liberation s"));
    EXPECT_TRUE(d.TypedSinceFocus);
    EXPECT_TRUE(d.cboFont->currentText().startsWith(QStringLiteral("liberation s")));
    d.cboSize->setFocus();   // leaving the list chooses the entry
    QApplication::processEvents();
    EXPECT_EQ(d.cboFont->currentText(), QStringLiteral("Liberation Sans"));
    d.cmdSave_Click();
    EXPECT_EQ(gSettings.DefFontName.trimmed(), QStringLiteral("Liberation Sans"));
}

namespace {
// Catches what the program hands to the desktop, instead of starting a viewer.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

// Installs the built program into `prefix`, as `cmake --install` does for a package.
bool InstallInto(const QString& prefix, QString* log)
{
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(PELMORA_CMAKE_COMMAND),
                  {QStringLiteral("--install"), QStringLiteral(PELMORA_BUILD_DIR), QStringLiteral("--prefix"), prefix});
    const bool done = install.waitForFinished(120000);
    *log = QString::fromLocal8Bit(install.readAll());
    return done && install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0;
}
}  // namespace

TEST_F(MainWindowTest, HelpItemAndF1OpenTheHelpPageOfTheBuildAndOfAnInstall)
{
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    QTemporaryDir prefix;
    QString log;
    ASSERT_TRUE(InstallInto(prefix.path(), &log)) << log.toStdString();

    struct Case {
        const char* name;
        QString programFolder;
        QString page;   // where the page must be
    };
    const Case cases[] = {
        {"build", QStringLiteral(PELMORA_PROGRAM_DIR), QStringLiteral(PELMORA_PROGRAM_DIR "/help/pelmora.html")},
        {"install", prefix.filePath(QStringLiteral("bin")), prefix.filePath(QStringLiteral("share/pelmora/help/pelmora.html"))},
    };
    ShowAndActivate();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramFolderScope program(c.programFolder);
        catcher.opened.clear();
        form->mnuHelpHelp->trigger();
        EXPECT_TRUE(catcher.opened.isEmpty());   // queued, as a key press is
        QApplication::processEvents();
        ASSERT_EQ(catcher.opened.size(), 1);
        const QString opened = catcher.opened[0].toLocalFile();
        EXPECT_EQ(opened, QFileInfo(c.page).absoluteFilePath());
        QFile page(opened);
        ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << opened.toStdString();
        const QByteArray html = page.readAll();
        EXPECT_TRUE(html.startsWith("<!DOCTYPE html>"));
        EXPECT_TRUE(html.contains("<title>Pelmora Help</title>"));

        form->PanelBarcode->txtBCodeData->setFocus();
        QTest::keyClick(form->PanelBarcode->txtBCodeData, Qt::Key_F1);
        ASSERT_EQ(catcher.opened.size(), 2);
        EXPECT_EQ(catcher.opened[1], catcher.opened[0]);
    }

    catcher.opened.clear();
    form->mnuHelpWebsite->trigger();
    ASSERT_EQ(catcher.opened.size(), 1);
    EXPECT_EQ(catcher.opened[0].toString(), QString::fromLatin1(kMakerWebPage));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

#include "DialogsTest.moc"
