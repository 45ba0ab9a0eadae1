#include "platform/AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

bool WriteFileAtomic(const QString& path, const QByteArray& contents, QString* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) *error = file.errorString();
        return false;
    }
    // write() only fills the buffer; a short write (disk full, file-size limit) shows at the
    // flush, and QSaveFile would otherwise commit the cut file.
    if (file.write(contents) != contents.size() || !file.flush()) {
        if (error) *error = file.errorString();
        file.cancelWriting();
        file.commit();   // removes the temporary file
        return false;
    }
    if (!file.commit()) {
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}

bool IsRegularFile(const QString& path)
{
    // QFileInfo::isFile is true only for regular files (following symbolic links), never
    // for devices, pipes or sockets.
    if (path.isEmpty() || path.contains(QChar(0)))
        return false;   // no file system path holds a NUL
    return QFileInfo(path).isFile();
}

std::optional<QByteArray> ReadWholeFile(const QString& path, qint64 maxBytes, QString* error)
{
    if (!IsRegularFile(path)) {
        if (error) *error = QStringLiteral("not a regular file");
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = file.errorString();
        return std::nullopt;
    }
    if (file.size() > maxBytes) {
        if (error) *error = QStringLiteral("file too large");
        return std::nullopt;
    }
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error) *error = file.errorString();
        return std::nullopt;
    }
    return data;
}
