#include "app/frmMain.h"

#include "app/RecentFiles.h"
#include "platform/ToolIcons.h"
#include "platform/DialogService.h"
#include "platform/KeyPreview.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QShortcut>
#include <QTimer>

frmMain* gMainForm = nullptr;

void frmMain::LoadRecentFiles() { RecentMenu->LoadRecentFiles(); }

void frmMain::AddRecentFile(const QString& Path) { RecentMenu->AddRecentFile(Path); }

frmMain::frmMain(QWidget* parent) : QMainWindow(parent), DesignNames(MainDesign(), MainView(), MainEditorMode())
{
    // A new window looks at its design afresh.
    View = LabelView{};
    Mode = EditorMode{};
    gMainForm = this;
    SetDialogOwner(this);
    RecentMenu = new RecentFilesMenu(this);
    // A new window begins with an untitled design; the serial settings and the modified flag
    // are set by start-up.
    Document.Objects.clear();
    Document.ProjectPath.clear();
    Document.MergeSource = MergeSourceDescription{};
    setObjectName(QStringLiteral("frmMain"));
    setWindowIcon(MakeToolIcon(ToolIcon::Program, 32));
    // The layout's own size, kept unless a placement is stored.
    resize(TwipsToPixelsRounded(18000), TwipsToPixelsRounded(12000));

    CreateMenus();
    CreateClientArea();
    ConnectFileCommands();
    ConnectEditingCommands();
    Board->ConnectSizeBoxes();
    Board->ConnectDesignBoard();
    ConnectOptionsMenu();

    // The window previews every key of its controls; F1 anywhere opens the help file.
    m_keyPreview = new KeyPreview(
        this, [this](int16_t& code, int16_t shift) { Form_KeyDown(code, shift); },
        [this](int16_t& code, int16_t shift) { Form_KeyUp(code, shift); });
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    f1->setContext(Qt::ApplicationShortcut);
    connect(f1, &QShortcut::activated, this, [this] { HelpKey(); });
}

frmMain::~frmMain()
{
    // The key preview reports a release when the window goes inactive, which happens while
    // the window's widgets are torn down: stop it before this object is no longer whole.
    delete m_keyPreview;
    m_keyPreview = nullptr;
    if (gMainForm == this) gMainForm = nullptr;
    if (DialogOwner() == this) SetDialogOwner(nullptr);
}

bool frmMain::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::WindowActivate:
        ApplyPendingPlacement();
        Form_Activate();
        break;
    case QEvent::WindowDeactivate:
        // A modifier released while another window had the keyboard must not stick.
        CtrlDown = false;
        ModifierDown = false;
        break;
    default:
        break;
    }
    return QMainWindow::event(e);
}

void frmMain::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    // The run time raises the resize handling from the load on, never before it.
    if (picClient && m_loaded) Form_Resize();
}

void frmMain::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    // Restoring from the minimised state lays out and repaints again.
    if (e->type() == QEvent::WindowStateChange && picClient && m_loaded && !isMinimized()) Form_Resize();
}

void frmMain::mouseMoveEvent(QMouseEvent* e)
{
    Form_MouseMove(static_cast<int>(e->buttons()), 0, e->position().x(), e->position().y());
    QMainWindow::mouseMoveEvent(e);
}
