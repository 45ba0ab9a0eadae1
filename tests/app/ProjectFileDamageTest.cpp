// Damaged and foreign files, missing pictures and data files, and saves that fail.
#include "app/HandBuiltRecord.h"
#include "app/ProjectFile.h"
#include "model/SerialGlobals.h"
#include "support/WriteBlocker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>
#include <sys/stat.h>

namespace {

const ProjectLimits kLimits{14};
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

QByteArray Concat(std::initializer_list<QByteArray> records)
{
    QByteArray b;
    for (const QByteArray& r : records) b.append(r);
    return b;
}

QByteArray ValidProject()
{
    return Concat({HandTextRecord("kept"), HandSerialRecord(1001), HandMergeRecord("", -1, 0, -1)});
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray ReadBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

ObjectTable ManyObjects(int n)
{
    ObjectTable t;
    for (int i = 0; i < n; ++i) {
        ObjectRecord r;
        r.Kind = KindText;
        r.X = static_cast<float>(i % 100);
        r.setText(QStringLiteral("Object %1").arg(i));
        t.push_back(r);
    }
    return t;
}

} // namespace

TEST(ProjectFileDamage, FilesThatAreNoProjectAreRefusedWithAReason)
{
    QByteArray randomRecords(20 * 333, '\0');
    QRandomGenerator gen(8);
    for (char& c : randomRecords) c = static_cast<char>(gen.bounded(256));
    QByteArray randomOdd = randomRecords.left(4000);

    struct Case { const char* what; QByteArray bytes; const char* reasonPart; };
    const Case cases[] = {
        {"empty", QByteArray(), "empty"},
        {"truncated", ValidProject().left(3 * 333 - 10), "not a whole number"},
        {"one byte too many", ValidProject() + 'x', "not a whole number"},
        {"random bytes in records", randomRecords, "no label objects"},
        {"random bytes", randomOdd, "not a whole number"},
        {"zero bytes", QByteArray(10 * 333, '\0'), "no label objects"},
        {"blank and deleted slots only", Concat({HandRecord().kind(0), HandRecord().kind(-100)}), "no label objects"},
        {"text document", QByteArray("Hello world\n").repeated(100), "not a whole number"},
    };
    for (const Case& c : cases) {
        const ProjectReadResult r = ParseProjectBytes(c.bytes, kLimits);
        EXPECT_FALSE(r.ok()) << c.what;
        EXPECT_TRUE(r.Error.contains(QLatin1String(c.reasonPart))) << c.what << ": " << r.Error.toStdString();
    }
}

TEST(ProjectFileDamage, RecordsWithBadNumbersOrCodesRefuseTheWholeFile)
{
    auto text = [] { return HandTextRecord("t"); };
    auto barcode = [](int16_t type) { HandRecord r; r.kind(1).i16(276, type).text(26, "123", 250); return r; };
    auto shape = [](int16_t kind, int16_t weight) { HandRecord r; r.kind(kind).i16(276, weight); return r; };
    auto field = [](int16_t index, int32_t format) { HandRecord r; r.kind(20).i16(276, index).i32(329, format); return r; };
    auto serialWith = [](auto change) { HandRecord r = HandSerialRecord(1); change(r); return r; };

    struct Case { const char* what; QByteArray record; bool trailer; };
    const Case cases[] = {
        {"X not a number", text().f32(0, std::numeric_limits<float>::quiet_NaN()), false},
        {"Y infinite", text().f32(4, -std::numeric_limits<float>::infinity()), false},
        {"Width not a number", text().f64(8, kNaN), false},
        {"Height infinite", text().f64(16, kInf), false},
        {"FontSize infinite", text().f64(313, kInf), false},
        {"FontSize 1e308", text().f64(313, 1e308), false},
        {"FontSize above the largest size", text().f64(313, kMaxFontSize * 1.0000001), false},
        {"FontSize below 0", text().f64(313, -1.0), false},
        {"barcode FontSize 1e20", barcode(0).f64(313, 1e20), false},
        {"picture FontSize -1e308", HandRecord().kind(2).f64(313, -1e308), false},
        {"picture size not a number", HandRecord().kind(2).f64(8, kNaN), false},
        {"barcode type 14", barcode(14), false},
        {"barcode type -1", barcode(-1), false},
        {"barcode type 32767", barcode(32767), false},
        {"line weight 11", shape(10, 11), false},
        {"rectangle weight -1", shape(11, -1), false},
        {"rounded rectangle weight 100", shape(12, 100), false},
        {"ellipse weight -32768", shape(13, -32768), false},
        {"field index 101", field(101, 0), false},
        {"field index -1", field(-1, 0), false},
        {"field format 3", field(0, 3), false},
        {"field format 99", field(0, 99), false},
        {"field format 116", field(0, 116), false},
        {"field format -1", field(0, -1), false},
        {"serial type not a number", serialWith([](HandRecord& r) { r.f64(8, kNaN); }), true},
        {"serial type 14", serialWith([](HandRecord& r) { r.f64(8, 14.0); }), true},
        {"serial type -2", serialWith([](HandRecord& r) { r.f64(8, -2.0); }), true},
        {"serial type 1e300", serialWith([](HandRecord& r) { r.f64(8, 1e300); }), true},
        {"serial increment infinite", serialWith([](HandRecord& r) { r.f64(313, kInf); }), true},
        {"serial increment 40000", serialWith([](HandRecord& r) { r.f64(313, 40000.0); }), true},
        {"check box digit 3", serialWith([](HandRecord& r) { r.text(278, "30", 35); }), true},
        {"quote digit 9", serialWith([](HandRecord& r) { r.text(278, "19", 35); }), true},
        {"import type 3", HandMergeRecord("", 3, 0, -1), true},
        {"import type -2", HandMergeRecord("", -2, 0, -1), true},
    };
    for (const Case& c : cases) {
        // Behind a good object, and (for objects) before the settings records.
        const QByteArray bytes = c.trailer ? Concat({text(), c.record})
                                           : Concat({text(), c.record, HandSerialRecord(1), HandMergeRecord("", -1, 0, -1)});
        const ProjectReadResult r = ParseProjectBytes(bytes, kLimits);
        EXPECT_FALSE(r.ok()) << c.what;
        EXPECT_TRUE(r.Error.startsWith(QStringLiteral("record 2 holds"))) << c.what << ": " << r.Error.toStdString();
    }
}

TEST(ProjectFileDamage, CodesAtTheEdgesOfTheirRangesLoad)
{
    auto barcode = [](int16_t type) { HandRecord r; r.kind(1).i16(276, type); return r; };
    auto shape = [](int16_t kind, int16_t weight) { HandRecord r; r.kind(kind).i16(276, weight); return r; };
    auto field = [](int16_t index, int32_t format) { HandRecord r; r.kind(20).i16(276, index).i32(329, format); return r; };
    const QByteArray bytes = Concat({barcode(0), barcode(13), shape(10, 0), shape(13, 10), field(0, 0), field(100, 2),
                                     field(5, 100), field(5, 115), HandTextRecord("0").f64(313, 0.0),
                                     HandTextRecord("max").f64(313, kMaxFontSize), barcode(1).f64(313, 0.5),
                                     HandSerialRecord(1, "22").f64(8, -1.0).f64(313, -32768.0),
                                     HandMergeRecord("", 2, 0, -1)});
    const ProjectReadResult r = ParseProjectBytes(bytes, kLimits);
    ASSERT_TRUE(r.ok()) << r.Error.toStdString();
    EXPECT_EQ(r.Project->Objects.size(), 11u);
    EXPECT_EQ(r.Project->Objects[9].FontSize, kMaxFontSize);
    EXPECT_EQ(r.Project->Serial->Settings.BarcodeType, -1);
    EXPECT_EQ(r.Project->Serial->Settings.Increment, -32768);
}

TEST(ProjectFileDamage, UnknownKindsAreDroppedAndTheRestLoads)
{
    const QByteArray bytes = Concat({HandTextRecord("a"), HandRecord().kind(0), HandRecord().kind(7).f64(8, kNaN),
                                     HandRecord().kind(-100), HandRecord().kind(32000), HandTextRecord("b"),
                                     HandRecord().kind(-3)});
    const ProjectReadResult r = ParseProjectBytes(bytes, kLimits);
    ASSERT_TRUE(r.ok()) << r.Error.toStdString();
    ASSERT_EQ(r.Project->Objects.size(), 2u);
    EXPECT_EQ(r.Project->Objects[0].Text, QStringLiteral("a"));
    EXPECT_EQ(r.Project->Objects[1].Text, QStringLiteral("b"));
    EXPECT_EQ(r.Project->DroppedRecords, 5);
}

TEST(ProjectFileDamage, ReadingARefusedFileNamesItAndChangesNoSetting)
{
    QTemporaryDir dir;
    ResetSerialSettings();
    gSerialNumber = 4711;
    const SerialSettings before = CurrentSerialSettings();

    const QString bad = dir.filePath(QStringLiteral("bad.pmp"));
    WriteBytes(bad, ValidProject().left(500));
    const QString huge = dir.filePath(QStringLiteral("huge.pmp"));
    {
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(50LL * 1024 * 1024));   // 50 MB, sparse
    }
    const QString empty = dir.filePath(QStringLiteral("empty.pmp"));
    WriteBytes(empty, QByteArray());

    struct Case { QString path; const char* reasonPart; };
    for (const Case& c : {Case{bad, "not a whole number"}, Case{huge, "too large"}, Case{empty, "empty"},
                          Case{dir.filePath(QStringLiteral("none.pmp")), "does not exist"},
                          Case{dir.path(), "not a regular file"}, Case{QStringLiteral("/dev/zero"), "not a regular file"}}) {
        const ProjectReadResult r = ReadProjectFile(c.path, kLimits);
        EXPECT_FALSE(r.ok()) << c.path.toStdString();
        EXPECT_TRUE(r.Error.contains(c.path)) << r.Error.toStdString();
        EXPECT_TRUE(r.Error.contains(QLatin1String(c.reasonPart))) << r.Error.toStdString();
    }
    EXPECT_EQ(CurrentSerialSettings(), before);
    ResetSerialSettings();
}

TEST(ProjectFileDamage, ALargestDesignLoadsAndOneMoreObjectIsRefused)
{
    QByteArray bytes = BuildProjectBytes(ManyObjects(kMaxProjectObjects), SerialSettings{}, MergeSourceDescription{});
    const ProjectReadResult ok = ParseProjectBytes(bytes, kLimits);
    ASSERT_TRUE(ok.ok()) << ok.Error.toStdString();
    EXPECT_EQ(ok.Project->Objects.size(), size_t(kMaxProjectObjects));

    bytes.prepend(HandTextRecord("one too many"));
    const ProjectReadResult tooMany = ParseProjectBytes(bytes, kLimits);
    EXPECT_FALSE(tooMany.ok());
    EXPECT_TRUE(tooMany.Error.contains(QLatin1String("too large")));

    QString error;
    EXPECT_FALSE(WriteProjectFile(QDir::temp().filePath(QStringLiteral("never.pmp")), ManyObjects(kMaxProjectObjects + 1),
                                  SerialSettings{}, MergeSourceDescription{}, &error));
    EXPECT_TRUE(error.contains(QLatin1String("at most"))) << error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(QDir::temp().filePath(QStringLiteral("never.pmp"))));
}

TEST(ProjectFileDamage, PicturesAndDataFilesCountOnlyAsRegularFiles)
{
    QTemporaryDir dir;
    const QString present = dir.filePath(QStringLiteral("logo.jpg"));
    WriteBytes(present, "jpeg");
    const QString fifo = dir.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    const QString link = dir.filePath(QStringLiteral("link.jpg"));
    ASSERT_TRUE(QFile::link(present, link));

    auto picture = [](const QString& path) {
        ObjectRecord r;
        r.Kind = KindPicture;
        r.setText(path);
        return r;
    };
    ObjectRecord text;
    text.Kind = KindText;
    text.setText(QStringLiteral("between"));
    const ObjectTable design = {picture(present), picture(dir.filePath(QStringLiteral("gone.jpg"))),
                                picture(QStringLiteral("/dev/zero")), text, picture(fifo), picture(dir.path()),
                                picture(link), picture(QString())};
    const QString path = dir.filePath(QStringLiteral("pics.pmp"));
    ASSERT_TRUE(WriteProjectFile(path, design, SerialSettings{}, MergeSourceDescription{}));
    const ProjectReadResult r = ReadProjectFile(path, kLimits);
    ASSERT_TRUE(r.ok()) << r.Error.toStdString();
    EXPECT_EQ(r.Project->MissingPictures, (std::vector<int>{1, 2, 4, 5, 7}));

    struct DataCase { QString path; bool missing; };
    for (const DataCase& d : {DataCase{present, false}, DataCase{QString(), false},
                              DataCase{dir.filePath(QStringLiteral("gone.csv")), true},
                              DataCase{QStringLiteral("/dev/zero"), true}, DataCase{fifo, true}, DataCase{dir.path(), true}}) {
        MergeSourceDescription m;
        m.Path = d.path;
        m.ImportType = 1;
        ASSERT_TRUE(WriteProjectFile(path, {}, SerialSettings{}, m));
        const ProjectReadResult q = ReadProjectFile(path, kLimits);
        ASSERT_TRUE(q.ok());
        EXPECT_EQ(q.Project->Merge->DataFileMissing, d.missing) << d.path.toStdString();
    }
}

TEST(ProjectFileDamage, ASaveThatCannotBeWrittenFailsAndLeavesTheOldFileWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Shop.pmp"));
    ASSERT_TRUE(WriteProjectFile(path, ManyObjects(3), SerialSettings{}, MergeSourceDescription{}));
    const QByteArray old = ReadBytes(path);
    ASSERT_EQ(old.size(), 5 * 333);

    // A read-only folder (for root also a file-size limit, as a full disk would give).
    {
        QString error;
        bool saved2000 = true;
        {
            WriteBlocker block(dir.path());
            saved2000 = WriteProjectFile(path, ManyObjects(2000), SerialSettings{}, MergeSourceDescription{}, &error);
        }
        EXPECT_FALSE(saved2000);
        EXPECT_TRUE(error.startsWith(QStringLiteral("The project could not be saved to ") + path)) << error.toStdString();
        EXPECT_EQ(ReadBytes(path), old);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Shop.pmp")});
    }

    // A folder that cannot exist: its parent is a regular file.
    {
        QString error;
        const QString inFile = path + QStringLiteral("/Other.pmp");
        EXPECT_FALSE(WriteProjectFile(inFile, ManyObjects(1), SerialSettings{}, MergeSourceDescription{}, &error));
        EXPECT_TRUE(error.contains(inFile)) << error.toStdString();
        EXPECT_EQ(ReadBytes(path), old);
    }

    // A folder in place of the file.
    {
        const QString folder = dir.filePath(QStringLiteral("Folder.pmp"));
        ASSERT_TRUE(QDir().mkdir(folder));
        QString error;
        EXPECT_FALSE(WriteProjectFile(folder, ManyObjects(1), SerialSettings{}, MergeSourceDescription{}, &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_TRUE(QFileInfo(folder).isDir());
    }

    {
        QString error;
        EXPECT_FALSE(WriteProjectFile(QString(), {}, SerialSettings{}, MergeSourceDescription{}, &error));
        EXPECT_FALSE(error.isEmpty());
    }

    // A save that succeeds replaces a longer old file completely.
    ASSERT_TRUE(WriteProjectFile(path, {}, SerialSettings{}, MergeSourceDescription{}));
    EXPECT_EQ(QFileInfo(path).size(), 666);
}
