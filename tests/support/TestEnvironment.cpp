#include "support/TestEnvironment.h"

#include "platform/AppFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {
QTemporaryDir* g_home = nullptr;
}

void IsolateUserFolders()
{
    if (!g_home) {
        g_home = new QTemporaryDir();   // removed when the process ends normally
        g_home->setAutoRemove(true);
    }
    const QByteArray base = g_home->path().toLocal8Bit();
    qputenv("XDG_DATA_HOME", base + "/data");
    qputenv("XDG_CONFIG_HOME", base + "/config");
    qputenv("XDG_CACHE_HOME", base + "/cache");
    qputenv("XDG_RUNTIME_DIR", base + "/runtime");
    QDir().mkpath(QString::fromLocal8Bit(base + "/runtime"));
    QFile::setPermissions(QString::fromLocal8Bit(base + "/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString IsolatedDataHome() { return qEnvironmentVariable("XDG_DATA_HOME"); }

QString ResetAppFolder()
{
    InitAppFolder();
    QDir(gAppFolder).removeRecursively();
    InitAppFolder();
    return gAppFolder;
}

MissingFixture::MissingFixture(const QString& path)
    : std::runtime_error(("test fixture missing or empty: " + path).toStdString())
{
}

QString FixturePath(const QString& relative)
{
    const QString path = QStringLiteral(PELMORA_FIXTURES_DIR "/") + relative;
    const QFileInfo info(path);
    if (!info.isFile() || info.size() == 0) throw MissingFixture(path);
    return path;
}

QByteArray FixtureBytes(const QString& relative)
{
    const QString path = FixturePath(relative);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw MissingFixture(path);
    QByteArray bytes = f.readAll();
    if (bytes.isEmpty()) throw MissingFixture(path);
    return bytes;
}

QString ToolPath(const QString& name) { return QStringLiteral(PELMORA_TOOLS_DIR "/") + name; }
