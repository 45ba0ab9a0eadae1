// A print run of a design without a window: DesignPrintTarget paints each label with the
// painter, reads the merge source before it, advances the design's own serial number and
// counts the labels whose barcode the painter refused.
#include "merge/MergeSource.h"
#include "model/LabelDocument.h"
#include "model/LabelView.h"
#include "model/MergeGlobals.h"
#include "model/SerialGlobals.h"
#include "platform/DrawSurface.h"
#include "printing/PrintLoop.h"
#include "printing/PrintTargets.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

ObjectRecord Object(int16_t kind, float x, float y, const QString& text = QString())
{
    ObjectRecord o;
    o.Kind = kind;
    o.X = x;
    o.Y = y;
    o.Width = 30;
    o.Height = 10;
    o.setText(text);
    o.setFontName(QStringLiteral("Arial"));
    o.FontSize = 10;
    return o;
}

// Code 39 takes capitals and digits only: the records with small letters are refused.
QString WriteCodes(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("codes.csv"));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Code\r\nAB12\r\nlower\r\nCD34\r\nnot ok\r\nEF56\r\n");
    return path;
}

TEST(DesignPrint, ARunWithoutAWindowUsesTheDesignsOwnSerialAndCountsRefusedBarcodes)
{
    QTemporaryDir dir;
    MergeState merge;
    merge.firstRow = true;
    ASSERT_TRUE(ImportTextFile(merge, WriteCodes(dir), true));

    LabelDocument doc;
    doc.Objects.push_back(Object(KindText, 5, 5, QStringLiteral("No. [#SRNO]")));
    ObjectRecord field = Object(KindDataField, 5, 20);
    field.Style = 0;
    field.Extra = FieldBarcodeBase + 9;   // Code 39
    doc.Objects.push_back(field);
    doc.Serial.Number = 500;
    doc.Serial.Increment = 5;
    doc.Serial.BarcodeType = -1;
    const int32_t programsSerial = gSerialNumber;

    LabelView view;
    ImageSurface page{DrawSurface::Kind::Picture};
    page.resizePixels(794, 1123, 96);
    page.setScaleMode(vbMillimeters);
    PaintOptions options;
    options.LabelWidth = 60;
    options.LabelHeight = 40;
    DesignPrintTarget target(doc, view, &page, options, &merge);

    PrintRunOptions run;
    run.sheet.across = 2;
    run.sheet.down = 4;
    run.sheet.labelWidth = 60;
    run.sheet.labelHeight = 40;
    run.mailshot = true;
    const PrintRunResult r = RunPrintLoop(run, target, doc.Serial);
    EXPECT_FALSE(r.failed);
    EXPECT_EQ(r.labelsDrawn, 5);
    EXPECT_EQ(r.labelsLackingTag, 2);
    EXPECT_TRUE(r.serialAdvanced);
    EXPECT_EQ(doc.Serial.Number, 525);
    EXPECT_EQ(gSerialNumber, programsSerial);   // the program's design is not this one
    EXPECT_EQ(view.Zoom, 1.0);
    page.flush();
    const QImage img = page.image().convertToFormat(QImage::Format_Grayscale8);
    int dark = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) dark += img.constScanLine(y)[x] < 128;
    EXPECT_GT(dark, 1000);   // the texts and the three symbols drawn
}

TEST(DesignPrint, NoSurfaceFailsTheRunAtItsFirstLabel)
{
    LabelDocument doc;
    doc.Objects.push_back(Object(KindRectangle, 5, 5));
    LabelView view;
    DesignPrintTarget target(doc, view, nullptr, PaintOptions{}, nullptr);
    PrintRunOptions run;
    run.sheet.across = 1;
    run.sheet.down = 3;
    const PrintRunResult r = RunPrintLoop(run, target, doc.Serial);
    EXPECT_TRUE(r.failed);
    EXPECT_EQ(r.labelsDrawn, 0);
}

}  // namespace
