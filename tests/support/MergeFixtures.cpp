#include "support/MergeFixtures.h"

#include "platform/AccessDatabase.h"
#include "support/TestEnvironment.h"

#include <QFile>

QByteArray FixtureDatabaseBytes()
{
    QFile f(FixturePath(QStringLiteral("access/testodbc.mdb")));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

QByteArray WithDatabasePassword(QByteArray bytes, const QByteArray& password)
{
    for (int i = 0; i < jet3::kPasswordLength; ++i) {
        const unsigned char plain = i < password.size() ? static_cast<unsigned char>(password[i]) : 0;
        bytes[jet3::kPasswordOffset + i] = static_cast<char>(plain ^ jet3::kPasswordMask[i]);
    }
    return bytes;
}

QString WriteTestFile(const QString& folder, const QString& name, const QByteArray& bytes)
{
    const QString path = folder + QStringLiteral("/") + name;
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
    return path;
}
