// The main window's menu bar.
#include "app/frmMain.h"
#include "app/RecentFiles.h"
#include "platform/MenuItemArray.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <array>

namespace {

// One item of a menu: the member that holds it, its name, its caption and its shortcut. An
// item without a caption is a separator bar.
struct MenuItemRow {
    QAction* frmMain::*item;
    const char* name;
    const char* caption;
    QKeyCombination shortcut = QKeyCombination(Qt::Key_unknown);
    bool checkable = false;
};

constexpr QKeyCombination kNoKey(Qt::Key_unknown);

template <size_t N>
void AddItems(frmMain& f, QMenu* menu, const MenuItemRow (&rows)[N])
{
    for (const MenuItemRow& row : rows) {
        QAction* a = row.caption ? menu->addAction(QString::fromLatin1(row.caption)) : menu->addSeparator();
        if (row.shortcut.key() != Qt::Key_unknown) a->setShortcut(QKeySequence(row.shortcut));
        a->setCheckable(row.checkable);
        a->setObjectName(QString::fromLatin1(row.name));
        f.*row.item = a;
    }
}

QMenu* Named(QMenu* menu, const char* name)
{
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

// clang-format off
const MenuItemRow kFileRows[] = {
    {&frmMain::mnuFileNew,     "mnuFileNew",     "&New"},
    {&frmMain::mnuFileOpen,    "mnuFileOpen",    "&Open"},
    {&frmMain::mnuFileSave,    "mnuFileSave",    "&Save", Qt::CTRL | Qt::Key_S},
    {&frmMain::mnuFileSaveAs,  "mnuFileSaveAs",  "Save &As"},
    {&frmMain::mnuFileBar3,    "mnuFileBar3",    nullptr},
    {&frmMain::mnuFilePrint,   "mnuFilePrint",   "Print", Qt::CTRL | Qt::Key_P},
    {&frmMain::muFileBar1,     "muFileBar1",     nullptr},
    {&frmMain::mnuFileImport,  "mnuFileImport",  "Import Data", Qt::CTRL | Qt::Key_I},
    {&frmMain::mnuFileSerial,  "mnuFileSerial",  "Serial Number Setup"},
    {&frmMain::mnuFileDesign,  "mnuFileDesign",  "Design Label Layouts"},
    {&frmMain::mnuFileDefault, "mnuFileDefault", "Default Settings"},
    {&frmMain::mnuFileBar2,    "mnuFileBar2",    nullptr},   // the recent files go in above it
    {&frmMain::mnuFileExit,    "mnuFileExit",    "E&xit", Qt::CTRL | Qt::Key_Q},
};
const MenuItemRow kEditRows[] = {
    {&frmMain::mnuUndo,          "mnuUndo",          "Undo", Qt::ALT | Qt::Key_Backspace},
    {&frmMain::mnuEditBar1,      "mnuEditBar1",      nullptr},
    {&frmMain::mnuEditCut,       "mnuEditCut",       "Cut", Qt::CTRL | Qt::Key_X},
    {&frmMain::mnuEditCopy,      "mnuEditCopy",      "Copy", Qt::CTRL | Qt::Key_C},
    {&frmMain::mnuEditPaste,     "mnuEditPaste",     "Paste", Qt::CTRL | Qt::Key_V},
    {&frmMain::mnuEditBar2,      "mnuEditBar2",      nullptr},
    {&frmMain::mnuEditSelectAll, "mnuEditSelectAll", "Select All", Qt::CTRL | Qt::Key_A},
};
const MenuItemRow kArrangeRows[] = {
    {&frmMain::mnuAHoriz,     "mnuAHoriz",     "Horizontal Centre to Label"},
    {&frmMain::mnuArrangeBTF, "mnuArrangeBTF", "Bring to Front", Qt::CTRL | Qt::Key_F},
    {&frmMain::mnuArrangeSTB, "mnuArrangeSTB", "Send to Back", Qt::CTRL | Qt::Key_B},
};
const MenuItemRow kOptionRows[] = {
    {&frmMain::mnuFileRulers, "mnuFileRulers", "Show Rulers", kNoKey, true},
    {&frmMain::mnuOptXHair,   "mnuOptXHair",   "Show Cross Hairs", kNoKey, true},
};
const MenuItemRow kUnitRows[] = {
    {&frmMain::mnuUnitMM, "mnuUnitMM", "Millimeters", kNoKey, true},
    {&frmMain::mnuUnitIn, "mnuUnitIn", "Inches", kNoKey, true},
};
// F1 itself is a window-wide key (see the constructor), so the help item only shows it.
const MenuItemRow kHelpRows[] = {
    {&frmMain::mnuHelpHelp,    "mnuHelpHelp",    "&Help       F1"},
    {&frmMain::mnuHelpWebsite, "mnuHelpWebsite", "Tavolin Website"},
    {&frmMain::mnuHelpAbout,   "mnuHelpAbout",   "About ..."},
};
const char* const kAlignCaptions[6] = {"Left", "Centre", "Right", "Top", "Middle", "Bottom"};
const char* const kSameSizeCaptions[3] = {"Height", "Width", "Both"};
const char* const kMagneticZoneCaptions[7] = {"0.5 mm", "1.0 mm", "1.5 mm", "2.0 mm", "2.5 mm", "3.0 mm", "3.5 mm"};
// clang-format on

}  // namespace

void frmMain::CreateMenus()
{
    QMenuBar* bar = menuBar();

    mnuFile = Named(bar->addMenu(QStringLiteral("&File")), "mnuFile");
    AddItems(*this, mnuFile, kFileRows);
    RecentMenu->AddToMenu(mnuFile, mnuFileBar2);   // mnuFileBar4 and mnuFileOld(0..5), hidden

    mnuEdit = Named(bar->addMenu(QStringLiteral("&Edit")), "mnuEdit");
    AddItems(*this, mnuEdit, kEditRows);
    mnuEditPaste->setEnabled(false);   // enabled for good by the first Copy or Cut

    mnuArrange = Named(bar->addMenu(QStringLiteral("&Arrange")), "mnuArrange");
    mnuArrAlign = Named(mnuArrange->addMenu(QStringLiteral("Align")), "mnuArrAlign");
    AddItemArray(mnuArrAlign, mnuAAlign, "mnuAAlign", kAlignCaptions, false);
    mnuArrSize = Named(mnuArrange->addMenu(QStringLiteral("Make Same Size")), "mnuArrSize");
    AddItemArray(mnuArrSize, mnuASize, "mnuASize", kSameSizeCaptions, false);
    AddItems(*this, mnuArrange, kArrangeRows);

    mnuFileOptions = Named(bar->addMenu(QStringLiteral("&Options")), "mnuFileOptions");
    AddItems(*this, mnuFileOptions, kOptionRows);
    mnuUnits = Named(mnuFileOptions->addMenu(QStringLiteral("Units of Measure")), "mnuUnits");
    AddItems(*this, mnuUnits, kUnitRows);
    mnuMagRuleArea = Named(mnuFileOptions->addMenu(QStringLiteral("Magnetic Rule Zone")), "mnuMagRuleArea");
    AddItemArray(mnuMagRuleArea, mnuMagRule, "mnuMagRule", kMagneticZoneCaptions, true);

    mnuHelp = Named(bar->addMenu(QStringLiteral("&Help")), "mnuHelp");
    AddItems(*this, mnuHelp, kHelpRows);
    connect(mnuHelpHelp, &QAction::triggered, this, [this] { mnuHelpHelp_Click(); });
    connect(mnuHelpWebsite, &QAction::triggered, this, [this] { mnuHelpWebsite_Click(); });
    connect(mnuHelpAbout, &QAction::triggered, this, [this] { mnuHelpAbout_Click(); });
    connect(mnuFileDefault, &QAction::triggered, this, [this] { mnuFileDefault_Click(); });
}

void frmMain::ConnectOptionsMenu()
{
    if (!Board) return;
    if (mnuFileRulers) connect(mnuFileRulers, &QAction::triggered, this, [this] { Board->mnuFileRulers_Click(); });
    if (mnuOptXHair) connect(mnuOptXHair, &QAction::triggered, this, [this] { Board->mnuOptXHair_Click(); });
    for (int i = 0; i < static_cast<int>(mnuMagRule.size()); ++i)
        if (mnuMagRule[i]) connect(mnuMagRule[i], &QAction::triggered, this, [this, i] { Board->mnuMagRule_Click(i); });
    if (mnuUnitIn) connect(mnuUnitIn, &QAction::triggered, this, [this] { Board->mnuUnitIn_Click(); });
    if (mnuUnitMM) connect(mnuUnitMM, &QAction::triggered, this, [this] { Board->mnuUnitMM_Click(); });
}
