#pragma once
// One service for every modal interaction: message boxes, input boxes, file dialogs and
// the colour dialog. The program calls the free functions below; tests install a scripted
// service that answers from a queue and records what was shown, so no test waits on a
// real dialog.
#include <QColor>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>

class QWidget;

// Message box buttons and results, as the run time numbers them.
enum MsgBoxStyle : int {
    vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4, vbRetryCancel = 5,
    vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64,
    vbDefaultButton1 = 0, vbDefaultButton2 = 256, vbDefaultButton3 = 512,
};
enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

struct FileDialogRequest {
    QString title;
    QString filter;        // run-time form: "Description|*.a;*.b|Other|*.c"
    QString defaultExt;    // without the dot, e.g. "pmp"
    QString initialPath;   // file name or folder to start in
    bool extensionsInAnyCase = false;   // "*.jpg" also lists "A.JPG" and "b.Jpg"
};

struct FileDialogResult {
    QString fileName;      // full path
    QString fileTitle;     // name without folder
};

class DialogService {
public:
    virtual ~DialogService() = default;
    virtual int messageBox(const QString& prompt, int style, const QString& title) = 0;
    // Returns nullopt when cancelled. A masked box hides what is typed.
    virtual std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                            const QString& defaultText, bool masked) = 0;
    virtual std::optional<FileDialogResult> openFile(const FileDialogRequest& request) = 0;
    virtual std::optional<FileDialogResult> saveFile(const FileDialogRequest& request) = 0;
    // Colour as 0x00BBGGRR; nullopt when cancelled.
    virtual std::optional<uint32_t> chooseColor(uint32_t initial) = 0;
};

// The service in force (the real one unless a test installed another).
DialogService& Dialogs();
// Installs a service; returns the previous one. Passing nullptr restores the real service.
std::unique_ptr<DialogService> SetDialogService(std::unique_ptr<DialogService> service);
// The window that owns the real dialogs (the main window once it exists).
void SetDialogOwner(QWidget* owner);
QWidget* DialogOwner();

// Convenience wrappers that read as the run time's calls.
int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = QString());
// Returns the empty text when cancelled, as the run time's InputBox does; `cancelled`
// tells the two apart.
QString InputBox(const QString& prompt, const QString& title = QString(), const QString& defaultText = QString(),
                 bool masked = false, bool* cancelled = nullptr);

// Converts a run-time filter ("A|*.x;*.y|B|*.z") to Qt's form ("A (*.x *.y);;B (*.z)").
QString ToQtFilter(const QString& runTimeFilter);
// A Qt filter whose "*.ext" patterns match the extension in any case ("*.[jJ][pP][gG]").
QString AnyCaseFilter(const QString& qtFilter);
// Adds ".ext" when the name has no extension and a default extension is given.
QString ApplyDefaultExtension(const QString& fileName, const QString& defaultExt);

// The program's title, used as the caption of message boxes without one.
extern QString gAppTitle;
