// Designs that a project file can hold, however far their numbers are from sensible ones, load
// and paint on the board and on a page without crashing: every finite position, size and font
// size, every code the loader lets through, texts full of tags.
#include "app/ProjectFile.h"
#include "render/RenderFixture.h"

#include <QTemporaryDir>
#include <functional>
#include <limits>

using namespace rt;

namespace {

constexpr float kFloatMax = std::numeric_limits<float>::max();
constexpr double kDoubleMax = std::numeric_limits<double>::max();
constexpr double kTiny = std::numeric_limits<double>::denorm_min();

// One object of each drawn kind, with ordinary values.
std::vector<ObjectRecord> OrdinaryObjects(const QString& picturePath)
{
    std::vector<ObjectRecord> objects;
    objects.push_back(Text(QStringLiteral("Hello [#SRNO] [#DATE]"), 5, 5, 40, 10));
    for (int16_t type = 0; type < kBarcodeTypeCount; ++type)
        objects.push_back(Barcode(QStringLiteral("0360002914"), type, 5, 20, 40, 15));
    for (int16_t kind : {KindLine, KindRectangle, KindRoundedRectangle, KindEllipse})
        objects.push_back(Shape(kind, 10, 10, 20, 15, 3, 0x0000FF, 0x00FF00));
    objects.push_back(Field(0, 0, 10, 30, 30, 8));
    objects.push_back(Field(100, 115, 10, 30, 30, 8));
    ObjectRecord picture;
    picture.Kind = KindPicture;
    picture.X = 2;
    picture.Y = 2;
    picture.Width = 20;
    picture.Height = 20;
    picture.setText(picturePath);
    objects.push_back(picture);
    return objects;
}

struct Change {
    const char* what;
    std::function<void(ObjectRecord&)> apply;
};

const std::vector<Change>& Changes()
{
    static const std::vector<Change> changes = {
        {"as it is", [](ObjectRecord&) {}},
        {"far right and down", [](ObjectRecord& o) { o.X = kFloatMax; o.Y = kFloatMax; }},
        {"far left and up", [](ObjectRecord& o) { o.X = -kFloatMax; o.Y = -kFloatMax; }},
        {"a billion mm off", [](ObjectRecord& o) { o.X = 1e9f; o.Y = -1e9f; }},
        {"largest size", [](ObjectRecord& o) { o.Width = kDoubleMax; o.Height = kDoubleMax; }},
        {"most negative size", [](ObjectRecord& o) { o.Width = -kDoubleMax; o.Height = -kDoubleMax; }},
        {"sizes of a million mm", [](ObjectRecord& o) { o.Width = 1e6; o.Height = -1e6; }},
        {"smallest size", [](ObjectRecord& o) { o.Width = kTiny; o.Height = kTiny; }},
        {"no size", [](ObjectRecord& o) { o.Width = 0; o.Height = 0; }},
        {"largest font", [](ObjectRecord& o) { o.FontSize = kDoubleMax; }},
        {"most negative font", [](ObjectRecord& o) { o.FontSize = -kDoubleMax; }},
        {"font of a million points", [](ObjectRecord& o) { o.FontSize = 1e6; }},
        {"smallest font", [](ObjectRecord& o) { o.FontSize = kTiny; }},
        {"no font", [](ObjectRecord& o) { o.FontSize = 0; o.setFontName(QString()); }},
        {"codes at their limits", [](ObjectRecord& o) {
             o.Flag1 = true;
             o.Flag2 = true;
             o.Color = 0xFFFFFFFFu;
             if (o.Kind != KindDataField) o.Extra = std::numeric_limits<int32_t>::min();
             if (o.Kind == KindText) o.Style = -32768;
         }},
        {"text of tags and odd characters", [](ObjectRecord& o) {
             if (o.Kind == KindPicture) return;
             QString t = QStringLiteral("[#SRNO][[#][#DATE#]\t\r\n\x7f\x01");
             t += QString(QChar(0xFF));
             o.setText(t.repeated(30));
         }},
    };
    return changes;
}

class ExtremeDesignPaint : public RenderFixture {};

} // namespace

TEST_F(ExtremeDesignPaint, LoadedDesignsPaintOnTheBoardAndOnAPage)
{
    QTemporaryDir dir;
    const QString picturePath = dir.filePath(QStringLiteral("dot.png"));
    QImage dot(4, 4, QImage::Format_RGB32);
    dot.fill(Qt::red);
    ASSERT_TRUE(dot.save(picturePath));
    gMergeFieldUpper = 100;
    for (int i = 0; i <= 100; ++i) gMergeFields[static_cast<size_t>(i)] = QStringLiteral("9780201379624");
    PageImage page(210, 297, 150);
    target = &page.surface;

    const ProjectLimits limits{14};
    for (const Change& change : Changes()) {
        for (ObjectRecord object : OrdinaryObjects(picturePath)) {
            SCOPED_TRACE(std::string(change.what) + ", kind " + std::to_string(object.Kind) + ", style " +
                         std::to_string(object.Style));
            change.apply(object);
            const ProjectReadResult loaded = ParseProjectBytes(
                BuildProjectBytes({object}, SerialSettings{}, MergeSourceDescription{}), limits);
            if (!loaded.ok()) continue;   // refused with its reason: nothing to paint
            form->Objects = loaded.Project->Objects;
            form->SelectedIndex = 0;
            boardPass();
            EXPECT_TRUE(report.Painted);
            paintPass(10, 10, true);
            EXPECT_TRUE(report.Painted);
        }
    }
}
