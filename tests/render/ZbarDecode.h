#pragma once
// Reads the barcodes of an image with zbar's command-line reader.
#include <QImage>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace rt {

// The decoded texts, one per symbol found, without the symbology prefixes.
inline QStringList ZbarDecodeFile(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), path});
    if (!p.waitForFinished(30000)) return {};
    QStringList out;
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty()) out << line.trimmed();
    out.sort();
    return out;
}

inline QStringList ZbarDecode(const QImage& img)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scan.png"));
    if (!img.save(path)) return {};
    return ZbarDecodeFile(path);
}

}  // namespace rt
