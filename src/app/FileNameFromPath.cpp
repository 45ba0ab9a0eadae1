#include "app/FileNameFromPath.h"

QString FileNameFromPath(const QString& path)
{
    for (qsizetype i = path.size() - 2; i >= 0; --i) {
        const QChar c = path.at(i);
        if (c == QLatin1Char('\\') || c == QLatin1Char('/')) return path.mid(i + 1);
    }
    return QString();
}
