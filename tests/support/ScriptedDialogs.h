#pragma once
// A dialog service for tests: answers come from queues, everything shown is recorded.
// A dialog with no queued answer fails the test and answers as a cancel would.
#include "platform/DialogService.h"

#include <deque>
#include <functional>
#include <memory>
#include <vector>

struct ShownDialog {
    QString kind;      // "msgbox", "inputbox", "open", "save", "color"
    QString text;      // prompt or title
    QString title;
    int style = 0;     // message box style; 1 for a masked input box
    QString filter;
    bool extensionsInAnyCase = false;   // an open or save dialog's filter matches any case
};

class ScriptedDialogs final : public DialogService {
public:
    std::deque<int> msgBoxAnswers;                         // vbYes, vbNo, ...
    std::deque<std::optional<QString>> inputAnswers;       // nullopt = Cancel
    std::deque<std::optional<QString>> fileAnswers;        // open and save alike; nullopt = Cancel
    std::deque<std::optional<uint32_t>> colorAnswers;
    std::vector<ShownDialog> shown;
    // When set, a message box without a queued answer answers vbOK (or its first button)
    // instead of failing the test.
    bool defaultAnswerForMessages = true;
    // Runs while a message box is up, as if the user were looking at it (a test may move the
    // focus as a real box does).
    std::function<void()> whileMessageShown;

    int messageBox(const QString& prompt, int style, const QString& title) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title, const QString& defaultText,
                                    bool masked) override;
    std::optional<FileDialogResult> openFile(const FileDialogRequest& request) override;
    std::optional<FileDialogResult> saveFile(const FileDialogRequest& request) override;
    std::optional<uint32_t> chooseColor(uint32_t initial) override;

    QStringList messages() const;   // the prompts of every message box shown, in order
};

// Installs a fresh ScriptedDialogs for the lifetime of this object.
class ScopedScriptedDialogs {
public:
    ScopedScriptedDialogs();
    ~ScopedScriptedDialogs();
    ScriptedDialogs* operator->() { return m_dialogs; }
    ScriptedDialogs& operator*() { return *m_dialogs; }

private:
    ScriptedDialogs* m_dialogs;
    std::unique_ptr<DialogService> m_previous;
};
