// Symbols drawn at 600 dpi are read back by zbar and ZXing as exactly the data printed.
#include "BarcodeImageSupport.h"
#include "barcode/BarcodeEncoding.h"
#include "barcode/BarcodeType.h"
#include "barcode/CodabarPatterns.h"
#include "barcode/Code39Patterns.h"
#include <QImage>
#include <cmath>
#include <gtest/gtest.h>

namespace {

struct Symbology {
    int type;
    const char* zbar;      // zbar's symbology name
    const char* zxing;     // ZXing's format name
};

const Symbology kSymbologies[] = {
    {BarcodeUpcA, "ean13,upca", "UPC-A"},  // zbar reads UPC-A through its EAN-13 reader
    {BarcodeUpcE, "upce", "UPC-E"},
    {BarcodeEan13, "ean13", "EAN-13"},
    {BarcodeEan8, "ean8", "EAN-8"},
    {BarcodeInterleaved2of5, "i25", "ITF"},
    {BarcodeCode128A, "code128", "Code128"},
    {BarcodeCode128B, "code128", "Code128"},
    {BarcodeCode128C, "code128", "Code128"},
    {BarcodeCode39, "code39", "Code39"},
    {BarcodeCode39Extended, "code39", "Code39"},
    {BarcodeCodabar, "codabar", "Codabar"},
};

const Symbology& SymbologyOf(int type)
{
    for (const Symbology& s : kSymbologies)
        if (s.type == type)
            return s;
    throw std::logic_error("no such symbology");
}

QString Range(int first, int last, QChar except = QChar())
{
    QString s;
    for (int c = first; c <= last; ++c)
        if (QChar(c) != except)
            s += QChar(c);
    return s;
}

// Codabar's start/stop letters as ZXing returns them (the pattern's letter A to D).
QString CodabarWithStartStop(const QString& data)
{
    QString start = QStringLiteral("A"), stop = QStringLiteral("A"), body = data;
    if (!body.isEmpty() && !CodabarStartStopFor(body.front()).isNull()) {
        start = CodabarStartStopFor(body.front());
        body.remove(0, 1);
    }
    if (!body.isEmpty() && !CodabarStartStopFor(body.back()).isNull()) {
        stop = CodabarStartStopFor(body.back());
        body.chop(1);
    }
    return start + body + stop;
}

QString Code39Translation(const QString& data)
{
    QString t;
    for (QChar c : data)
        t += Code39FullAsciiText(QString(c));
    return t;
}

struct ReadCase {
    int type;
    QString data;
    QString carried;   // the data printed (as DrawBarcode leaves them)
};

void ExpectReadBack(const ReadCase& c, const QStringList& extra = {})
{
    SCOPED_TRACE(("type " + std::to_string(c.type) + " data \"" + c.data.toStdString() + "\"").c_str());
    auto symbol = BuildLinearBarcode(c.type, c.data);
    ASSERT_TRUE(symbol.has_value());
    // About a third of a millimetre per module (EAN-13 and UPC-E reserve room for digits).
    const double width = symbol->moduleCount() * 0.33 + 3;
    const RenderResult r = RenderWithTool(c.type, c.data,
                                          QStringList{QStringLiteral("--width"), QString::number(width),
                                                      QStringLiteral("--height"), QStringLiteral("15")} + extra);
    ASSERT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.printed, c.carried);

    const Symbology& s = SymbologyOf(c.type);
    QString zbarExpected = r.printed, zxingExpected = r.printed;
    bool extended = false, startEnd = false;
    if (c.type == BarcodeCode39Extended) {
        zbarExpected = Code39Translation(r.printed);   // zbar reads Code 39 only as Code 39
        extended = true;
    } else if (c.type == BarcodeCodabar) {
        zbarExpected = zxingExpected = CodabarWithStartStop(r.printed);
        startEnd = true;
    }
    if (c.type == BarcodeUpcE && r.printed.startsWith(QLatin1Char('1'))) {
        // zbar reads UPC-E of number system 0 only; zint's modules stand in for it.
        const auto zint = ZintDump(37, r.printed.left(7));
        ASSERT_EQ(zint.size(), 1u);
        std::string bits = zint[0];
        bits.erase(bits.find_last_not_of('0') + 1);
        EXPECT_EQ(symbol->moduleBits(), bits);
    } else {
        EXPECT_EQ(ReadWithZbar(r.path, QString::fromLatin1(s.zbar)).value_or(QStringLiteral("<unread>")),
                  zbarExpected);
    }
    EXPECT_EQ(ReadWithZxing(r.path, QString::fromLatin1(s.zxing), extended, startEnd)
                  .value_or(QStringLiteral("<unread>")),
              zxingExpected);
}

std::vector<ReadCase> Cases()
{
    std::vector<ReadCase> v;
    auto add = [&](int type, const QString& data, const QString& carried = QString()) {
        v.push_back({type, data, carried.isNull() ? data : carried});
    };
    // UPC-A: check digit added to 11 digits; 12 digits with their right check digit.
    add(BarcodeUpcA, "03600029145", "036000291452");
    add(BarcodeUpcA, "012345678905");
    add(BarcodeUpcA, "99999999999", "999999999993");
    // UPC-E: six digits (number system 0), seven, eight; every last-digit compression.
    add(BarcodeUpcE, "123456", "01234565");
    add(BarcodeUpcE, "1123456", "11234562");
    add(BarcodeUpcE, "01234565");
    for (const char* six : {"120000", "100001", "654322", "123453", "123404", "000007", "999999"})
        add(BarcodeUpcE, QString::fromLatin1(six), BarcodeEncodedData(BarcodeUpcE, QString::fromLatin1(six)));
    add(BarcodeUpcE, "1999999", BarcodeEncodedData(BarcodeUpcE, "1999999"));
    // EAN-13: every leading digit's parity; 12 digits completed, 13 given.
    for (int first = 0; first <= 9; ++first) {
        const QString d = QString::number(first) + "12345678901";
        add(BarcodeEan13, d, BarcodeEncodedData(BarcodeEan13, d));
    }
    add(BarcodeEan13, "400638133393", "4006381333931");
    add(BarcodeEan13, "5901234123457");
    // EAN-8.
    add(BarcodeEan8, "5512345", "55123457");
    add(BarcodeEan8, "96385074");
    add(BarcodeEan8, "0000000", "00000000");
    // Interleaved 2 of 5: six digits or more, even and odd (odd gets a leading 0).
    add(BarcodeInterleaved2of5, "123456");
    add(BarcodeInterleaved2of5, "1234567", "01234567");
    add(BarcodeInterleaved2of5, "0000000000");
    add(BarcodeInterleaved2of5, "98765432109876543", "098765432109876543");
    add(BarcodeInterleaved2of5, "0123456789");
    // Code 128-A: one character, and every character of the set.
    add(BarcodeCode128A, "A");
    add(BarcodeCode128A, Range(32, 95, QLatin1Char(',')));
    // Code 128-B: every character of the set, in two symbols.
    add(BarcodeCode128B, "a");
    add(BarcodeCode128B, Range(32, 79, QLatin1Char(',')));
    add(BarcodeCode128B, Range(80, 126));
    // Code 128-C: one digit, odd and even lengths, every pair value.
    add(BarcodeCode128C, "1");
    add(BarcodeCode128C, "12");
    add(BarcodeCode128C, "12345");
    add(BarcodeCode128C, "0987654321");
    {
        QString pairs;
        for (int i = 0; i < 100; ++i)
            pairs += QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        add(BarcodeCode128C, pairs);
        add(BarcodeCode128C, pairs + "7");
    }
    // Code 39: one character, every character of the set.
    add(BarcodeCode39, "A");
    add(BarcodeCode39, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%");
    // Code 39 Extended: every character from 32 to 126, in three symbols.
    add(BarcodeCode39Extended, "a");
    add(BarcodeCode39Extended, Range(32, 63));
    add(BarcodeCode39Extended, Range(64, 95));
    add(BarcodeCode39Extended, Range(96, 126));
    // Codabar: default start/stop, every data character, each start/stop letter at the ends.
    add(BarcodeCodabar, "12");   // neither decoder takes fewer than two data characters
    add(BarcodeCodabar, "0123456789-$:/.+");
    add(BarcodeCodabar, "a123b");
    add(BarcodeCodabar, "c45d");
    add(BarcodeCodabar, "t67n");
    add(BarcodeCodabar, "*89e");
    add(BarcodeCodabar, "b12");
    return v;
}

}  // namespace

class DecoderReadback : public ::testing::TestWithParam<ReadCase> {};

TEST_P(DecoderReadback, ReadsAsPrintedData)
{
    ExpectReadBack(GetParam());
}

INSTANTIATE_TEST_SUITE_P(AllSymbologies, DecoderReadback, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<ReadCase>& info) {
                             return "type" + std::to_string(info.param.type) + "_" + std::to_string(info.index);
                         });

// The printed digits and a different font do not disturb the bars.
TEST(DecoderReadbackWithText, HumanReadableLine)
{
    const QStringList chars = {QStringLiteral("--chars"), QStringLiteral("--size"), QStringLiteral("8"),
                               QStringLiteral("--font"), QStringLiteral("Liberation Serif")};
    ExpectReadBack({BarcodeEan13, "400638133393", "4006381333931"}, chars);
    ExpectReadBack({BarcodeUpcA, "03600029145", "036000291452"}, chars);
    ExpectReadBack({BarcodeUpcE, "123456", "01234565"}, chars);
    ExpectReadBack({BarcodeEan8, "5512345", "55123457"}, chars);
    ExpectReadBack({BarcodeCode128B, "Pelmora 128", "Pelmora 128"}, chars);
    ExpectReadBack({BarcodeInterleaved2of5, "12345", "012345"}, chars);
}

TEST(RenderTool, ExitCodes)
{
    const RenderResult refused = RenderWithTool(BarcodeCode39, QStringLiteral("abc"));
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.printed, QStringLiteral("abc"));
    EXPECT_EQ(RenderWithTool(14, QStringLiteral("12345")).exitCode, 1);
    EXPECT_EQ(RenderWithTool(BarcodeCode39, QStringLiteral("   ")).exitCode, 1);
    EXPECT_EQ(RenderWithTool(BarcodeCode39, QStringLiteral("A"), {QStringLiteral("--dpi")}).exitCode, 2);
    EXPECT_EQ(RenderWithTool(BarcodeCode39, QStringLiteral("A"), {QStringLiteral("--width"), QStringLiteral("x")}).exitCode, 2);
    EXPECT_EQ(RenderWithTool(BarcodeCode39, QStringLiteral("A"), {QStringLiteral("--bogus")}).exitCode, 2);
    const RenderResult drawn = RenderWithTool(BarcodeCode39, QStringLiteral("A"), {QStringLiteral("--dpi"), QStringLiteral("150")});
    EXPECT_EQ(drawn.exitCode, 0);
    EXPECT_EQ(QImage(drawn.path).width(), int(std::ceil((60 + 20) * 150 / 25.4)));
}
