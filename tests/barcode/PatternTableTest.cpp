// Width strings, module counts, check characters and refusals, without drawing.
#include "barcode/BarcodeEncoding.h"
#include "barcode/BarcodeType.h"
#include "barcode/CodabarPatterns.h"
#include "barcode/Code128Patterns.h"
#include "barcode/Code39Patterns.h"
#include "barcode/PostalPatterns.h"
#include "barcode/TwoOfFivePatterns.h"
#include "barcode/UpcEanPatterns.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace {

std::string Bits(std::initializer_list<std::string> pieces)
{
    LinearSymbol s;
    for (const auto& p : pieces)
        s.pieces.push_back({p});
    return s.moduleBits();
}

std::string Code128Char(int v) { return Code128Widths(v); }

}  // namespace

TEST(BarcodePatterns, SymbolsFromKnownCases)
{
    struct Case {
        int type;
        const char* data;
        const char* carried;   // the data as the symbol carries them
        int modules;
    };
    const Case cases[] = {
        {BarcodeCode39, "ABC", "ABC", 5 * 12 + 4},
        {BarcodeCode39Extended, "a", "a", 51},
        {BarcodeCode128B, "AB", "AB", 11 * 4 + 13},
        {BarcodeCode128C, "1234", "1234", 11 * 4 + 13},
        {BarcodeCode128C, "12345", "12345", 11 * 6 + 13},   // 12, 34, code B, "5"
        {BarcodeCode2of5, "7", "7", 28},
        {BarcodeInterleaved2of5, "123456", "123456", 8 + 14 * 3},
        {BarcodeInterleaved2of5, "12345", "012345", 8 + 14 * 3},
        {BarcodeCodabar, "123", "123", 11 + 10 + 10 + 10 + 11},
        {BarcodeUpcA, "03600029145", "036000291452", 95},
        {BarcodeUpcA, "036000291452", "036000291452", 95},
        {BarcodeEan13, "400638133393", "4006381333931", 95},
        {BarcodeEan8, "5512345", "55123457", 67},
        {BarcodeUpcE, "123456", "01234565", 51},
        {BarcodeUpcE, "0123456", "01234565", 51},
        {BarcodeUpcE, "01234565", "01234565", 51},
        {BarcodeUpcE, "1123456", "11234562", 51},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.data) + " type " + std::to_string(c.type));
        auto s = BuildLinearBarcode(c.type, QString::fromLatin1(c.data));
        ASSERT_TRUE(s.has_value());
        EXPECT_EQ(s->data, QString::fromLatin1(c.carried));
        EXPECT_EQ(s->moduleCount(), c.modules);
        EXPECT_EQ(int(s->moduleBits().size()), c.modules);
        EXPECT_EQ(BarcodeEncodedData(c.type, QString::fromLatin1(c.data)), QString::fromLatin1(c.carried));
    }
}

TEST(BarcodePatterns, Code39LayoutAndExtendedTranslation)
{
    auto abc = BuildCode39(QStringLiteral("ABC"));
    ASSERT_TRUE(abc);
    const std::string star = GetCode39Pattern(QStringLiteral("*"));
    EXPECT_EQ(abc->pattern(), star + GetCode39Pattern("A") + GetCode39Pattern("B") + GetCode39Pattern("C") + star);
    EXPECT_EQ(SumPatternModules(abc->pattern()), 60);   // the four gaps lie outside the width strings

    // Code 39 Extended draws the bars of the Code 39 symbol of its translation.
    const struct { const char* ext; const char* plain; } pairs[] = {
        {"a", "+A"}, {"!", "/A"}, {";", "%F"}, {"{", "%P"}, {"*", "/J"}, {",", "/L"},
        {"Hello World", "H+E+L+L+O W+O+R+L+D"}, {"~`@_", "%S%W%V%O"},
    };
    for (const auto& p : pairs) {
        SCOPED_TRACE(p.ext);
        auto ext = BuildCode39Extended(QString::fromLatin1(p.ext));
        auto plain = BuildCode39(QString::fromLatin1(p.plain));
        ASSERT_TRUE(ext && plain);
        EXPECT_EQ(ext->moduleBits(), plain->moduleBits());
    }
    // Every character 32 to 126 has a translation into the Code 39 set without "*".
    for (int c = 32; c <= 126; ++c) {
        const QString t = Code39FullAsciiText(QString(QChar(c)));
        EXPECT_TRUE(t.size() == 1 || t.size() == 2) << c;
        EXPECT_FALSE(t.contains(QLatin1Char('*'))) << c;
        EXPECT_TRUE(BuildCode39(t).has_value()) << c;
    }
}

TEST(BarcodePatterns, TablesAreWellFormed)
{
    // Code 39: nine elements, three wide; all distinct.
    std::set<std::string> seen;
    for (char c : std::string("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%*")) {
        const std::string w = GetCode39Pattern(QString(QChar(c)));
        ASSERT_EQ(w.size(), 9u) << c;
        EXPECT_EQ(SumPatternModules(w), 12) << c;
        EXPECT_TRUE(seen.insert(w).second) << c;
    }
    // Code 128: six elements and 11 modules (stop: seven and 13), bars even-sum; distinct.
    seen.clear();
    for (int v = 0; v <= 106; ++v) {
        const std::string w = Code128Widths(v);
        ASSERT_EQ(w.size(), v == 106 ? 7u : 6u) << v;
        EXPECT_EQ(SumPatternModules(w), v == 106 ? 13 : 11) << v;
        EXPECT_EQ((w[0] - '0' + w[2] - '0' + w[4] - '0') % 2, 0) << v;
        EXPECT_TRUE(seen.insert(w).second) << v;
    }
    // Codabar: seven elements plus the gap.
    for (char c : std::string("0123456789-$:/.+ABCD")) {
        const std::string w = GetCodabarPattern(QString(QChar(c)));
        EXPECT_EQ(w.size(), 8u) << c;
        EXPECT_EQ(w.back(), '1') << c;
    }
    EXPECT_EQ(GetCodabarPattern("T"), GetCodabarPattern("A"));
    EXPECT_EQ(GetCodabarPattern("*"), GetCodabarPattern("C"));
    EXPECT_EQ(GetCodabarPattern("x"), "1");
    // EAN number sets: 7 modules, set B is set A reversed; A has odd dark width, B even.
    for (int d = 0; d <= 9; ++d) {
        const std::string a = GetEanSetAPattern(d, false), b = GetEanSetBPattern(d, false);
        EXPECT_EQ(SumPatternModules(a), 7);
        EXPECT_EQ(std::string(a.rbegin(), a.rend()), b);
        EXPECT_EQ(GetEanSetAPattern(d, true), "0" + a);
    }
    EXPECT_EQ(GetEanSetAPattern(10, false), "");
    // 2 of 5: two wide bars of five.
    for (int d = 0; d <= 9; ++d)
        EXPECT_EQ(SumPatternModules(GetCode2of5Pattern(d)), 12) << d;
    EXPECT_EQ(GetCode2of5Pattern(-1), "212111");
    EXPECT_EQ(GetCode2of5Pattern(-2), "211121");
    EXPECT_EQ(GetCode2of5Pattern(10), "");
    EXPECT_EQ(GetInterleavedPairPattern("-1"), "1111");
    EXPECT_EQ(GetInterleavedPairPattern("-2"), "211");
    EXPECT_EQ(GetInterleavedPairPattern("00"), "1111222211");
    EXPECT_EQ(GetInterleavedPairPattern("5"), GetInterleavedPairPattern("55"));
    EXPECT_EQ(GetInterleavedPairPattern("-3"), "");
}

TEST(BarcodePatterns, WidthStringsAlternateFromABar)
{
    EXPECT_EQ(Bits({"03211"}), "0001101");            // a left-half 0: space 3, bar 2, space 1, bar 1
    EXPECT_EQ(Bits({"111", "011111"}), "10101010");   // normal then centre guard
    EXPECT_EQ(Bits({"0111111"}), "010101");
    EXPECT_EQ(SumPatternModules("2331112"), 13);
}

TEST(BarcodePatterns, Code128CheckCharacter)
{
    auto ab = BuildCode128(QStringLiteral("AB"), 1);
    ASSERT_TRUE(ab);
    EXPECT_EQ(gCode128Sum, 205 % 103);
    EXPECT_EQ(ab->pieces.at(3).widths, Code128Char(102));
    EXPECT_EQ(ab->pieces.at(0).widths, Code128Char(104));
    EXPECT_EQ(ab->pieces.back().widths, Code128Char(106));

    // (104 + 0 x 1 + 51 x 2) = 206, a multiple of 103: check value 0.
    auto zero = BuildCode128(QStringLiteral(" S"), 1);
    ASSERT_TRUE(zero);
    EXPECT_EQ(zero->pieces.at(3).widths, Code128Char(0));

    // Code set C, odd: 12, 34, switch to B (100), "5" in set B (21).
    auto c = BuildCode128(QStringLiteral("12345"), 2);
    ASSERT_TRUE(c);
    const int check = (105 + 12 * 1 + 34 * 2 + 100 * 3 + 21 * 4) % 103;
    const std::vector<int> values = {105, 12, 34, 100, 21, check, 106};
    ASSERT_EQ(c->pieces.size(), values.size());
    for (size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(c->pieces[i].widths, Code128Char(values[i])) << i;

    // Code set A: control-free set, "_" is 63.
    auto a = BuildCode128(QStringLiteral("_"), 0);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->pieces.at(1).widths, Code128Char(63));
    EXPECT_EQ(a->pieces.at(2).widths, Code128Char((103 + 63) % 103));

    // Long data: the sum never overflows and stays the true remainder.
    QString longData(40000, QLatin1Char('~'));
    auto big = BuildCode128(longData, 1);
    ASSERT_TRUE(big);
    long long sum = 104;
    for (long long i = 1; i <= 40000; ++i)
        sum = (sum + 94 * i) % 103;
    EXPECT_EQ(big->pieces.at(big->pieces.size() - 2).widths, Code128Char(int(sum)));
}

TEST(BarcodePatterns, PostalBarsAndChecks)
{
    EXPECT_EQ(PostNetCheckDigit("12345"), 5);
    EXPECT_EQ(PostNetCheckDigit("55"), 0);
    auto p = BuildPostNetBars(QStringLiteral("12345"));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->size(), 32);
    EXPECT_EQ(*p, QStringLiteral("2") + "11122" "11212" "11221" "12112" "12121" + "12121" + "2");
    EXPECT_EQ(BuildPostNetBars(QStringLiteral("55"))->mid(11, 5), QStringLiteral("22111"));

    EXPECT_EQ(RoyalMailCheckCharacter(QStringLiteral("SN34RD1A")), QLatin1Char('K'));
    EXPECT_EQ(GetRoyalMailPattern("0"), QStringLiteral("3300"));
    EXPECT_EQ(GetRoyalMailPattern("Z"), QStringLiteral("0033"));
    EXPECT_EQ(GetRoyalMailPattern("("), QStringLiteral("2"));
    EXPECT_EQ(GetRoyalMailPattern(")"), QStringLiteral("0"));
    EXPECT_EQ(GetRoyalMailPattern("a"), QString());
    auto one = BuildRoyalMailBars(QStringLiteral("5"));
    ASSERT_TRUE(one);
    EXPECT_EQ(one->size(), 10);
    // Brackets at the ends are the start and stop bars themselves.
    EXPECT_EQ(*BuildRoyalMailBars(QStringLiteral("(SN34RD1A)")), *BuildRoyalMailBars(QStringLiteral("SN34RD1A")));
    EXPECT_EQ(BuildRoyalMailBars(QStringLiteral("SN34RD1A"))->mid(33, 4), GetRoyalMailPattern("K"));
}

TEST(BarcodePatterns, CodabarStartAndStop)
{
    const std::string A = GetCodabarPattern("A"), B = GetCodabarPattern("B"), C = GetCodabarPattern("C"),
                      D = GetCodabarPattern("D");
    const struct { const char* data; std::string start, stop; int dataChars; } cases[] = {
        {"123", A, A, 3}, {"a123b", A, B, 3}, {"t1n", A, B, 1}, {"*12*", C, C, 2},
        {"e-$:/.+d", D, D, 6}, {"c9", C, A, 1}, {"9d", A, D, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        auto s = BuildCodabar(QString::fromLatin1(c.data));
        ASSERT_TRUE(s);
        EXPECT_EQ(s->pieces.front().widths, c.start);
        EXPECT_EQ(s->pieces.back().widths, c.stop);
        EXPECT_EQ(int(s->pieces.size()), c.dataChars + 2);
        EXPECT_EQ(s->data, QString::fromLatin1(c.data));   // printed as given
    }
}

TEST(BarcodeValidation, CharactersLengthsAndRefusals)
{
    struct Case {
        int type;
        QString data;
        bool charactersAllowed;
        bool drawn;
    };
    const Case cases[] = {
        // Digits-only symbologies.
        {BarcodeUpcA, "03600029145", true, true},
        {BarcodeUpcA, "036000291452", true, true},
        {BarcodeUpcA, "036000291453", true, false},   // wrong check digit
        {BarcodeUpcA, "0360002914", true, false},     // neither 11 nor 12 digits
        {BarcodeUpcA, "0360002914521", false, false}, // 13 digits: too long
        {BarcodeUpcA, "0360002914a", false, false},
        {BarcodeUpcA, "03600 029145", false, false},  // a blank inside
        {BarcodeEan13, "40063813339311", false, false},
        {BarcodeEan13, "4006381333931", true, true},
        {BarcodeEan13, "4006381333932", true, false},
        {BarcodeEan8, "551234579", false, false},
        {BarcodeEan8, "55123457", true, true},
        {BarcodeEan8, "551234", true, false},
        {BarcodeUpcE, "012345655", false, false},     // 9 digits
        {BarcodeUpcE, "12345", true, false},
        {BarcodeUpcE, "2123456", true, false},        // number system 2
        {BarcodeUpcE, "01234567", true, false},       // wrong check digit
        {BarcodeCode2of5, "0", true, true},
        {BarcodeCode2of5, "12A", false, false},
        {BarcodeInterleaved2of5, "1", true, true},
        {BarcodeCode128C, "1", true, true},
        {BarcodeCode128C, "12-3", false, false},
        {BarcodePostNet, "12345", true, true},
        {BarcodePostNet, "1234 5", false, false},
        // Code 128-A and -B: space to "_" / "~", the comma refused, the double quote allowed.
        {BarcodeCode128A, " !\"#$%&'()*+-./09:;<=>?@AZ[\\]^_", true, true},
        {BarcodeCode128A, "a", false, false},
        {BarcodeCode128A, "A,B", false, false},
        {BarcodeCode128B, "`az{|}~\"", true, true},
        {BarcodeCode128B, "a,b", false, false},
        {BarcodeCode128B, QString(QChar(0xe9)), false, false},
        // Code 39: capitals only; "*" is the start/stop pattern and refused in the data.
        {BarcodeCode39, "CODE 39-$/+%.", true, true},
        {BarcodeCode39, "abc", false, false},
        {BarcodeCode39, "A*B", true, false},
        {BarcodeCode39Extended, "A*B, \"x\"~", true, true},
        {BarcodeCode39Extended, QString(QChar(9)), false, false},
        // Codabar: lower-case start/stop letters only at the ends.
        {BarcodeCodabar, "a123b", true, true},
        {BarcodeCodabar, "A123B", false, false},
        {BarcodeCodabar, "12a3", true, false},
        {BarcodeCodabar, "1*2", true, false},
        {BarcodeCodabar, "ab", true, false},
        {BarcodeCodabar, "x", false, false},
        // Royal Mail CBC: capitals and digits; brackets only at the ends.
        {BarcodeRoyalMail, "SN34RD1A", true, true},
        {BarcodeRoyalMail, "(SN34RD1A)", true, true},
        {BarcodeRoyalMail, "SN(34", true, false},
        {BarcodeRoyalMail, "()", true, false},
        {BarcodeRoyalMail, "sn34", false, false},
        // Codes outside 0 to 13.
        {14, "12345", false, false},
        {15, "12345", false, false},
        {-1, "12345", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data.toStdString() + " type " + std::to_string(c.type));
        EXPECT_EQ(BarcodeCharactersAllowed(c.type, c.data), c.charactersAllowed);
        EXPECT_EQ(BarcodeDataEncodable(c.type, c.data), c.drawn);
    }
    EXPECT_EQ(BarcodeMaxLength(BarcodeUpcA), 12);
    EXPECT_EQ(BarcodeMaxLength(BarcodeUpcE), 8);
    EXPECT_EQ(BarcodeMaxLength(BarcodeEan13), 13);
    EXPECT_EQ(BarcodeMaxLength(BarcodeEan8), 8);
    EXPECT_EQ(BarcodeMaxLength(BarcodeCode39), 0);
}

TEST(SymbologyTable, DrawnTypesComeFirstAndTheListsHoldOnlyThem)
{
    EXPECT_EQ(kBarcodeTypeCount, 14);
    EXPECT_EQ(kSymbologyCount, 16);
    EXPECT_EQ(BarcodeTypeCaptions(),
              (QStringList{"UPC-A", "UPC-E", "EAN-13", "EAN-8", "Code 2 of 5", "Interleaved 2 of 5", "Code 128-A",
                           "Code 128-B", "Code 128-C", "Code 39", "Code 39 Extended", "Codabar", "PostNet",
                           "Royal Mail CBC"}));
    const struct { int type; const char* caption; bool draws; int listIndex; } cases[] = {
        {0, "UPC-A", true, 0},
        {13, "Royal Mail CBC", true, 13},
        {14, "Bookland + 2", false, -1},
        {15, "Bookland + 5", false, -1},
        {16, "", false, -1},
        {-1, "", false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(BarcodeTypeCaption(c.type), QString::fromLatin1(c.caption));
        EXPECT_EQ(BarcodeTypeDraws(c.type), c.draws);
        EXPECT_EQ(BarcodeListIndex(c.type), c.listIndex);
        EXPECT_EQ(FindSymbology(c.type) != nullptr, c.type >= 0 && c.type < 16);
    }
    // A code that draws nothing takes no characters and has no encoder.
    for (int t : {14, 15}) {
        EXPECT_TRUE(BarcodeAllowedCharacters(t).isEmpty());
        EXPECT_EQ(FindSymbology(t)->encoder, BarcodeEncoder::None);
    }
}

TEST(SymbologyTable, CharacterSetsAreTheRangesTheyStandFor)
{
    auto range = [](int first, int last, QChar except) {
        QString s;
        for (int c = first; c <= last; ++c)
            if (QChar(c) != except) s += QChar(c);
        return s;
    };
    auto sorted = [](QString s) {
        std::sort(s.begin(), s.end());
        return s;
    };
    EXPECT_EQ(sorted(BarcodeAllowedCharacters(BarcodeCode128A)), range(32, 95, QLatin1Char(',')));
    EXPECT_EQ(sorted(BarcodeAllowedCharacters(BarcodeCode128B)), range(32, 126, QLatin1Char(',')));
    EXPECT_EQ(sorted(BarcodeAllowedCharacters(BarcodeCode39Extended)), range(32, 126, QChar()));
    for (int t : {0, 1, 2, 3, 4, 5, 8, 12}) EXPECT_EQ(BarcodeAllowedCharacters(t), QStringLiteral("0123456789")) << t;
}
