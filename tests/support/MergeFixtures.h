#pragma once
// Copies of the Access fixture for tests: plain, protected with a password, or damaged.
#include <QByteArray>
#include <QString>

// The fixture database's bytes.
QByteArray FixtureDatabaseBytes();
// `bytes` with the Jet 3 header password set to `password` (up to 20 ANSI characters).
QByteArray WithDatabasePassword(QByteArray bytes, const QByteArray& password);
// Writes `bytes` to `folder`/`name` and returns the path.
QString WriteTestFile(const QString& folder, const QString& name, const QByteArray& bytes);
