// The project file's format: what a save writes, byte for byte, and how files load.
#include "app/HandBuiltRecord.h"
#include "app/ProjectFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>

namespace {

const ProjectLimits kLimits{14};

ObjectRecord Make(int16_t kind, float x, float y, double w, double h)
{
    ObjectRecord r;
    r.Kind = kind;
    r.X = x;
    r.Y = y;
    r.Width = w;
    r.Height = h;
    return r;
}

// One object of every kind, each field set to something other than its default.
ObjectTable EveryKind(const QString& picturePath)
{
    ObjectTable t;
    ObjectRecord bc = Make(KindBarcode, 1.5f, 2.25f, 40.125, 15.5);
    bc.setText(QStringLiteral("0360002914")); bc.Style = 13; bc.setFontName(QStringLiteral("Liberation Mono"));
    bc.FontSize = 9.5; bc.Flag1 = true; bc.Flag2 = true; bc.Color = 0x00123456u; bc.Extra = 77;
    t.push_back(bc);
    ObjectRecord pic = Make(KindPicture, 10.f, 20.f, 30.0, 40.0);
    pic.setText(picturePath);
    t.push_back(pic);
    ObjectRecord txt = Make(KindText, -3.5f, 0.125f, 55.0, 7.75);
    txt.setText(QStringLiteral("Caf\u00e9 \u20ac5\r\n[#SRNO] [#DT3]")); txt.Style = 2;
    txt.setFontName(QStringLiteral("Liberation Serif")); txt.FontSize = 14.0; txt.Flag1 = true; txt.Flag2 = true;
    txt.Color = 0x000000FFu;
    t.push_back(txt);
    for (int16_t k : {KindLine, KindRectangle, KindRoundedRectangle, KindEllipse}) {
        ObjectRecord s = Make(k, 3.f + k, 4.f, 25.0, k == KindLine ? 0.0 : 12.0);
        s.Style = static_cast<int16_t>(k - 3);   // line weights 7 to 10
        s.Color = 0x0000FF00u + k;
        s.Extra = k == KindEllipse ? -1 : 0x00FF0000 + k;
        t.push_back(s);
    }
    ObjectRecord df = Make(KindDataField, 8.f, 9.f, 20.0, 12.0);
    df.setText(QStringLiteral("CustomerName")); df.Style = 100; df.setFontName(QStringLiteral("DejaVu Sans"));
    df.FontSize = 10.0; df.Flag1 = true; df.Flag2 = true; df.Color = 0x00808080u; df.Extra = FieldBarcodeBase + 15;
    t.push_back(df);
    return t;
}

SerialSettings SomeSerial()
{
    SerialSettings s;
    s.Prefix = QStringLiteral("INV-\u00c4");
    s.Number = 123456;
    s.Increment = 5;
    s.BarcodeType = 9;
    s.BarcodeWidth = 40;
    s.BarcodeHeight = 12;
    s.PrintText = false;
    return s;
}

MergeSourceDescription SomeMerge()
{
    MergeSourceDescription m;
    m.Path = QStringLiteral("/srv/data/customers.mdb");
    m.ImportType = 0;
    m.TableIndex = 2;
    m.Password = QStringLiteral("secret");
    m.LayoutIndex = 3;
    m.FirstRow = 1;
    m.Quote = 2;
    return m;
}

QByteArray Concat(std::initializer_list<QByteArray> records)
{
    QByteArray b;
    for (const QByteArray& r : records) b.append(r);
    return b;
}

LoadedProject ParseOk(const QByteArray& bytes)
{
    ProjectReadResult r = ParseProjectBytes(bytes, kLimits);
    EXPECT_TRUE(r.ok()) << r.Error.toStdString();
    return r.ok() ? *r.Project : LoadedProject{};
}

} // namespace

TEST(ProjectFileFormat, DesignWithEveryKindSavesAndLoadsBackEqualInEveryField)
{
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("logo.jpg"));
    { QFile f(picture); ASSERT_TRUE(f.open(QIODevice::WriteOnly)); f.write("jpeg"); }
    const ObjectTable design = EveryKind(picture);
    const QString path = dir.filePath(QStringLiteral("Shop.pmp"));

    QString error;
    ASSERT_TRUE(WriteProjectFile(path, design, SomeSerial(), SomeMerge(), &error)) << error.toStdString();
    EXPECT_EQ(QFileInfo(path).size(), qint64(design.size() + 2) * 333);

    const ProjectReadResult read = ReadProjectFile(path, kLimits);
    ASSERT_TRUE(read.ok()) << read.Error.toStdString();
    const LoadedProject& p = *read.Project;
    ASSERT_EQ(p.Objects.size(), design.size());
    for (size_t i = 0; i < design.size(); ++i) EXPECT_EQ(p.Objects[i], design[i]) << "object " << i;
    EXPECT_EQ(p.DroppedRecords, 0);
    EXPECT_TRUE(p.MissingPictures.empty());

    ASSERT_TRUE(p.Serial);
    EXPECT_EQ(p.Serial->Settings, SomeSerial());
    EXPECT_EQ(p.Serial->FirstRow, 1);
    EXPECT_EQ(p.Serial->Quote, 2);

    ASSERT_TRUE(p.Merge);
    EXPECT_EQ(p.Merge->Path, SomeMerge().Path);
    EXPECT_EQ(p.Merge->ImportType, 0);
    EXPECT_EQ(p.Merge->LayoutIndex, 3);
    EXPECT_EQ(p.Merge->StoredTableIndex, 2);
    EXPECT_EQ(p.Merge->TableIndexIn(3), 2);
    EXPECT_TRUE(p.Merge->Password.isEmpty()) << "the password must never reach the file";
    EXPECT_TRUE(p.Merge->DataFileMissing);   // /srv/data/customers.mdb does not exist here
}

TEST(ProjectFileFormat, SettingsRecordsMatchHandBuiltBytesAtEveryOffset)
{
    ObjectTable design;
    ObjectRecord txt;
    txt.Kind = KindText;
    txt.setText(QStringLiteral("Hello"));
    design.push_back(txt);
    SerialSettings s = SomeSerial();
    s.Number = 2000000;          // 0x001E8480: the 16-bit field keeps 0x8480
    s.BarcodeWidth = 35.5;       // rounds to 36
    s.BarcodeHeight = 34.5;      // rounds to 34
    s.BarcodeType = -1;
    const QByteArray bytes = BuildProjectBytes(design, s, SomeMerge());
    ASSERT_EQ(bytes.size(), 3 * 333);
    EXPECT_EQ(bytes.left(333), PackObjectRecord(txt));

    HandRecord serial;
    serial.f64(8, -1.0).f64(16, 2000000.0).kind(-2).text(26, "INV-\xc4", 250)
        .i16(276, static_cast<int16_t>(0x8480)).text(278, "12", 35).f64(313, 5.0).i16(321, 0).i16(323, 0)
        .i32(325, 36).i32(329, 34);
    HandRecord merge;
    merge.kind(-1).text(26, "/srv/data/customers.mdb", 250).i16(276, 0).text(278, "", 35)
        .i32(325, 3).i32(329, 2);
    const QByteArray expected[2] = {serial, merge};
    for (int r = 0; r < 2; ++r)
        for (int i = 0; i < 333; ++i)
            ASSERT_EQ(static_cast<unsigned char>(bytes[333 * (r + 1) + i]), static_cast<unsigned char>(expected[r][i]))
                << (r == 0 ? "serial" : "merge-source") << " record, offset " << i;
}

TEST(ProjectFileFormat, EmptyDesignIsTwoRecordsSerialThenMergeSource)
{
    MergeSourceDescription none;   // no merge source: blank path, no import type, no table
    const QByteArray bytes = BuildProjectBytes({}, SerialSettings{}, none);
    ASSERT_EQ(bytes.size(), 666);
    EXPECT_EQ(qFromLittleEndian<int16_t>(bytes.constData() + 24), -2);
    EXPECT_EQ(qFromLittleEndian<int16_t>(bytes.constData() + 333 + 24), -1);
    EXPECT_EQ(bytes.mid(333 + 26, 250), QByteArray(250, ' '));
    EXPECT_EQ(qFromLittleEndian<int16_t>(bytes.constData() + 333 + 276), -1);
    EXPECT_EQ(qFromLittleEndian<int32_t>(bytes.constData() + 333 + 329), -1);

    const LoadedProject p = ParseOk(bytes);
    EXPECT_TRUE(p.Objects.empty());
    ASSERT_TRUE(p.Serial && p.Merge);
    EXPECT_EQ(p.Serial->Settings, SerialSettings{});
    EXPECT_TRUE(p.Merge->Path.isEmpty());
    EXPECT_FALSE(p.Merge->DataFileMissing);
    EXPECT_EQ(p.Merge->TableIndexIn(5), std::nullopt);
}

TEST(ProjectFileFormat, A150ObjectDesignIs50616BytesAndLoadsWhole)
{
    ObjectTable design;
    for (int i = 0; i < 150; ++i) {
        ObjectRecord r;
        r.Kind = KindRectangle;
        r.X = static_cast<float>(i);
        r.Style = static_cast<int16_t>(i % 11);
        design.push_back(r);
    }
    const QByteArray bytes = BuildProjectBytes(design, SerialSettings{}, MergeSourceDescription{});
    EXPECT_EQ(bytes.size(), 50616);
    EXPECT_EQ(ParseOk(bytes).Objects, design);
}

TEST(ProjectFileFormat, SerialNumbersSurviveTheRoundTrip)
{
    for (int32_t n : {1001, 32767, 32768, 2000000, -1, -32768, -32769, 65535, 65536,
                      std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()}) {
        SerialSettings s;
        s.Number = n;
        const QByteArray bytes = BuildProjectBytes({}, s, MergeSourceDescription{});
        // The 16-bit field holds the low 16 bits, as an older reader expects.
        EXPECT_EQ(qFromLittleEndian<int16_t>(bytes.constData() + 276), static_cast<int16_t>(n & 0xFFFF)) << n;
        const LoadedProject p = ParseOk(bytes);
        ASSERT_TRUE(p.Serial);
        EXPECT_EQ(p.Serial->Settings.Number, n);
    }
}

TEST(ProjectFileFormat, OlderSerialRecordsReadTheSixteenBitField)
{
    struct Case { const char* what; int16_t field; double height; int32_t expected; };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"unused Height of an older file", 1001, 0.0, 1001},
        {"stored 65535 reads as -1", -1, 0.0, -1},
        {"whole number whose low bits differ", 5, 2000000.0, 5},
        {"fraction", static_cast<int16_t>(0x8480), 2000000.5, static_cast<int16_t>(0x8480)},
        {"not a number", 7, nan, 7},
        {"beyond 32 bits", 0, 4294967296.0, 0},
        {"matching whole number", static_cast<int16_t>(0x8480), 2000000.0, 2000000},
    };
    for (const Case& c : cases) {
        HandRecord serial = HandSerialRecord(c.field);
        serial.f64(16, c.height);
        const LoadedProject p = ParseOk(serial);
        ASSERT_TRUE(p.Serial) << c.what;
        EXPECT_EQ(p.Serial->Settings.Number, c.expected) << c.what;
    }
}

TEST(ProjectFileFormat, SerialRecordFieldsAndCheckBoxDigitsLoad)
{
    HandRecord serial = HandSerialRecord(42, "10");
    serial.f64(8, 12.0).f64(313, 2.5).i16(321, 1).i32(325, -3).i32(329, 250);
    const LoadedProject p = ParseOk(serial);
    ASSERT_TRUE(p.Serial);
    const SerialSettings& s = p.Serial->Settings;
    EXPECT_EQ(s.Prefix, QStringLiteral("SN"));
    EXPECT_EQ(s.Number, 42);
    EXPECT_EQ(s.BarcodeType, 12);
    EXPECT_EQ(s.Increment, 2);          // 2.5 rounds to even
    EXPECT_TRUE(s.PrintText);           // any non-zero value is true
    EXPECT_EQ(s.BarcodeWidth, -3.0);
    EXPECT_EQ(s.BarcodeHeight, 250.0);
    EXPECT_EQ(p.Serial->FirstRow, 1);
    EXPECT_EQ(p.Serial->Quote, 0);

    struct Digits { QByteArray field; int16_t first; int16_t quote; };
    for (const Digits& d : {Digits{"", 0, 0}, Digits{"2", 2, 2}, Digits{"x1", 0, 1}, Digits{"  01  ", 0, 1},
                            Digits{"1-", 1, 0}, Digits{"22", 2, 2}}) {
        const LoadedProject q = ParseOk(HandSerialRecord(1, d.field));
        ASSERT_TRUE(q.Serial) << d.field.constData();
        EXPECT_EQ(q.Serial->FirstRow, d.first) << d.field.constData();
        EXPECT_EQ(q.Serial->Quote, d.quote) << d.field.constData();
    }
}

TEST(ProjectFileFormat, HandBuiltFilesLoadByTheirTrailingRecords)
{
    const QByteArray a = HandTextRecord("first");
    const QByteArray b = HandTextRecord("second");
    const QByteArray serial = HandSerialRecord(77);
    const QByteArray merge = HandMergeRecord("/data/list.csv", 1, 4, -1);

    {   // No trailer: a plain object list; nothing else is touched.
        const LoadedProject p = ParseOk(Concat({a, b}));
        ASSERT_EQ(p.Objects.size(), 2u);
        EXPECT_EQ(p.Objects[1].Text, QStringLiteral("second"));
        EXPECT_FALSE(p.Serial);
        EXPECT_FALSE(p.Merge);
    }
    {   // Serial settings only.
        const LoadedProject p = ParseOk(Concat({a, serial}));
        EXPECT_EQ(p.Objects.size(), 1u);
        ASSERT_TRUE(p.Serial);
        EXPECT_EQ(p.Serial->Settings.Number, 77);
        EXPECT_FALSE(p.Merge);
    }
    {   // Merge source only: an empty design with that layout and source.
        const LoadedProject p = ParseOk(merge);
        EXPECT_TRUE(p.Objects.empty());
        EXPECT_FALSE(p.Serial);
        ASSERT_TRUE(p.Merge);
        EXPECT_EQ(p.Merge->Path, QStringLiteral("/data/list.csv"));
        EXPECT_EQ(p.Merge->ImportType, 1);
        EXPECT_EQ(p.Merge->LayoutIndex, 4);
        EXPECT_EQ(p.Merge->TableIndexIn(10), std::nullopt);
    }
    {   // Both, in the order a save writes them.
        const LoadedProject p = ParseOk(Concat({a, b, serial, merge}));
        EXPECT_EQ(p.Objects.size(), 2u);
        EXPECT_TRUE(p.Serial && p.Merge);
        EXPECT_EQ(p.DroppedRecords, 0);
    }
    {   // Wrong order: the serial record is read; the merge record before it never becomes an object.
        const LoadedProject p = ParseOk(Concat({a, merge, serial}));
        ASSERT_EQ(p.Objects.size(), 1u);
        EXPECT_EQ(p.Objects[0].Kind, KindText);
        EXPECT_TRUE(p.Serial);
        EXPECT_FALSE(p.Merge);
        EXPECT_EQ(p.DroppedRecords, 1);
    }
    {   // Settings records in the middle of the objects are dropped, not applied.
        const LoadedProject p = ParseOk(Concat({serial, a, merge, b}));
        EXPECT_EQ(p.Objects.size(), 2u);
        EXPECT_FALSE(p.Serial);
        EXPECT_FALSE(p.Merge);
        EXPECT_EQ(p.DroppedRecords, 2);
    }
    {   // Two serial records: the last one is read, the other dropped.
        const LoadedProject p = ParseOk(Concat({a, HandSerialRecord(5), serial, merge}));
        ASSERT_TRUE(p.Serial);
        EXPECT_EQ(p.Serial->Settings.Number, 77);
        EXPECT_EQ(p.Objects.size(), 1u);
    }
    {   // A short last record: the file is not a whole number of records and is refused.
        for (int cut : {1, 100, 166, 167, 300, 332}) {
            const QByteArray bytes = Concat({a, serial, merge}).left(3 * 333 - cut);
            const ProjectReadResult r = ParseProjectBytes(bytes, kLimits);
            EXPECT_FALSE(r.ok()) << cut;
            EXPECT_TRUE(r.Error.contains(QStringLiteral("not a whole number"))) << r.Error.toStdString();
        }
    }
}

TEST(ProjectFileFormat, PasswordOfAnOlderFileIsReadButNeverWrittenBack)
{
    const LoadedProject p = ParseOk(HandMergeRecord("/data/db.mdb", 0, 0, 1, "  pw 123  "));
    ASSERT_TRUE(p.Merge);
    EXPECT_EQ(p.Merge->Password, QStringLiteral("pw 123"));

    MergeSourceDescription m;
    m.Path = p.Merge->Path;
    m.ImportType = 0;
    m.Password = p.Merge->Password;   // the session's password
    const QByteArray saved = BuildProjectBytes({}, SerialSettings{}, m);
    EXPECT_EQ(saved.mid(333 + 278, 35), QByteArray(35, ' '));
    EXPECT_FALSE(saved.contains("pw 123"));
}

TEST(ProjectFileFormat, ListIndexesOutsideTheirListsAreLeftUnapplied)
{
    for (int32_t layout : {-1, 14, 1000, std::numeric_limits<int32_t>::min()}) {
        const LoadedProject p = ParseOk(HandMergeRecord("", -1, layout, -1));
        ASSERT_TRUE(p.Merge);
        EXPECT_EQ(p.Merge->LayoutIndex, std::nullopt) << layout;
    }
    EXPECT_EQ(ParseOk(HandMergeRecord("", -1, 13, -1)).Merge->LayoutIndex, 13);

    const LoadedProject p = ParseOk(HandMergeRecord("/x.mdb", 0, 0, 3));
    EXPECT_EQ(p.Merge->TableIndexIn(4), 3);
    EXPECT_EQ(p.Merge->TableIndexIn(3), std::nullopt);
    EXPECT_EQ(p.Merge->TableIndexIn(0), std::nullopt);
    EXPECT_EQ(ParseOk(HandMergeRecord("/x.mdb", 0, 0, -7)).Merge->TableIndexIn(10), std::nullopt);
}

TEST(ProjectFileFormat, LongTextsAreCutToTheirFields)
{
    MergeSourceDescription m;
    m.Path = QStringLiteral("/") + QString(300, QLatin1Char('p'));
    SerialSettings s;
    s.Prefix = QString(260, QLatin1Char('x'));
    const LoadedProject p = ParseOk(BuildProjectBytes({}, s, m));
    EXPECT_EQ(p.Serial->Settings.Prefix, QString(250, QLatin1Char('x')));
    EXPECT_EQ(p.Merge->Path, m.Path.left(250));
}
