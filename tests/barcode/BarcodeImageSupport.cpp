#include "BarcodeImageSupport.h"
#include "support/TestEnvironment.h"

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <atomic>

namespace {

QString TempFolder()
{
    static QTemporaryDir dir;
    return dir.path();
}

std::atomic<int> g_counter{0};

}  // namespace

RenderResult RenderWithTool(int type, const QString& data, const QStringList& extra)
{
    RenderResult r;
    r.path = TempFolder() + QStringLiteral("/bc%1.png").arg(g_counter++);
    QProcess p;
    p.setProgram(ToolPath(QStringLiteral("render-barcode")));
    p.setArguments(QStringList{QString::number(type), data, r.path} + extra);
    p.start();
    if (!p.waitForFinished(60000))
        return r;
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.printed = QString::fromUtf8(p.readAllStandardOutput());
    if (r.printed.endsWith(QLatin1Char('\n')))
        r.printed.chop(1);
    return r;
}

std::optional<QString> ReadWithZbar(const QString& path, const QString& symbology)
{
    QStringList args = {QStringLiteral("--raw"), QStringLiteral("-q"), QStringLiteral("-Sdisable")};
    for (const QString& name : symbology.split(QLatin1Char(',')))
        args << QStringLiteral("-S%1.enable").arg(name);
    args << path;
    QProcess p;
    p.start(QStringLiteral("zbarimg"), args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return std::nullopt;
    QString out = QString::fromUtf8(p.readAllStandardOutput());
    if (out.endsWith(QLatin1Char('\n')))
        out.chop(1);
    return out;
}

std::optional<QString> ReadWithZxing(const QString& path, const QString& format, bool code39Extended,
                                     bool codabarStartEnd)
{
    const QImage image = QImage(path).convertToFormat(QImage::Format_Grayscale8);
    if (image.isNull())
        return std::nullopt;
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormatFromString(format.toStdString()));
    hints.setTryCode39ExtendedMode(code39Extended);
    hints.setReturnCodabarStartEnd(codabarStartEnd);
    hints.setTryRotate(false);
    const ZXing::ImageView view(image.constBits(), image.width(), image.height(), ZXing::ImageFormat::Lum,
                                int(image.bytesPerLine()));
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    if (!result.isValid())
        return std::nullopt;
    return QString::fromStdString(result.text());
}

std::vector<int> DarkRunsOnRow(const QImage& source, int y)
{
    const QImage image = source.convertToFormat(QImage::Format_Grayscale8);
    std::vector<int> runs;
    const uchar* row = image.constScanLine(y);
    int run = 0;
    for (int x = 0; x < image.width(); ++x) {
        if (row[x] < 128)
            ++run;
        else if (run) {
            runs.push_back(run);
            run = 0;
        }
    }
    if (run)
        runs.push_back(run);
    return runs;
}

std::vector<FoundBar> FindBars(const QImage& source)
{
    const QImage image = source.convertToFormat(QImage::Format_Grayscale8);
    std::vector<FoundBar> bars;
    bool inBar = false;
    for (int x = 0; x < image.width(); ++x) {
        int top = -1, bottom = -1;
        for (int y = 0; y < image.height(); ++y)
            if (image.constScanLine(y)[x] < 128) {
                if (top < 0)
                    top = y;
                bottom = y;
            }
        if (top >= 0 && !inBar)
            bars.push_back({x, top, bottom});
        else if (top >= 0) {
            bars.back().top = std::min(bars.back().top, top);
            bars.back().bottom = std::max(bars.back().bottom, bottom);
        }
        inBar = top >= 0;
    }
    return bars;
}

std::vector<std::string> ZintDump(int symbology, const QString& data)
{
    QProcess p;
    p.start(QStringLiteral("zint"), {QStringLiteral("-b"), QString::number(symbology), QStringLiteral("--dump"),
                                     QStringLiteral("-d"), data});
    std::vector<std::string> rows;
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return rows;
    const QStringList lines = QString::fromLatin1(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        std::string bits;
        for (QChar c : line) {
            bool ok = false;
            const int v = QString(c).toInt(&ok, 16);
            if (!ok)
                continue;
            for (int b = 3; b >= 0; --b)
                bits += (v >> b) & 1 ? '1' : '0';
        }
        rows.push_back(bits);
    }
    return rows;
}
