// The main window's menu bar and the object popup menus.
#include "app/frmMain.h"

#include "barcode/BarcodeType.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include <utility>

namespace {

QAction* Item(QMenu* menu, const QString& caption, const QKeySequence& shortcut = {})
{
    QAction* a = menu->addAction(caption);
    if (!shortcut.isEmpty()) a->setShortcut(shortcut);
    return a;
}

QAction* CheckItem(QMenu* menu, const QString& caption)
{
    QAction* a = menu->addAction(caption);
    a->setCheckable(true);
    return a;
}

}  // namespace

void frmMain::CreateMenus()
{
    QMenuBar* bar = menuBar();

    // File
    mnuFile = bar->addMenu(QStringLiteral("&File"));
    mnuFileNew = Item(mnuFile, QStringLiteral("&New"));
    mnuFileOpen = Item(mnuFile, QStringLiteral("&Open"));
    mnuFileSave = Item(mnuFile, QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuFileSaveAs = Item(mnuFile, QStringLiteral("Save &As"));
    mnuFileBar3 = mnuFile->addSeparator();
    mnuFilePrint = Item(mnuFile, QStringLiteral("Print"), QKeySequence(Qt::CTRL | Qt::Key_P));
    muFileBar1 = mnuFile->addSeparator();
    mnuFileImport = Item(mnuFile, QStringLiteral("Import Data"), QKeySequence(Qt::CTRL | Qt::Key_I));
    mnuFileSerial = Item(mnuFile, QStringLiteral("Serial Number Setup"));
    mnuFileDesign = Item(mnuFile, QStringLiteral("Design Label Layouts"));
    mnuFileDefault = Item(mnuFile, QStringLiteral("Default Settings"));
    mnuFileBar2 = new QAction(mnuFile);
    mnuFileBar2->setSeparator(true);
    mnuFileExit = new QAction(QStringLiteral("E&xit"), mnuFile);
    mnuFileExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    mnuFile->addAction(mnuFileBar2);
    mnuFile->addAction(mnuFileExit);
    RecentMenu->AddToMenu(mnuFile, mnuFileBar2);   // mnuFileBar4 and mnuFileOld(0..5), hidden

    // Edit
    mnuEdit = bar->addMenu(QStringLiteral("&Edit"));
    mnuUndo = Item(mnuEdit, QStringLiteral("Undo"), QKeySequence(Qt::ALT | Qt::Key_Backspace));
    mnuEditBar1 = mnuEdit->addSeparator();
    mnuEditCut = Item(mnuEdit, QStringLiteral("Cut"), QKeySequence(Qt::CTRL | Qt::Key_X));
    mnuEditCopy = Item(mnuEdit, QStringLiteral("Copy"), QKeySequence(Qt::CTRL | Qt::Key_C));
    mnuEditPaste = Item(mnuEdit, QStringLiteral("Paste"), QKeySequence(Qt::CTRL | Qt::Key_V));
    mnuEditPaste->setEnabled(false);   // enabled for good by the first Copy or Cut
    mnuEditBar2 = mnuEdit->addSeparator();
    mnuEditSelectAll = Item(mnuEdit, QStringLiteral("Select All"), QKeySequence(Qt::CTRL | Qt::Key_A));

    // Arrange
    mnuArrange = bar->addMenu(QStringLiteral("&Arrange"));
    mnuArrAlign = mnuArrange->addMenu(QStringLiteral("Align"));
    const char* const align[6] = {"Left", "Centre", "Right", "Top", "Middle", "Bottom"};
    for (int i = 0; i < 6; ++i) mnuAAlign[i] = Item(mnuArrAlign, QString::fromLatin1(align[i]));
    mnuArrSize = mnuArrange->addMenu(QStringLiteral("Make Same Size"));
    const char* const size[3] = {"Height", "Width", "Both"};
    for (int i = 0; i < 3; ++i) mnuASize[i] = Item(mnuArrSize, QString::fromLatin1(size[i]));
    mnuAHoriz = Item(mnuArrange, QStringLiteral("Horizontal Centre to Label"));
    mnuArrangeBTF = Item(mnuArrange, QStringLiteral("Bring to Front"), QKeySequence(Qt::CTRL | Qt::Key_F));
    mnuArrangeSTB = Item(mnuArrange, QStringLiteral("Send to Back"), QKeySequence(Qt::CTRL | Qt::Key_B));

    // Options
    mnuFileOptions = bar->addMenu(QStringLiteral("&Options"));
    mnuFileRulers = CheckItem(mnuFileOptions, QStringLiteral("Show Rulers"));
    mnuOptXHair = CheckItem(mnuFileOptions, QStringLiteral("Show Cross Hairs"));
    mnuUnits = mnuFileOptions->addMenu(QStringLiteral("Units of Measure"));
    mnuUnitMM = CheckItem(mnuUnits, QStringLiteral("Millimeters"));
    mnuUnitIn = CheckItem(mnuUnits, QStringLiteral("Inches"));
    mnuMagRuleArea = mnuFileOptions->addMenu(QStringLiteral("Magnetic Rule Zone"));
    for (int i = 0; i < 7; ++i)
        mnuMagRule[i] = CheckItem(mnuMagRuleArea, QStringLiteral("%1.%2 mm").arg((i + 1) / 2).arg((i + 1) % 2 ? 5 : 0));

    // Help: F1 itself is a window-wide key (see the constructor), so the item only shows it.
    mnuHelp = bar->addMenu(QStringLiteral("&Help"));
    mnuHelpHelp = Item(mnuHelp, QStringLiteral("&Help       F1"));
    mnuHelpWebsite = Item(mnuHelp, QStringLiteral("Tavolin Website"));
    mnuHelpAbout = Item(mnuHelp, QStringLiteral("About ..."));
    connect(mnuHelpHelp, &QAction::triggered, this, [this] { mnuHelpHelp_Click(); });
    connect(mnuHelpWebsite, &QAction::triggered, this, [this] { mnuHelpWebsite_Click(); });
    connect(mnuHelpAbout, &QAction::triggered, this, [this] { mnuHelpAbout_Click(); });
    connect(mnuFileDefault, &QAction::triggered, this, [this] { mnuFileDefault_Click(); });

    // The object popup menus: opened by a right press on an object, never on the menu bar.
    mnuFields = new QMenu(this);
    const char* const formats[3] = {"Standard", "Currency", "1,000.00"};
    for (int i = 0; i < 3; ++i) mnuField[i] = CheckItem(mnuFields, QString::fromLatin1(formats[i]));
    mnuFieldBC = mnuFields->addMenu(QStringLiteral("Barcode"));
    // One entry per barcode type that draws, in type order: entry i stands for the format 100 + i
    // (FieldBarcodeListIndex finds the entry of a format, if it has one).
    const QStringList symbologies = BarcodeTypeCaptions();
    for (size_t i = 0; i < mnuFBC.size(); ++i) mnuFBC[i] = CheckItem(mnuFieldBC, symbologies.value(int(i)));
    mnuBCSettings = mnuFields->addMenu(QStringLiteral("Barcode Settings"));
    mnuBCSetWid = Item(mnuBCSettings, QStringLiteral("Barcode Width"));
    mnuBCSetHgt = Item(mnuBCSettings, QStringLiteral("Barcode Height"));
    mnuBCSetChars = CheckItem(mnuBCSettings, QStringLiteral("Print Characters on Barcode"));

    mnuDrawing = new QMenu(this);
    mnuDChange = mnuDrawing->addMenu(QStringLiteral("Change Shape to"));
    const char* const shapes[3] = {"Ellipse", "Rectangle", "Rounded Rectangle"};
    for (int i = 0; i < 3; ++i) mnuDrawChange[i] = Item(mnuDChange, QString::fromLatin1(shapes[i]));
    mnuAspect = mnuDrawing->addMenu(QStringLiteral("Aspect"));
    mnuShpAspect[0] = Item(mnuAspect, QStringLiteral("Make Width = Height"));
    mnuShpAspect[1] = Item(mnuAspect, QStringLiteral("Make Height = Width"));

    mnuGraphic = new QMenu(this);
    mnuGraphicRestore = mnuGraphic->addMenu(QStringLiteral("Restore Aspect Ratio"));
    mnuGraphicWidth = Item(mnuGraphicRestore, QStringLiteral("Adjust Width"));
    mnuGraphicHeight = Item(mnuGraphicRestore, QStringLiteral("Adjust Height"));

    mnuText = new QMenu(this);

    // Every menu and item carries its name; the items of an array also their index.
    const std::pair<QObject*, const char*> named[] = {
        {mnuFile, "mnuFile"},
        {mnuFileNew, "mnuFileNew"},
        {mnuFileOpen, "mnuFileOpen"},
        {mnuFileSave, "mnuFileSave"},
        {mnuFileSaveAs, "mnuFileSaveAs"},
        {mnuFileBar3, "mnuFileBar3"},
        {mnuFilePrint, "mnuFilePrint"},
        {muFileBar1, "muFileBar1"},
        {mnuFileImport, "mnuFileImport"},
        {mnuFileSerial, "mnuFileSerial"},
        {mnuFileDesign, "mnuFileDesign"},
        {mnuFileDefault, "mnuFileDefault"},
        {mnuFileBar2, "mnuFileBar2"},
        {mnuFileExit, "mnuFileExit"},
        {mnuEdit, "mnuEdit"},
        {mnuUndo, "mnuUndo"},
        {mnuEditBar1, "mnuEditBar1"},
        {mnuEditCut, "mnuEditCut"},
        {mnuEditCopy, "mnuEditCopy"},
        {mnuEditPaste, "mnuEditPaste"},
        {mnuEditBar2, "mnuEditBar2"},
        {mnuEditSelectAll, "mnuEditSelectAll"},
        {mnuArrange, "mnuArrange"},
        {mnuArrAlign, "mnuArrAlign"},
        {mnuArrSize, "mnuArrSize"},
        {mnuAHoriz, "mnuAHoriz"},
        {mnuArrangeBTF, "mnuArrangeBTF"},
        {mnuArrangeSTB, "mnuArrangeSTB"},
        {mnuFileOptions, "mnuFileOptions"},
        {mnuFileRulers, "mnuFileRulers"},
        {mnuOptXHair, "mnuOptXHair"},
        {mnuUnits, "mnuUnits"},
        {mnuUnitMM, "mnuUnitMM"},
        {mnuUnitIn, "mnuUnitIn"},
        {mnuMagRuleArea, "mnuMagRuleArea"},
        {mnuHelp, "mnuHelp"},
        {mnuHelpHelp, "mnuHelpHelp"},
        {mnuHelpWebsite, "mnuHelpWebsite"},
        {mnuHelpAbout, "mnuHelpAbout"},
        {mnuFields, "mnuFields"},
        {mnuFieldBC, "mnuFieldBC"},
        {mnuBCSettings, "mnuBCSettings"},
        {mnuBCSetWid, "mnuBCSetWid"},
        {mnuBCSetHgt, "mnuBCSetHgt"},
        {mnuBCSetChars, "mnuBCSetChars"},
        {mnuDrawing, "mnuDrawing"},
        {mnuDChange, "mnuDChange"},
        {mnuAspect, "mnuAspect"},
        {mnuGraphic, "mnuGraphic"},
        {mnuGraphicRestore, "mnuGraphicRestore"},
        {mnuGraphicWidth, "mnuGraphicWidth"},
        {mnuGraphicHeight, "mnuGraphicHeight"},
        {mnuText, "mnuText"},
    };
    for (const auto& [object, name] : named) object->setObjectName(QString::fromLatin1(name));
    auto nameArray = [](auto& items, const char* name) {
        for (size_t i = 0; i < items.size(); ++i) {
            items[i]->setObjectName(QString::fromLatin1(name));
            items[i]->setProperty("Index", static_cast<int>(i));
        }
    };
    nameArray(mnuAAlign, "mnuAAlign");
    nameArray(mnuASize, "mnuASize");
    nameArray(mnuMagRule, "mnuMagRule");
    nameArray(mnuField, "mnuField");
    nameArray(mnuFBC, "mnuFBC");
    nameArray(mnuDrawChange, "mnuDrawChange");
    nameArray(mnuShpAspect, "mnuShpAspect");
}
