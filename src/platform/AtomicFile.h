#pragma once
// Every file the program writes is replaced atomically: the new contents go to a temporary
// file beside the target, which is renamed over it only when completely written.
// A failed write leaves the old file whole.
#include <QByteArray>
#include <QString>
#include <optional>

bool WriteFileAtomic(const QString& path, const QByteArray& contents, QString* error = nullptr);

// Reads a whole file, refusing files larger than maxBytes and anything that is not a
// regular file (devices, pipes, folders). Returns nullopt with a reason in `error`.
std::optional<QByteArray> ReadWholeFile(const QString& path, qint64 maxBytes, QString* error = nullptr);

bool IsRegularFile(const QString& path);
