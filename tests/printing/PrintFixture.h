#pragma once
// A main window with its board, layout panel and print panel for print runs, labels with a
// black marker box and a Code 128 field barcode, merge records fed to the run, and the
// tools that read a printed page back (pdftoppm, pdfinfo, zbarimg).
#include "app/frmMain.h"
#include "model/Globals.h"
#include "model/LabelLayout.h"
#include "model/MergeGlobals.h"
#include "model/ProgramSettings.h"
#include "model/SerialGlobals.h"
#include "platform/DrawSurface.h"
#include "printing/PrintLoop.h"
#include "printing/frmPreview.h"
#include "board/BoardControls.h"
#include "support/TestEnvironment.h"
#include "printing/layouts/LabelLayoutPanel.h"
#include "printing/PrintPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <climits>
#include <memory>

namespace pt {

constexpr double kRaster = 300.0;
inline double Px(double mm, double perMm = kRaster / 25.4) { return mm * perMm; }

// The marker box of every label: black, no outline, at (2, 2) on the label, 8 by 5 mm.
constexpr double kMarkX = 2, kMarkY = 2, kMarkW = 8, kMarkH = 5;
// The field barcode: merge field 0 as Code 128-B at (14, 3), 45 by 15 mm, no text.
constexpr double kCodeX = 14, kCodeY = 3, kCodeW = 45, kCodeH = 15;

inline ObjectRecord MarkerRecord()
{
    ObjectRecord o;
    o.Kind = KindRectangle;
    o.X = float(kMarkX);
    o.Y = float(kMarkY);
    o.Width = kMarkW;
    o.Height = kMarkH;
    o.Style = 0;   // no outline
    o.Color = 0;
    o.Extra = 0;   // black fill
    return o;
}

inline ObjectRecord FieldBarcodeRecord(const QString& fontName)
{
    ObjectRecord o;
    o.Kind = KindDataField;
    o.X = float(kCodeX);
    o.Y = float(kCodeY);
    o.Width = kCodeW;
    o.Height = kCodeH;
    o.setText(QStringLiteral("Code"));
    o.Style = 0;
    o.setFontName(fontName);
    o.FontSize = 10;
    o.Extra = FieldBarcodeBase + 7;   // Code 128-B
    return o;
}

inline QString RecordText(int record) { return QStringLiteral("REC%1").arg(record, 4, 10, QLatin1Char('0')); }

// The bounding box of the pixels darker than `threshold` inside `area`.
inline QRect DarkBox(const QImage& img, QRect area, int threshold = 128)
{
    area = area.intersected(img.rect());
    int l = INT_MAX, t = INT_MAX, r = INT_MIN, b = INT_MIN;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(line[x]) < threshold) l = std::min(l, x), t = std::min(t, y), r = std::max(r, x), b = std::max(b, y);
    }
    return l == INT_MAX ? QRect() : QRect(QPoint(l, t), QPoint(r, b));
}

inline QImage Rasterise(const QString& pdf, int page, const QString& folder)
{
    const QString prefix = QDir(folder).filePath(QStringLiteral("page%1").arg(page));
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(kRaster), QStringLiteral("-png"),
                                         QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                         QString::number(page), QStringLiteral("-singlefile"), pdf, prefix});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return QImage();
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

inline int PdfPageCount(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    if (!p.waitForFinished(30000)) return -1;
    for (const QByteArray& line : p.readAllStandardOutput().split('\n'))
        if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
    return -1;
}

// Decodes each image with one zbarimg run; the texts found in each, in image order.
inline std::vector<QStringList> ZbarEach(const std::vector<QImage>& images, const QString& folder)
{
    QStringList files;
    for (size_t i = 0; i < images.size(); ++i) {
        const QString f = QDir(folder).filePath(QStringLiteral("crop%1.png").arg(i));
        images[i].save(f);
        files << f;
    }
    std::vector<QStringList> out(images.size());
    QProcess p;
    p.start(QStringLiteral("zbarimg"), QStringList{QStringLiteral("--xml"), QStringLiteral("-q")} + files);
    if (!p.waitForFinished(60000)) return out;
    const QString xml = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression source(QStringLiteral("<source href='([^']*)'>(.*?)</source>"),
                                           QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression data(QStringLiteral("<data><!\\[CDATA\\[(.*?)\\]\\]></data>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    for (auto it = source.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        const qsizetype index = files.indexOf(m.captured(1));
        if (index < 0) continue;
        for (auto d = data.globalMatch(m.captured(2)); d.hasNext();) out[size_t(index)] << d.next().captured(1);
    }
    return out;
}

// A label's top-left corner on the sheet, mm.
struct Place {
    double x, y;
};

class PrintFixture : public ::testing::Test {
protected:
    std::unique_ptr<frmMain> form;
    QWidget* strip = nullptr;

    void SetUp() override
    {
        ResetAppFolder();
        ResetSerialSettings();
        gSettings = ProgramSettings{};
        for (QString& f : gMergeFields) f.clear();
        gMergeFieldUpper = -1;
        gLabelLayouts = BuiltInLabelLayouts();
        gModified = false;
        form = std::make_unique<frmMain>();
        form->Board->picBoard->setBoardSize(800, 600);
        form->Board->picBoard->surface().setScale(0, 0, 200, 150);
        form->FormActivated = true;
        strip = new QWidget(form.get());
        form->PanelLayout->CreateLabelLayoutPanel(strip);
        form->PanelPrint->FillPrinterChoices();
        form->PanelPrint->ConnectPrintPanel();
        form->UnitDivisor = 1.0;
        form->PanelLayout->FillLabelLayoutList();
    }

    void TearDown() override
    {
        if (form->PanelPrint->PreviewWindow) delete form->PanelPrint->PreviewWindow.data();
        form.reset();
        ResetSerialSettings();
        gSettings = ProgramSettings{};
    }

    void chooseLayout(const QString& title, bool inches)
    {
        const int i = form->PanelLayout->cboLabelLayout->findText(title);
        ASSERT_GE(i, 0) << title.toStdString();
        form->UnitDivisor = inches ? 25.4 : 1.0;
        gRulerStep = inches ? 2.54 : 1.0;
        form->PanelLayout->cboLabelLayout->setCurrentIndex(i);
        form->PanelLayout->ShowLabelLayout();
    }

    const LabelLayout& layout() const { return *LabelLayoutAt(form->PanelLayout->cboLabelLayout->currentIndex()); }

    void addMarker() { form->Objects.push_back(MarkerRecord()); }

    void addFieldBarcode()
    {
        gMergeFields[0] = QStringLiteral("Code");
        gMergeFieldUpper = 0;
        ObjectRecord o = FieldBarcodeRecord(QStringLiteral("Arial"));
        o.Flag2 = false;
        form->Objects.push_back(o);
    }

    void addSerialBarcode()
    {
        gSerialBarcodeType = 7;
        gSerialBarcodeWidth = 40;
        gSerialBarcodeHeight = 15;
        ObjectRecord o;
        o.Kind = KindText;
        o.X = float(kCodeX);
        o.Y = float(kCodeY);
        o.Width = kCodeW;
        o.Height = kCodeH;
        o.setText(QStringLiteral("[#SRNO]"));
        o.setFontName(QStringLiteral("Arial"));
        o.FontSize = 10;
        form->Objects.push_back(o);
    }

    void setRange(int from, int to, int copies, bool mailshot)
    {
        form->PanelPrint->txtPrintFrom->setText(QString::number(from));
        form->PanelPrint->txtPrintTo->setText(QString::number(to));
        form->PanelPrint->txtNoCopies->setText(QString::number(copies));
        form->PanelPrint->chkMailshot->setChecked(mailshot);
    }

    // The labels of a sheet in print order: column by column, each from the top.
    std::vector<Place> places() const
    {
        const LabelLayout& l = layout();
        std::vector<Place> out;
        for (int c = 0; c < l.NumAcross; ++c)
            for (int r = 0; r < l.NumDown; ++r)
                out.push_back({double(l.LeftMargin) + (double(l.LabelWidth) + l.HorizGutter) * c,
                               double(l.TopMargin) + (double(l.LabelHeight) + l.VertGutter) * r});
        return out;
    }
};

}  // namespace pt

namespace pt {

// Every label's marker box within `tolerance` mm of its place (plus the print offsets),
// and, when `texts` is not empty, the barcode of each label read back as its text.
inline void ExpectLabelsOnPage(const QImage& page, double perMm, const std::vector<Place>& at,
                               const QStringList& texts, double offsetX, double offsetY, double tolerance,
                               const QString& folder)
{
    ASSERT_FALSE(page.isNull());
    std::vector<QImage> crops;
    for (size_t i = 0; i < at.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "label " << i);
        const double x = at[i].x + offsetX, y = at[i].y + offsetY;
        const QRect area(QPoint(int(Px(x + kMarkX - 1.5, perMm)), int(Px(y + kMarkY - 1.5, perMm))),
                         QPoint(int(Px(x + kMarkX + kMarkW + 1.5, perMm)), int(Px(y + kMarkY + kMarkH + 1.5, perMm))));
        const QRect ink = DarkBox(page, area);
        ASSERT_FALSE(ink.isNull());
        const double tol = tolerance * perMm;
        EXPECT_NEAR(ink.left(), Px(x + kMarkX, perMm), tol);
        EXPECT_NEAR(ink.top(), Px(y + kMarkY, perMm), tol);
        EXPECT_NEAR(ink.right() + 1, Px(x + kMarkX + kMarkW, perMm), tol);
        EXPECT_NEAR(ink.bottom() + 1, Px(y + kMarkY + kMarkH, perMm), tol);
        if (!texts.isEmpty())
            crops.push_back(page.copy(QRect(QPoint(int(Px(x + kCodeX - 4, perMm)), int(Px(y + kCodeY - 2, perMm))),
                                            QPoint(int(Px(x + kCodeX + kCodeW + 4, perMm)),
                                                   int(Px(y + kCodeY + kCodeH + 2, perMm))))));
    }
    if (texts.isEmpty()) return;
    const std::vector<QStringList> read = ZbarEach(crops, folder);
    for (size_t i = 0; i < read.size(); ++i)
        EXPECT_EQ(read[i].join(QLatin1Char('|')).toStdString(), texts.value(qsizetype(i)).toStdString()) << "label " << i;
}

}  // namespace pt
