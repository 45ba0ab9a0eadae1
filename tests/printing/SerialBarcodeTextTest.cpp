// A serial-number barcode prints its number under the bars only when "Print Serial Number on
// Barcode" is ticked.
#include "PrintFixture.h"

#include "render/RenderLabel.h"

using namespace pt;

namespace {

class SerialBarcodeText : public PrintFixture {
protected:
    // The label printed on a 300-dpi page picture; whether a white row parts the bars from
    // text under them, and what zbar reads.
    void printLabel(bool withText, bool& partedRow, QStringList& read)
    {
        gSerialPrintText = withText;
        ImageSurface page;
        page.resizePixels(int(Px(100)), int(Px(60)), kRaster);
        page.setScaleMode(vbMillimeters);
        page.cls();
        gDrawTarget = &page;
        form->SerialUsedOnLabel = false;
        RenderLabel(5, 5, true);
        page.flush();
        gDrawTarget = &form->Board->picBoard->surface();
        EXPECT_TRUE(form->SerialUsedOnLabel);
        const QImage img = page.image().convertToFormat(QImage::Format_RGB32);
        const QRect ink = DarkBox(img, img.rect());
        ASSERT_FALSE(ink.isNull());
        partedRow = false;
        for (int y = ink.top(); y <= ink.bottom(); ++y)
            if (DarkBox(img, QRect(ink.left(), y, ink.width(), 1)).isNull()) partedRow = true;
        QTemporaryDir dir;
        read = ZbarEach({img}, dir.path())[0];
    }
};

TEST_F(SerialBarcodeText, NumberUnderTheBarsOnlyWhenTicked)
{
    gLabelWidth = 63;
    gLabelHeight = 38;
    addSerialBarcode();
    bool parted = false;
    QStringList read;
    printLabel(true, parted, read);
    EXPECT_TRUE(parted) << "the number stands under the bars";
    EXPECT_EQ(read.join(QLatin1Char('|')).toStdString(), "1001");
    printLabel(false, parted, read);
    EXPECT_FALSE(parted) << "bars only";
    EXPECT_EQ(read.join(QLatin1Char('|')).toStdString(), "1001");
}

}  // namespace
