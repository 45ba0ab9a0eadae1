// Two labels painted at once on two threads, each into its own picture, give the pixels that
// painting them one after the other gives: a pass keeps all its state to itself.
#include "RenderFixture.h"

#include "barcode/BarcodeType.h"

#include <QImage>
#include <array>
#include <thread>

using namespace rt;

namespace {

struct Job {
    LabelDocument doc;
    LabelView view;
    std::array<QString, kMergeFieldCount> fields;
    PaintOptions options;
};

Job LabelA()
{
    Job j;
    j.doc.Objects.push_back(Text(QStringLiteral("Order [#SRNO]\r\nsecond line"), 3, 3, 60, 10, 0, 11));
    j.doc.Objects.push_back(Barcode(QStringLiteral("PELMORA-42"), BarcodeCode128B, 3, 15, 55, 15));
    j.doc.Objects.push_back(Shape(KindRectangle, 62, 3, 30, 20, 2, 0x0000FF, 0x00FFFF));
    j.doc.Objects.push_back(Shape(KindEllipse, 62, 30, 30, 20, 1, 0x00FF00, -1));
    j.doc.Objects.push_back(Field(0, FieldStandard, 3, 35));
    j.doc.Objects.push_back(Field(1, int(FieldBarcodeBase) + BarcodeCode39, 3, 42, 45, 14));
    j.doc.Serial.Prefix = QStringLiteral("A-");
    j.doc.Serial.Number = 1234;
    j.doc.Serial.BarcodeType = -1;
    j.fields[0] = QStringLiteral("Customer One");
    j.fields[1] = QStringLiteral("CODE39");
    return j;
}

Job LabelB()
{
    Job j;
    ObjectRecord t = Text(QStringLiteral("Ship to [#SRNO]"), 40, 4, 50, 10, 1, 14, 0x800000);
    t.Flag1 = true;
    t.Flag2 = true;
    j.doc.Objects.push_back(t);
    j.doc.Objects.push_back(Barcode(QStringLiteral("501234567890"), BarcodeEan13, 4, 4, 34, 20));
    j.doc.Objects.push_back(Shape(KindRoundedRectangle, 4, 30, 40, 25, 3, 0xFF0000, 0xE0E0E0));
    j.doc.Objects.push_back(Shape(KindLine, 50, 30, 40, 1, 2, 0x000000));
    j.doc.Objects.push_back(Field(0, FieldCurrency, 50, 40));
    j.doc.Objects.push_back(Field(1, int(FieldBarcodeBase) + BarcodeCode128C, 50, 46, 40, 12));
    j.doc.Serial.Prefix = QString();
    j.doc.Serial.Number = 987654;
    j.doc.Serial.BarcodeType = BarcodeCode128A;
    j.doc.Serial.BarcodeWidth = 30;
    j.doc.Serial.BarcodeHeight = 12;
    j.fields[0] = QStringLiteral("1234.5");
    j.fields[1] = QStringLiteral("12345678");
    return j;
}

QImage Paint(Job& j)
{
    j.options.ToPrinter = true;
    j.options.LabelWidth = 100;
    j.options.LabelHeight = 60;
    j.options.XOffset = 5;
    j.options.YOffset = 5;
    PageImage page(110, 70, 300);
    const MergeValues merge{j.fields.data(), static_cast<int>(j.fields.size())};
    const PaintReport r = PaintLabel(j.doc, j.view, page.surface, merge, j.options);
    EXPECT_TRUE(r.SerialUsed);
    EXPECT_FALSE(r.BarcodeRefused());
    return page.surface.image().copy();
}

bool HasInk(const QImage& img) { return !InkBox(img, img.rect()).isNull(); }

TEST(ParallelPaint, TwoLabelsOnTwoThreadsGiveThePixelsOfOneAfterTheOther)
{
    Job a = LabelA(), b = LabelB();
    const QImage expectedA = Paint(a);
    const QImage expectedB = Paint(b);
    ASSERT_TRUE(HasInk(expectedA));
    ASSERT_TRUE(HasInk(expectedB));
    ASSERT_NE(expectedA, expectedB);

    constexpr int kRounds = 12;
    std::array<QImage, kRounds> gotA, gotB;
    std::thread ta([&] {
        Job j = LabelA();
        for (QImage& img : gotA) img = Paint(j);
    });
    std::thread tb([&] {
        Job j = LabelB();
        for (QImage& img : gotB) img = Paint(j);
    });
    ta.join();
    tb.join();
    for (int i = 0; i < kRounds; ++i) {
        EXPECT_EQ(gotA[i], expectedA) << "label A, round " << i;
        EXPECT_EQ(gotB[i], expectedB) << "label B, round " << i;
    }
}

}  // namespace
