#pragma once
// Rendering barcodes with the render-barcode tool and reading them back.
#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>
#include <ostream>
#include <vector>

struct RenderResult {
    int exitCode = -1;
    QString printed;   // the data as DrawBarcode left them
    QString path;      // the PNG written
};

// Runs build/tests/render-barcode TYPE DATA OUT.png with the extra arguments.
RenderResult RenderWithTool(int type, const QString& data, const QStringList& extra = {});

// gtest shows texts as text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// zbarimg --raw on the image with only the named symbologies (comma-separated) enabled;
// nothing when it reads no symbol.
std::optional<QString> ReadWithZbar(const QString& path, const QString& symbology);

// libzxing on the image for the given format name ("UPC-A", "Code39" ...).
std::optional<QString> ReadWithZxing(const QString& path, const QString& format,
                                     bool code39Extended = false, bool codabarStartEnd = false);

// The runs of dark pixels along the image row y: widths in pixels, from left to right.
std::vector<int> DarkRunsOnRow(const QImage& image, int y);

// One postal bar found in an image: its top and bottom row (inclusive) and left column.
struct FoundBar {
    int left, top, bottom;
};
// Every bar (a run of columns with dark pixels) of the image, from left to right.
std::vector<FoundBar> FindBars(const QImage& image);

// `zint --dump` of the data for zint's symbology number: one bit string per row.
std::vector<std::string> ZintDump(int symbology, const QString& data);
