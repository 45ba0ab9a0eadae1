#include "FuzzSupport.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <memory>
#include <stdlib.h>

namespace fuzz {

QString WriteInput(const char* name, const uint8_t* data, size_t size)
{
    static QString folder = [] {
        QByteArray tmpl = QDir::tempPath().toLocal8Bit() + "/pelmora-fuzz-XXXXXX";
        Check(mkdtemp(tmpl.data()) != nullptr);
        return QString::fromLocal8Bit(tmpl);
    }();
    const QString path = folder + QLatin1Char('/') + QLatin1String(name);
    QFile file(path);
    Check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    Check(file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size));
    file.close();
    return path;
}

QuietDialogs& Quiet()
{
    static QuietDialogs* quiet = [] {
        auto owned = std::make_unique<QuietDialogs>();
        QuietDialogs* raw = owned.get();
        SetDialogService(std::move(owned));
        return raw;
    }();
    quiet->messages = 0;
    return *quiet;
}

}   // namespace fuzz
