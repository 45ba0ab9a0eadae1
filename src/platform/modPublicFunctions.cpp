#include "platform/modPublicFunctions.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace {
constexpr int32_t kShellOk = 33;
constexpr int32_t kShellFileNotFound = 2;
constexpr int32_t kShellAccessDenied = 5;

} // namespace

int32_t ShellOpen(const QString& Target, int32_t /*ShowCmd*/)
{
    const QString target = Target.trimmed();
    if (target.isEmpty()) return kShellFileNotFound;

    const QUrl url(target, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))) {
        if (url.host().isEmpty()) return kShellAccessDenied;
        return QDesktopServices::openUrl(url) ? kShellOk : kShellAccessDenied;
    }

    // Otherwise only a local document: an existing regular file that is neither a program
    // nor a launcher. (A one-letter "scheme" is a drive-style path, not a URL.)
    QString path = target;
    if (url.isValid() && scheme == QLatin1String("file")) path = url.toLocalFile();
    else if (url.isValid() && scheme.size() > 1) return kShellAccessDenied;
    const QFileInfo info(path);
    if (!info.exists()) return kShellFileNotFound;
    if (!info.isFile() || info.isExecutable() || info.suffix().compare(QLatin1String("desktop"), Qt::CaseInsensitive) == 0)
        return kShellAccessDenied;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath())) ? kShellOk : kShellAccessDenied;
}
