#include "platform/DialogService.h"

#include "platform/BgrColor.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <vector>

QString gAppTitle = QStringLiteral("Pelmora");

namespace {
QPointer<QWidget> g_owner;


class WidgetDialogService final : public DialogService {
public:
    int messageBox(const QString& prompt, int style, const QString& title) override
    {
        QMessageBox box(DialogOwner());
        box.setWindowTitle(title.isEmpty() ? gAppTitle : title);
        box.setText(prompt);
        switch (style & 0x70) {
        case vbCritical: box.setIcon(QMessageBox::Critical); break;
        case vbQuestion: box.setIcon(QMessageBox::Question); break;
        case vbExclamation: box.setIcon(QMessageBox::Warning); break;
        case vbInformation: box.setIcon(QMessageBox::Information); break;
        default: break;
        }
        struct B { QMessageBox::StandardButton button; int result; };
        std::vector<B> buttons;
        switch (style & 0x7) {
        case vbOKCancel: buttons = {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}}; break;
        case vbAbortRetryIgnore:
            buttons = {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
            break;
        case vbYesNoCancel:
            buttons = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
            break;
        case vbYesNo: buttons = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}}; break;
        case vbRetryCancel: buttons = {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}}; break;
        default: buttons = {{QMessageBox::Ok, vbOK}}; break;
        }
        QMessageBox::StandardButtons all;
        for (const B& b : buttons) all |= b.button;
        box.setStandardButtons(all);
        const size_t def = (style & vbDefaultButton3) ? 2 : (style & vbDefaultButton2) ? 1 : 0;
        if (def < buttons.size()) box.setDefaultButton(buttons[def].button);
        // Esc answers Cancel when there is one, else the only button.
        for (const B& b : buttons)
            if (b.result == vbCancel || buttons.size() == 1) box.setEscapeButton(b.button);
        box.exec();
        const auto clicked = box.standardButton(box.clickedButton());
        for (const B& b : buttons)
            if (b.button == clicked) return b.result;
        // Closed without a button: Cancel where offered, else the first button.
        for (const B& b : buttons)
            if (b.result == vbCancel) return vbCancel;
        return buttons.front().result;
    }

    std::optional<QString> inputBox(const QString& prompt, const QString& title, const QString& defaultText,
                                    bool masked) override
    {
        bool ok = false;
        const QString text = QInputDialog::getText(DialogOwner(), title.isEmpty() ? gAppTitle : title, prompt,
                                                   masked ? QLineEdit::Password : QLineEdit::Normal, defaultText, &ok);
        if (!ok) return std::nullopt;
        return text;
    }

    std::optional<FileDialogResult> openFile(const FileDialogRequest& r) override
    {
        QString name;
        if (r.extensionsInAnyCase) {
            // The patterns spelt out for every case are the dialog's business: it shows the
            // descriptions only.
            QFileDialog dialog(DialogOwner(), r.title, r.initialPath, AnyCaseFilter(ToQtFilter(r.filter)));
            dialog.setFileMode(QFileDialog::ExistingFile);
            dialog.setOption(QFileDialog::HideNameFilterDetails);
            if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) name = dialog.selectedFiles().first();
        } else {
            name = QFileDialog::getOpenFileName(DialogOwner(), r.title, r.initialPath, ToQtFilter(r.filter));
        }
        if (name.isEmpty()) return std::nullopt;
        return FileDialogResult{name, QFileInfo(name).fileName()};
    }

    std::optional<FileDialogResult> saveFile(const FileDialogRequest& r) override
    {
        QString name = QFileDialog::getSaveFileName(DialogOwner(), r.title, r.initialPath, ToQtFilter(r.filter));
        if (name.isEmpty()) return std::nullopt;
        name = ApplyDefaultExtension(name, r.defaultExt);
        return FileDialogResult{name, QFileInfo(name).fileName()};
    }

    std::optional<uint32_t> chooseColor(uint32_t initial) override
    {
        const QColor c = QColorDialog::getColor(ColorFromBgr(initial), DialogOwner());
        if (!c.isValid()) return std::nullopt;
        return BgrFromColor(c);
    }
};

std::unique_ptr<DialogService>& current()
{
    static std::unique_ptr<DialogService> service = std::make_unique<WidgetDialogService>();
    return service;
}
} // namespace

DialogService& Dialogs() { return *current(); }

std::unique_ptr<DialogService> SetDialogService(std::unique_ptr<DialogService> service)
{
    if (!service) service = std::make_unique<WidgetDialogService>();
    std::swap(service, current());
    return service;
}

void SetDialogOwner(QWidget* owner) { g_owner = owner; }
QWidget* DialogOwner() { return g_owner.data(); }

int MsgBox(const QString& prompt, int style, const QString& title) { return Dialogs().messageBox(prompt, style, title); }

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText, bool masked, bool* cancelled)
{
    const auto r = Dialogs().inputBox(prompt, title, defaultText, masked);
    if (cancelled) *cancelled = !r.has_value();
    return r.value_or(QString());
}

QString ToQtFilter(const QString& runTimeFilter)
{
    const QStringList parts = runTimeFilter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        QString label = parts[i].trimmed();
        // Labels often already show the pattern in brackets; Qt reads the last bracket pair.
        if (label.contains(QLatin1Char('(')))
            label = label.left(label.indexOf(QLatin1Char('('))).trimmed();
        out << QStringLiteral("%1 (%2)").arg(label, patterns.trimmed());
    }
    return out.join(QStringLiteral(";;"));
}

QString AnyCaseFilter(const QString& qtFilter)
{
    QString out;
    out.reserve(qtFilter.size() * 3);
    bool inExtension = false;   // after "*." of a pattern, up to its end
    for (int i = 0; i < qtFilter.size(); ++i) {
        const QChar c = qtFilter[i];
        if (c == QLatin1Char('.') && i > 0 && qtFilter[i - 1] == QLatin1Char('*')) {
            inExtension = true;
            out += c;
            continue;
        }
        if (inExtension && c.isLetter() && c.toLower() != c.toUpper()) {
            out += QLatin1Char('[') + c.toLower() + c.toUpper() + QLatin1Char(']');
            continue;
        }
        if (!c.isLetterOrNumber()) inExtension = false;
        out += c;
    }
    return out;
}

QString ApplyDefaultExtension(const QString& fileName, const QString& defaultExt)
{
    if (defaultExt.isEmpty()) return fileName;
    const QFileInfo info(fileName);
    if (!info.suffix().isEmpty()) return fileName;
    return fileName + QLatin1Char('.') + defaultExt;
}
