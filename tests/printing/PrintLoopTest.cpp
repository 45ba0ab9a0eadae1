// The print loop against a recording target: every label it paints (place, serial number,
// merge record) and every page break, in order.
#include "app/frmMain.h"
#include "model/Globals.h"
#include "model/LabelLayout.h"
#include "model/SerialGlobals.h"
#include "merge/MergeSource.h"
#include "printing/PrintTargets.h"
#include "printing/PrintLoop.h"
#include "support/TestEnvironment.h"
#include "merge/MergePanel.h"
#include "printing/layouts/LabelLayoutPanel.h"
#include "printing/PrintPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct Painted {
    int sheet;       // 1-based page of the output (page breaks seen + 1)
    double x, y;
    int32_t serial;  // gSerialNumber while the label was painted
    int record;      // 1-based merge record current at the label, 0 without merge
};

class RecordingTarget final : public PrintRunTarget {
public:
    int records = 0;           // merge records the source holds
    bool showsSerial = true;   // the label carries the serial-number tag
    int opens = 0, closes = 0;
    int pageBreaks = 0;
    int current = 0;           // the record last read
    std::vector<Painted> labels;

    void openMergeSource() override
    {
        ++opens;
        current = 0;
    }
    bool readNextMergeRecord() override
    {
        if (current >= records) return false;
        ++current;
        return true;
    }
    void closeMergeSource() override { ++closes; }
    LabelPaintResult paintLabel(double x, double y) override
    {
        labels.push_back({pageBreaks + 1, x, y, gSerialNumber, current});
        LabelPaintResult r;
        r.serialUsed = showsSerial;
        return r;
    }
    bool pageBreak() override
    {
        ++pageBreaks;
        return true;
    }
};

SheetGeometry A4Fourteen()
{
    SheetGeometry g;
    g.across = 2;
    g.down = 7;
    g.labelWidth = 99;
    g.labelHeight = 38;
    g.leftMargin = 4.5;
    g.topMargin = 15;
    g.horizGutter = 2.5;
    g.vertGutter = 0;
    return g;
}

struct LoopCase {
    std::string name;
    int32_t from, to, copies;
    int records;               // -1: no merge
    bool preview;
    int32_t serialStart;
    // Expected: for each printed label in order, its page, serial number and record.
    std::vector<Painted> expectFirst;   // checked against the first labels (place included)
    size_t labelCount;
    int pageBreaks;
    int32_t serialAfter;
    std::vector<int> recordsPerPage;    // first record on each page (merge cases)
};

void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }

class PrintLoopTable : public ::testing::TestWithParam<LoopCase> {};

TEST_P(PrintLoopTable, WalksCopiesSheetsColumnsAndRows)
{
    const LoopCase& c = GetParam();
    ResetSerialSettings();
    gSerialNumber = c.serialStart;
    RecordingTarget t;
    t.records = c.records < 0 ? 0 : c.records;
    PrintRunOptions o;
    o.sheet = A4Fourteen();
    o.fromSheet = c.from;
    o.toSheet = c.to;
    o.copies = c.copies;
    o.mailshot = c.records >= 0;
    o.preview = c.preview;

    const PrintRunResult r = RunPrintLoop(o, t);

    ASSERT_EQ(t.labels.size(), c.labelCount);
    EXPECT_EQ(t.pageBreaks, c.pageBreaks);
    EXPECT_EQ(r.sheetsEnded, c.pageBreaks);
    EXPECT_EQ(r.labelsDrawn, static_cast<int64_t>(c.labelCount));
    EXPECT_EQ(gSerialNumber, c.serialAfter);
    EXPECT_FALSE(r.failed);
    for (size_t i = 0; i < c.expectFirst.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(t.labels[i].sheet, c.expectFirst[i].sheet);
        EXPECT_DOUBLE_EQ(t.labels[i].x, c.expectFirst[i].x);
        EXPECT_DOUBLE_EQ(t.labels[i].y, c.expectFirst[i].y);
        EXPECT_EQ(t.labels[i].serial, c.expectFirst[i].serial);
        EXPECT_EQ(t.labels[i].record, c.expectFirst[i].record);
    }
    for (size_t p = 0; p < c.recordsPerPage.size(); ++p) {
        SCOPED_TRACE(p);
        int first = -1;
        for (const Painted& l : t.labels)
            if (l.sheet == static_cast<int>(p) + 1) {
                first = l.record;
                break;
            }
        EXPECT_EQ(first, c.recordsPerPage[p]);
    }
    if (o.mailshot) {
        EXPECT_EQ(t.opens, c.preview ? 1 : c.copies);
        EXPECT_EQ(t.closes, t.opens);
    }
}

std::vector<Painted> LeftThenRight(int32_t serial)
{
    std::vector<Painted> out;
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 7; ++r) out.push_back({1, 4.5 + 101.5 * c, 15.0 + 38.0 * r, serial++, 0});
    return out;
}

std::vector<Painted> RecordsDownLeftColumn(int sheet, int firstRecord, int count, int32_t serial)
{
    std::vector<Painted> out;
    for (int r = 0; r < count; ++r) out.push_back({sheet, 4.5, 15.0 + 38.0 * r, serial++, firstRecord + r});
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintLoopTable,
    ::testing::Values(
        // 1001 to 1007 down the left column, 1008 to 1014 down the right; 1015 is next.
        LoopCase{"SerialDownEachColumn", 1, 1, 1, -1, false, 1001, LeftThenRight(1001), 14, 1, 1015, {}},
        // Two copies of sheets 1 to 2 with 28 records: pages carry records 1, 15, 1, 15, and
        // the serial number counts on through the copies.
        LoopCase{"TwoCopiesOfTwoSheets", 1, 2, 2, 28, false, 1, {{1, 4.5, 15, 1, 1}, {1, 4.5, 53, 2, 2}}, 56, 4, 57,
                 {1, 15, 1, 15}},
        // Sheets 3 and 4: the records of sheets 1 and 2 are used up undrawn, and the number
        // does not move for them.
        LoopCase{"RangeUsesUpEarlierRecords", 3, 4, 1, 56, false, 1001, RecordsDownLeftColumn(1, 29, 7, 1001), 28, 2,
                 1029, {29, 43}},
        // 20 records on 14 a sheet: records 15 to 20 down sheet 2's left column; sheet 2 ends
        // with a page break and no empty page follows.
        LoopCase{"DataEndsPartWayDownSheetTwo", 1, 2, 1, 20, false, 1, {}, 20, 2, 21, {1, 15}},
        // The same data from sheet 2 only: the same records at the same places.
        LoopCase{"DataEndsOnTheOnlySheetInRange", 2, 2, 1, 20, false, 1, RecordsDownLeftColumn(1, 15, 6, 1), 6, 1, 7,
                 {15}},
        // Data that end exactly at a sheet's end: no page break for the empty sheet after.
        LoopCase{"DataEndExactlyAtASheetsEnd", 1, 5, 1, 28, false, 1, {}, 28, 2, 29, {1, 15}},
        // An empty or zero copies box prints nothing.
        LoopCase{"NoCopies", 1, 1, 0, -1, false, 5, {}, 0, 0, 5, {}},
        // A range that ends before sheet 1 walks one sheet and draws nothing.
        LoopCase{"ToBelowOne", 1, 0, 1, -1, false, 5, {}, 0, 0, 5, {}},
        // The preview: sheet 1 of copy 1 only, no page break.
        LoopCase{"PreviewFirstSheetOnce", 1, 3, 3, -1, true, 1001, LeftThenRight(1001), 14, 0, 1015, {}},
        LoopCase{"PreviewOfARangeWithoutSheetOne", 2, 5, 1, -1, true, 1001, {}, 0, 0, 1001, {}}),
    [](const ::testing::TestParamInfo<LoopCase>& info) { return info.param.name; });

TEST(PrintLoop, SerialAdvancesByTheIncrementAndOnlyForLabelsThatShowIt)
{
    ResetSerialSettings();
    gSerialNumber = 10;
    gSerialIncrement = 5;
    RecordingTarget t;
    PrintRunOptions o;
    o.sheet = A4Fourteen();
    PrintRunResult r = RunPrintLoop(o, t);
    EXPECT_EQ(gSerialNumber, 10 + 14 * 5);
    EXPECT_EQ(t.labels[1].serial, 15);
    EXPECT_TRUE(r.serialAdvanced);

    // A label without the tag leaves the number alone.
    t = RecordingTarget();
    t.showsSerial = false;
    r = RunPrintLoop(o, t);
    EXPECT_EQ(gSerialNumber, 80);
    EXPECT_FALSE(r.serialAdvanced);

    // Numbers stop at the largest 32-bit value instead of wrapping round to negatives.
    gSerialNumber = 2147483647 - 12;
    gSerialIncrement = 1;
    t = RecordingTarget();
    RunPrintLoop(o, t);
    EXPECT_EQ(gSerialNumber, 2147483647);
    ResetSerialSettings();
}

TEST(PrintLoop, AFailingLabelOrPageBreakStopsTheRun)
{
    class Failing final : public PrintRunTarget {
    public:
        int paints = 0, failAt = 3;
        bool breakFails = false;
        void openMergeSource() override {}
        bool readNextMergeRecord() override { return true; }
        void closeMergeSource() override {}
        LabelPaintResult paintLabel(double, double) override
        {
            LabelPaintResult r;
            r.failed = ++paints == failAt;
            r.tagMissing = paints % 2 == 0;
            return r;
        }
        bool pageBreak() override { return !breakFails; }
    };
    PrintRunOptions o;
    o.sheet = A4Fourteen();
    o.toSheet = 3;
    o.copies = 2;
    Failing f;
    PrintRunResult r = RunPrintLoop(o, f);
    EXPECT_TRUE(r.failed);
    EXPECT_EQ(f.paints, 3);
    EXPECT_EQ(r.labelsDrawn, 2);
    EXPECT_EQ(r.labelsLackingTag, 1);

    Failing g;
    g.failAt = -1;
    g.breakFails = true;
    r = RunPrintLoop(o, g);
    EXPECT_TRUE(r.failed);
    EXPECT_EQ(g.paints, 14);   // the first sheet, then its page break fails
}

TEST(PrintLoop, PanelNumbersAreRoundedAndBounded)
{
    EXPECT_EQ(SheetNumberFromText(2.5), 2);
    EXPECT_EQ(SheetNumberFromText(3.5), 4);
    EXPECT_EQ(SheetNumberFromText(1e12), kMaxPrintSheet);
    EXPECT_EQ(SheetNumberFromText(-1e12), -kMaxPrintSheet);
    EXPECT_EQ(SheetNumberFromText(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(CopiesFromText(-3), 0);
    EXPECT_EQ(CopiesFromText(1e9), kMaxPrintCopies);
    EXPECT_EQ(CopiesFromText(0.5), 0);
    EXPECT_EQ(CopiesFromText(1.5), 2);
}

TEST(PrintLoop, SheetsThatRecordsFill)
{
    EXPECT_EQ(SheetsForRecords(20, 2, 7), 2);
    EXPECT_EQ(SheetsForRecords(28, 2, 7), 2);
    EXPECT_EQ(SheetsForRecords(29, 2, 7), 3);
    EXPECT_EQ(SheetsForRecords(0, 2, 7), 0);
    EXPECT_EQ(SheetsForRecords(5, 0, 7), 0);
    EXPECT_EQ(SheetsForRecords(2147483647, 1, 1), 2147483647);
}

TEST(PrintLoop, DamagedSheetCountsAreBounded)
{
    SheetGeometry g = A4Fourteen();
    g.across = 32767;
    g.down = -4;
    RecordingTarget t;
    PrintRunOptions o;
    o.sheet = g;
    RunPrintLoop(o, t);
    EXPECT_TRUE(t.labels.empty());
    g.down = 32767;
    o.sheet = g;
    RunPrintLoop(o, t);
    EXPECT_EQ(t.labels.size(), static_cast<size_t>(kMaxLabelsAcrossOrDown) * kMaxLabelsAcrossOrDown);
}

// The window's PrintLabels: the places come from the layout's stored millimetres, whatever
// the boxes show, and a run that used serial numbers marks the design modified.
class WindowPrintLabels : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppFolder();
        ResetSerialSettings();
        gLabelLayouts = BuiltInLabelLayouts();
        window = std::make_unique<frmMain>();
        strip = new QWidget(window.get());
        window->PanelLayout->CreateLabelLayoutPanel(strip);
        window->PanelPrint->FillPrinterChoices();
        window->PanelPrint->ConnectPrintPanel();
        window->PanelLayout->FillLabelLayoutList();
    }

    // The window's run, with its merge source, recording each label and page break.
    class Recorder final : public DesignPrintTarget {
    public:
        Recorder(frmMain& f, WindowPrintLabels& t)
            : DesignPrintTarget(f.Document, f.View, nullptr, f.PanelPrint->RunPaintOptions(), &f.PanelMerge->MergeSource),
              m_t(t)
        {
        }
        LabelPaintResult paintLabel(double x, double y) override
        {
            m_t.places.push_back({x, y});
            LabelPaintResult r;
            r.serialUsed = true;
            return r;
        }
        bool pageBreak() override
        {
            ++m_t.breaks;
            return true;
        }

    private:
        WindowPrintLabels& m_t;
    };
    void print()
    {
        Recorder r(*window, *this);
        window->PanelPrint->PrintLabels(r);
    }
    std::unique_ptr<frmMain> window;
    QWidget* strip = nullptr;
    std::vector<std::pair<double, double>> places;
    int breaks = 0;
};

TEST_F(WindowPrintLabels, PlacesComeFromTheLayoutsMillimetresInInches)
{
    window->UnitDivisor = 25.4;
    window->PanelLayout->ShowLabelLayout();   // the boxes show 0.18, 3.90, 0.10 ...
    ASSERT_EQ(window->PanelLayout->cboLabelLayout->currentText(), QStringLiteral("A4 14 per sheet"));
    window->PanelPrint->txtPrintFrom->setText(QStringLiteral("1"));
    window->PanelPrint->txtPrintTo->setText(QStringLiteral("1"));
    window->PanelPrint->txtNoCopies->setText(QStringLiteral("1"));
    gModified = false;
    print();
    ASSERT_EQ(places.size(), 14u);
    EXPECT_NEAR(places[7].first, 106.0, 1e-4);    // not (0.18 + 4.00) x 25.4 = 106.172
    EXPECT_NEAR(places[13].second, 15.0 + 6 * 38.0, 1e-4);
    EXPECT_EQ(breaks, 1);
    EXPECT_EQ(gSerialNumber, 1015);
    EXPECT_TRUE(gModified);
    EXPECT_FALSE(window->PanelPrint->PreviewMode);
}

TEST_F(WindowPrintLabels, MailshotReadsTheWindowsMergeSource)
{
    QTemporaryDir dir;
    QFile csv(dir.filePath(QStringLiteral("twenty.csv")));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write("Name\r\n");
    for (int i = 1; i <= 20; ++i) csv.write("Name " + QByteArray::number(i) + "\r\n");
    csv.close();
    window->PanelMerge->chkFirstRow->setChecked(true);
    ASSERT_TRUE(ImportTextFile(window->PanelMerge->MergeSource, csv.fileName(), true));
    window->PanelPrint->chkMailshot->setChecked(true);
    window->PanelPrint->txtPrintFrom->setText(QStringLiteral("1"));
    window->PanelPrint->txtPrintTo->setText(QStringLiteral("3"));
    print();
    EXPECT_EQ(places.size(), 20u);
    EXPECT_EQ(breaks, 2);
}
}  // namespace
