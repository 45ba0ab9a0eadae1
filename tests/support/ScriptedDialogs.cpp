#include "support/ScriptedDialogs.h"

#include <QFileInfo>
#include <gtest/gtest.h>

int ScriptedDialogs::messageBox(const QString& prompt, int style, const QString& title)
{
    shown.push_back({QStringLiteral("msgbox"), prompt, title, style, {}, false});
    if (whileMessageShown) whileMessageShown();
    if (!msgBoxAnswers.empty()) {
        const int a = msgBoxAnswers.front();
        msgBoxAnswers.pop_front();
        return a;
    }
    if (!defaultAnswerForMessages) ADD_FAILURE() << "unexpected message box: " << prompt.toStdString();
    switch (style & 7) {
    case vbYesNoCancel: case vbYesNo: return vbYes;
    case vbRetryCancel: return vbRetry;
    case vbAbortRetryIgnore: return vbAbort;
    default: return vbOK;
    }
}

std::optional<QString> ScriptedDialogs::inputBox(const QString& prompt, const QString& title,
                                                 const QString& defaultText, bool masked)
{
    shown.push_back({QStringLiteral("inputbox"), prompt, title, masked ? 1 : 0, {}, false});
    if (inputAnswers.empty()) {
        ADD_FAILURE() << "unexpected input box: " << prompt.toStdString();
        return std::nullopt;
    }
    const bool cancelled = !inputAnswers.front().has_value();
    const QString answer = cancelled ? QString() : *inputAnswers.front();
    inputAnswers.pop_front();
    if (cancelled) return std::nullopt;
    return answer;
}

static std::optional<FileDialogResult> takeFile(std::deque<std::optional<QString>>& q, const char* what)
{
    if (q.empty()) {
        ADD_FAILURE() << "unexpected " << what << " dialog";
        return std::nullopt;
    }
    auto a = q.front();
    q.pop_front();
    if (!a) return std::nullopt;
    return FileDialogResult{*a, QFileInfo(*a).fileName()};
}

std::optional<FileDialogResult> ScriptedDialogs::openFile(const FileDialogRequest& r)
{
    shown.push_back({QStringLiteral("open"), r.title, r.title, 0, r.filter, r.extensionsInAnyCase});
    return takeFile(fileAnswers, "open");
}

std::optional<FileDialogResult> ScriptedDialogs::saveFile(const FileDialogRequest& r)
{
    shown.push_back({QStringLiteral("save"), r.title, r.title, 0, r.filter, r.extensionsInAnyCase});
    auto res = takeFile(fileAnswers, "save");
    if (res) {
        res->fileName = ApplyDefaultExtension(res->fileName, r.defaultExt);
        res->fileTitle = QFileInfo(res->fileName).fileName();
    }
    return res;
}

std::optional<uint32_t> ScriptedDialogs::chooseColor(uint32_t)
{
    shown.push_back({QStringLiteral("color"), {}, {}, 0, {}, false});
    if (colorAnswers.empty()) {
        ADD_FAILURE() << "unexpected colour dialog";
        return std::nullopt;
    }
    auto a = colorAnswers.front();
    colorAnswers.pop_front();
    return a;
}

QStringList ScriptedDialogs::messages() const
{
    QStringList out;
    for (const auto& s : shown)
        if (s.kind == QLatin1String("msgbox")) out << s.text;
    return out;
}

ScopedScriptedDialogs::ScopedScriptedDialogs()
{
    auto d = std::make_unique<ScriptedDialogs>();
    m_dialogs = d.get();
    m_previous = SetDialogService(std::move(d));
}

ScopedScriptedDialogs::~ScopedScriptedDialogs() { SetDialogService(std::move(m_previous)); }
