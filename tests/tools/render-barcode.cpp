// Draws one barcode through DrawBarcode onto an image with a 10 mm white margin.
//   render-barcode TYPE DATA OUT.png [--width MM] [--height MM] [--dpi N] [--chars]
//                  [--font FAMILY] [--size PT]
// Prints the data as DrawBarcode left them; exits 0 when bars were drawn, 1 when nothing
// was drawn, 2 on a usage error.
#include "barcode/BarcodeEncoding.h"
#include "barcode/BarcodeType.h"
#include "barcode/modBarCode.h"
#include "platform/DrawSurface.h"
#include <QGuiApplication>
#include <QImage>
#include <cmath>
#include <cstdio>

namespace {

int Usage(const char* message)
{
    std::fprintf(stderr, "render-barcode: %s\n"
                         "usage: render-barcode TYPE DATA OUT.png [--width MM] [--height MM] [--dpi N]"
                         " [--chars] [--font FAMILY] [--size PT]\n", message);
    return 2;
}

bool ToNumber(const QString& text, double& out)
{
    bool ok = false;
    out = text.toDouble(&ok);
    return ok && std::isfinite(out);
}

bool AnyDarkPixel(const QImage& image)
{
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < gray.height(); ++y) {
        const uchar* row = gray.constScanLine(y);
        for (int x = 0; x < gray.width(); ++x)
            if (row[x] < 128)
                return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4)
        return Usage("TYPE, DATA and OUT.png are required");

    double typeValue = 0;
    if (!ToNumber(args.at(1), typeValue) || typeValue != std::floor(typeValue) || std::fabs(typeValue) > 32767)
        return Usage("TYPE must be a whole number");
    const int16_t type = int16_t(typeValue);
    QString data = args.at(2);
    const QString out = args.at(3);

    double width = 60, height = 20, dpi = 600, size = 8;
    bool chars = false;
    QString font;
    for (int i = 4; i < args.size(); ++i) {
        const QString& a = args.at(i);
        auto value = [&](double& target, double min, double max) {
            if (i + 1 >= args.size() || !ToNumber(args.at(i + 1), target) || target < min || target > max)
                return false;
            ++i;
            return true;
        };
        if (a == QLatin1String("--chars"))
            chars = true;
        else if (a == QLatin1String("--width")) {
            if (!value(width, -1, 1000) || (width <= 0 && width != -1))
                return Usage("--width takes millimetres above 0 (or -1 for UPC and EAN)");
        } else if (a == QLatin1String("--height")) {
            if (!value(height, 0.1, 1000))
                return Usage("--height takes millimetres above 0");
        } else if (a == QLatin1String("--dpi")) {
            if (!value(dpi, 10, 2400))
                return Usage("--dpi takes 10 to 2400");
        } else if (a == QLatin1String("--size")) {
            if (!value(size, 0, 200))
                return Usage("--size takes points, 0 to 200");
        } else if (a == QLatin1String("--font")) {
            if (i + 1 >= args.size())
                return Usage("--font takes a family name");
            font = args.at(++i);
        } else {
            return Usage("unknown option");
        }
    }

    // The area the symbol may take: the box given, or the postal symbols' fixed size, or
    // UPC/EAN at a module of 3.0 units.
    double areaWidth = width == -1 ? 3.0 * 120 : width;
    double areaHeight = height;
    if (type == BarcodePostNet || type == BarcodeRoyalMail) {
        const auto bars = BuildPostalBars(type, data);
        const double pitch = type == BarcodePostNet ? 1.1684 : 1.1;
        areaWidth = bars ? bars->size() * pitch : 10;
        areaHeight = 5.0;
    } else if (const Symbology* s = FindSymbology(type); chars && s && s->encoder == BarcodeEncoder::UpcEan) {
        areaWidth += 10;   // digits printed outside the bars
    }
    const double margin = 10;
    const int pixelWidth = int(std::ceil((areaWidth + 2 * margin) * dpi / 25.4));
    const int pixelHeight = int(std::ceil((areaHeight + 2 * margin) * dpi / 25.4));

    ImageSurface surface;
    surface.resizePixels(pixelWidth, pixelHeight, dpi);
    surface.setScaleMode(vbMillimeters);
    surface.setBackColor(kWhite);
    surface.cls();

    DrawBarcode(surface, data, type, float(margin), float(margin), height, width, chars, size, font);
    surface.flush();

    std::printf("%s\n", data.toUtf8().constData());
    const bool drawn = AnyDarkPixel(surface.image());
    if (!surface.image().save(out, "PNG")) {
        std::fprintf(stderr, "render-barcode: cannot write %s\n", qPrintable(out));
        return 2;
    }
    return drawn ? 0 : 1;
}
