#include "support/MergeFixtures.h"

#include "platform/AccessDatabase.h"
#include "support/TestEnvironment.h"

#include <QFile>

#include <stdexcept>

QByteArray FixtureDatabaseBytes()
{
    return FixtureBytes(QStringLiteral("access/testodbc.mdb"));
}

QByteArray WithDatabasePassword(QByteArray bytes, const QByteArray& password)
{
    if (bytes.size() < jet3::kPasswordOffset + jet3::kPasswordLength)
        throw std::invalid_argument("too few bytes for a Jet 3 database header");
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
