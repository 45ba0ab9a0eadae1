// Texts and data fields: the date and serial-number tags, the field formats and field
// barcodes, with a fixed clock and locale; the board's captions and format marks.
#include "RenderFixture.h"

#include "barcode/BarcodeType.h"
#include "ZbarDecode.h"

#include "platform/LocaleServices.h"
#include "render/TextTags.h"

using namespace rt;

namespace {

const QDate kToday(2026, 3, 10);

QString DateIn(int days) { return FormatShortDate(kToday.addDays(days)); }

TEST(DateTags, Table)
{
    ScopedLocale locale(QLocale(QLocale::English, QLocale::UnitedStates), kToday);
    struct Case { QString typed, expected; };
    const Case cases[] = {
        {"[#DT]", DateIn(0)},
        {"[#DT-1]", DateIn(-1)},
        {"[#DT1.5]", DateIn(2)},
        {"[#DT2.5]", DateIn(2)},           // halves to even
        {"[#DTabc]", DateIn(0)},
        {"Due [#DT30] or [#DT30]", "Due " + DateIn(30) + " or " + DateIn(30)},
        {"[#DT-1] to [#DT]", DateIn(-1) + " to " + DateIn(0)},
        {"[#dt]", "[#dt]"},                // exact case only
        {"Open [#DT", "Open [#DT"},        // no closing bracket: left as typed
        {"[#DT5 and [#DT", "[#DT5 and [#DT"},
        {"[#DT99999999999]", "[#DT99999999999]"},   // beyond the calendar: left as typed
        {"no tags", "no tags"},
    };
    for (const Case& c : cases) EXPECT_EQ(ExpandDateTags(c.typed), c.expected) << c.typed.toStdString();
}

TEST(FieldFormats, MarksAndValues)
{
    ScopedLocale locale(QLocale(QLocale::English, QLocale::UnitedStates), kToday);
    EXPECT_EQ(FormatFieldValue("1234.5", 0), "1234.5");
    EXPECT_EQ(FormatFieldValue("1234.5", 1), "$1,234.50");
    EXPECT_EQ(FormatFieldValue("1234.5", 2), "1,234.50");
    EXPECT_EQ(FormatFieldValue("abc", 1), "abc");
    EXPECT_EQ(FormatFieldValue("abc", 2), "abc");
    EXPECT_EQ(FormatFieldValue("1234.5", 3), "");
    struct Mark { int32_t format; const char* mark; };
    for (const Mark m : {Mark{0, "S"}, Mark{1, "$"}, Mark{2, "#"}, Mark{100, "B"}, Mark{107, "B"}, Mark{113, "B"},
                         Mark{114, "B"}, Mark{115, "B"}, Mark{116, ""}, Mark{125, ""}, Mark{3, ""}, Mark{-1, ""}})
        EXPECT_EQ(FieldFormatMark(m.format), QString::fromLatin1(m.mark)) << m.format;
}

class TextPrinting : public RenderFixture {
protected:
    std::unique_ptr<ScopedLocale> locale;
    void SetUp() override
    {
        RenderFixture::SetUp();
        locale = std::make_unique<ScopedLocale>(QLocale(QLocale::English, QLocale::UnitedStates), kToday);
    }
    void TearDown() override
    {
        locale.reset();
        RenderFixture::TearDown();
    }

    // One printing pass of the given objects on a 300-dpi page of 120 x 80 mm.
    QImage Print(const std::vector<ObjectRecord>& objects, double dpi = 300)
    {
        form->Objects = objects;
        PageImage page(120, 80, dpi);
        target = &page.surface;
        paintPass(5, 5, true);
        QImage img = page.surface.image().copy();
        target = &form->picBoard->surface();
        return img;
    }
    QImage Print(const ObjectRecord& o, double dpi = 300) { return Print(std::vector<ObjectRecord>{o}, dpi); }
};

TEST_F(TextPrinting, TagsPrintAsTheirFilledInText)
{
    gSerialPrefix = QStringLiteral("SN");
    gSerialNumber = 1001;
    gSerialBarcodeType = -1;
    struct Case { QString typed, plain; int16_t align; };
    const Case cases[] = {
        {"[#DT]", DateIn(0), 0},
        {"Made [#DT-1]", "Made " + DateIn(-1), 0},
        {"[#DT2.5]", DateIn(2), 0},
        {"No. [#SRNO]", "No. SN1001", 0},
        {"[#SRNO] / [#SRNO]", "SN1001 / SN1001", 0},
        // Alignment is measured on the line as printed.
        {"[#SRNO]", "SN1001", 1},
        {"Best before [#DT7]", "Best before " + DateIn(7), 2},
        {"Line one\r\n[#SRNO]\r\n", "Line one\r\nSN1001\r\n", 1},
    };
    for (const Case& c : cases) {
        form->SerialUsedOnLabel = false;
        const QImage tagged = Print(Text(c.typed, 10, 10, 80, 10, c.align));
        EXPECT_EQ(form->SerialUsedOnLabel, c.typed.contains("[#SRNO]")) << c.typed.toStdString();
        const QImage plain = Print(Text(c.plain, 10, 10, 80, 10, c.align));
        EXPECT_FALSE(InkBox(plain, plain.rect()).isNull());
        EXPECT_TRUE(tagged == plain) << c.typed.toStdString();
    }
    EXPECT_EQ(gSerialNumber, 1001);   // the printing loop advances it, not the painter
}

TEST_F(TextPrinting, BoardShowsTagsAsTypedAndSetsNoSerialFlag)
{
    add(Text("[#SRNO] [#DT]", 10, 10, 80, 10));
    boardPass();
    const QImage tagged = boardImage().copy();
    EXPECT_FALSE(form->SerialUsedOnLabel);
    form->Objects[0].setText("SN1001 " + DateIn(0));
    boardPass();
    EXPECT_FALSE(tagged == boardImage());
}

TEST_F(TextPrinting, DateTagKeepsTheObjectsColour)
{
    const QImage img = Print(Text("[#DT]\r\nafter the date", 10, 10, 80, 10, 0, 14, 0x0000FF));
    int red = 0, dark = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60) ++red;
            if (c.red() < 120 && c.green() < 120 && c.blue() < 120) ++dark;
        }
    EXPECT_GT(red, 200);
    EXPECT_EQ(dark, 0);
}

TEST_F(TextPrinting, SerialNumberAsABarcodeEndsTheObject)
{
    gSerialPrefix = QStringLiteral("SN");
    gSerialNumber = 4321;
    gSerialBarcodeType = 6;   // Code 128-A
    gSerialBarcodeWidth = 40;
    gSerialBarcodeHeight = 15;
    form->SerialUsedOnLabel = false;
    const QImage img =
        Print(Text("before [#SRNO] after\r\nWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", 10, 10, 100, 10), 300);
    EXPECT_TRUE(form->SerialUsedOnLabel);
    EXPECT_FALSE(report.SerialRefused);
    EXPECT_EQ(ZbarDecode(img), QStringList{"SN4321"});
    // Only the barcode shows: nothing of the line's other text or of the long second line.
    const QRect ink = InkBox(img, img.rect());
    const double pxPerMm = 300 / 25.4;
    EXPECT_NEAR(ink.left(), 15 * pxPerMm, 2);
    EXPECT_NEAR(ink.width(), 40 * pxPerMm, 0.5 * pxPerMm);
}

TEST_F(TextPrinting, DataFieldFormatsPrintAsText)
{
    gMergeFields[0] = QStringLiteral("Name");
    gMergeFields[1] = QStringLiteral("1234.5");
    gMergeFields[2] = QStringLiteral("abc");
    gMergeFields[3] = QStringLiteral("Town");
    gMergeFieldUpper = 2;   // not read: every field prints its entry
    struct Case { int16_t field; int32_t format; QString plain; };
    const Case cases[] = {
        {1, 0, "1234.5"},
        {1, 1, "$1,234.50"},
        {1, 2, "1,234.50"},
        {2, 1, "abc"},
        {2, 2, "abc"},
        {0, 0, "Name"},
        {1, 150, ""},   // no such format: nothing
        {1, 114, ""},   // a barcode type that draws nothing
        {3, 0, "Town"}, // beyond the upper index: printed all the same
        {101, 0, ""},   // outside the field table: nothing
        {-1, 0, ""},
    };
    for (const Case& c : cases) {
        const QImage field = Print(Field(c.field, c.format, 10, 10));
        if (c.plain.isEmpty()) {
            EXPECT_TRUE(InkBox(field, field.rect()).isNull()) << c.field << " " << c.format;
            continue;
        }
        const QImage plain = Print(Text(c.plain, 10, 10, 80, 10));
        EXPECT_TRUE(field == plain) << c.field << " " << c.format << " " << c.plain.toStdString();
    }
}

TEST_F(TextPrinting, DataFieldBarcodes)
{
    gMergeFields[0] = QStringLiteral("ABC123");
    gMergeFields[1] = QStringLiteral("03600029145");
    gMergeFieldUpper = 1;
    const double pxPerMm = 300 / 25.4;

    // A readable symbol of the default 20 x 12 mm.
    {
        ObjectRecord f = Field(0, 109, 10, 10);
        f.Flag2 = true;
        const QImage img = Print(f);
        EXPECT_EQ(ZbarDecode(img), QStringList{"ABC123"});
        const QRect ink = InkBox(img, img.rect());
        EXPECT_NEAR(ink.width(), 20 * pxPerMm, 3);
        EXPECT_NEAR(ink.height(), 12 * pxPerMm, 3);
        EXPECT_FALSE(report.BarcodeRefused());
    }
    // Near the bottom and the right edge the symbol shrinks to 90 % of the room left.
    {
        const QImage img = Print(Field(0, 109, 85, 55));
        const QRect ink = InkBox(img, img.rect());
        EXPECT_NEAR(ink.height(), 4.5 * pxPerMm, 3);
        EXPECT_NEAR(ink.width(), 13.5 * pxPerMm, 3);
    }
    // No room at all: nothing is drawn.
    for (auto [x, y] : {std::pair<float, float>{10, 61}, std::pair<float, float>{101, 10}}) {
        const QImage img = Print(Field(0, 109, x, y));
        EXPECT_TRUE(InkBox(img, img.rect()).isNull()) << x << ", " << y;
        EXPECT_FALSE(report.BarcodeRefused()) << "no room is no refusal";
    }
    // The Bookland formats are barcode formats that draw nothing, whatever the value.
    for (int32_t format : {114, 115}) {
        const QImage img = Print(Field(1, format, 10, 10, 40, 15));
        EXPECT_TRUE(InkBox(img, img.rect()).isNull()) << format;
        EXPECT_EQ(report.FieldBarcodesRefused, 1) << format;
    }
    // Code 128 from a field.
    EXPECT_EQ(ZbarDecode(Print(Field(0, 107, 10, 10, 40, 15))), QStringList{"ABC123"});
    // The merge value is passed as a copy: a UPC-A check digit goes into the symbol only,
    // and a plain field of the same merge field after it prints the value as it came.
    const QImage both = Print(std::vector<ObjectRecord>{Field(1, 100, 10, 10, 40, 20), Field(1, 0, 10, 50)});
    EXPECT_EQ(gMergeFields[1], QStringLiteral("03600029145"));
    EXPECT_EQ(ZbarDecode(both), QStringList{"0036000291452"});   // zbar reads UPC-A as EAN-13
    const QImage plainAfter = Print(Text("03600029145", 10, 50, 80, 10));
    EXPECT_TRUE(both.copy(0, int(48 * pxPerMm), both.width(), int(20 * pxPerMm)) ==
                plainAfter.copy(0, int(48 * pxPerMm), both.width(), int(20 * pxPerMm)));
}

TEST_F(TextPrinting, TheReportCountsEveryRefusedBarcodeOfTheLabel)
{
    gMergeFields[0] = QStringLiteral("abc");        // Code 39 takes no small letters
    gMergeFields[1] = QStringLiteral("12345678");
    struct Case { const char* name; std::vector<ObjectRecord> objects; int16_t serialType; QString prefix;
                  bool serialUsed, serialRefused; int fieldsRefused; };
    const Case cases[] = {
        {"serial as text", {Text("No [#SRNO]", 10, 10, 60, 10)}, -1, QStringLiteral("X"), true, false, 0},
        {"serial barcode drawn", {Text("[#SRNO]", 10, 10, 60, 10)}, BarcodeCode128A, QStringLiteral("SN"), true, false, 0},
        {"serial barcode refused", {Text("[#SRNO]", 10, 10, 60, 10)}, BarcodeEan13, QStringLiteral("SN"), true, true, 0},
        {"no tag, no serial", {Text("plain", 10, 10, 60, 10)}, BarcodeEan13, QStringLiteral("SN"), false, false, 0},
        {"two fields refused, one drawn",
         {Field(0, 109, 10, 10), Field(0, 109, 10, 30), Field(1, 109, 50, 10)}, -1, QString(), false, false, 2},
        {"a refused field outside the label is not printed", {Field(0, 109, 150, 10)}, -1, QString(), false, false, 0},
    };
    for (const Case& c : cases) {
        gSerialBarcodeType = c.serialType;
        gSerialPrefix = c.prefix;
        Print(c.objects);
        EXPECT_EQ(report.SerialUsed, c.serialUsed) << c.name;
        EXPECT_EQ(report.SerialRefused, c.serialRefused) << c.name;
        EXPECT_EQ(report.FieldBarcodesRefused, c.fieldsRefused) << c.name;
        EXPECT_EQ(report.BarcodeRefused(), c.serialRefused || c.fieldsRefused > 0) << c.name;
    }
}

TEST_F(TextPrinting, BoardShowsTheCaptionWithAHalfSizeBlueMark)
{
    struct Case { int32_t format; bool mark; };
    for (const Case c : {Case{0, true}, Case{1, true}, Case{2, true}, Case{107, true}, Case{113, true},
                         Case{114, true}, Case{115, true}, Case{116, false}, Case{150, false}}) {
        form->Objects.clear();
        add(Field(0, c.format, 10, 10));
        boardPass();
        const QImage& img = boardImage();
        const QRect area(QPoint(bx(3), by(3)), QPoint(bx(97), by(57)));
        int blue = 0;
        QRect black = InkBox(img, area);
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor p = img.pixelColor(x, y);
                if (p.blue() - p.red() > 60 && p.blue() - p.green() > 60) ++blue;
            }
        EXPECT_EQ(blue > 5, c.mark) << c.format;
        EXPECT_FALSE(black.isNull());
    }
}

}  // namespace
