// Each kind of object painted on the board and on the preview page: lines by the shape of
// their box, outlines and fills, rounded corners, ellipses, pen widths, text alignment and
// pictures stretched into their box (a JPEG and a metafile written here).
#include "RenderFixture.h"
#include "support/MetafileWriter.h"


#include <QComboBox>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <cmath>

using namespace rt;

namespace {

constexpr uint32_t kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000;

// Where a label position lands on a surface: pixels per millimetre and the origin.
struct Mapper {
    double pxPerMm;
    double ox, oy;
    int x(double mm) const { return int(std::nearbyint((ox + mm) * pxPerMm)); }
    int y(double mm) const { return int(std::nearbyint((oy + mm) * pxPerMm)); }
};

// The shapes every surface gets, in label millimetres.
void AddShapes(PainterHost& f)
{
    f.Objects.push_back(Shape(KindLine, 10, 10, 10, 3, 1, kRed));     // horizontal
    f.Objects.push_back(Shape(KindLine, 30, 10, 3, 10, 1, kRed));     // vertical
    f.Objects.push_back(Shape(KindLine, 50, 10, 5, 5, 1, kRed));      // square box: vertical
    f.Objects.push_back(Shape(KindRectangle, 10, 25, 20, 10, 2, kRed, -1));
    f.Objects.push_back(Shape(KindRectangle, 35, 25, 10, 10, 1, kRed, 0));        // filled black
    f.Objects.push_back(Shape(KindRectangle, 50, 25, 10, 10, 0, kRed, -1));       // invisible
    f.Objects.push_back(Shape(KindRoundedRectangle, 65, 25, 20, 10, 1, 0, kGreen));
    f.Objects.push_back(Shape(KindEllipse, 10, 40, 20, 10, 0, 0, kBlue));
    f.Objects.push_back(Shape(KindRectangle, 35, 40, 10, 10, 0, 0, kGreen));     // fill, no pen
}

void ExpectShapes(const QImage& img, const Mapper& m, const char* where)
{
    SCOPED_TRACE(where);
    // Horizontal line along the top edge, from the left edge, its last pixel left out.
    EXPECT_TRUE(IsColor(img, m.x(15), m.y(10), Qt::red)) << "horizontal line";
    EXPECT_TRUE(IsColor(img, m.x(15), m.y(12), Qt::white)) << "not along the bottom";
    EXPECT_TRUE(IsColor(img, m.x(10), m.y(11.5), Qt::white)) << "no vertical part";
    EXPECT_TRUE(IsColor(img, m.x(20) + 2, m.y(10), Qt::white)) << "ends at the right edge";
    // Vertical lines along the left edge.
    EXPECT_TRUE(IsColor(img, m.x(30), m.y(15), Qt::red)) << "vertical line";
    EXPECT_TRUE(IsColor(img, m.x(32), m.y(15), Qt::white));
    EXPECT_TRUE(IsColor(img, m.x(50), m.y(12.5), Qt::red)) << "square box gives a vertical line";
    EXPECT_TRUE(IsColor(img, m.x(52.5), m.y(10), Qt::white)) << "square box: not horizontal";
    // Outline without fill, filled black, invisible.
    EXPECT_TRUE(IsColor(img, m.x(20), m.y(30), Qt::white)) << "no fill";
    EXPECT_TRUE(IsColor(img, m.x(10), m.y(30), Qt::red)) << "outline";
    EXPECT_TRUE(IsColor(img, m.x(40), m.y(30), Qt::black)) << "fill 0 is black";
    EXPECT_TRUE(InkBox(img, QRect(QPoint(m.x(49), m.y(24)), QPoint(m.x(61), m.y(36)))).isNull()) << "pen 0, no fill";
    // Rounded rectangle: filled, outlined, its corners cut.
    EXPECT_TRUE(IsColor(img, m.x(75), m.y(30), Qt::green)) << "rounded fill";
    EXPECT_TRUE(IsColor(img, m.x(75), m.y(25), Qt::black)) << "rounded outline";
    EXPECT_TRUE(IsColor(img, m.x(65) + 1, m.y(25) + 1, Qt::white)) << "rounded corner";
    // Ellipse: the centre filled, the box's corner empty.
    EXPECT_TRUE(IsColor(img, m.x(20), m.y(45), Qt::blue)) << "ellipse";
    EXPECT_TRUE(IsColor(img, m.x(10) + 2, m.y(40) + 2, Qt::white)) << "ellipse corner";
    // A fill without a pen reaches the box's edges.
    EXPECT_TRUE(IsColor(img, m.x(35) + 1, m.y(40) + 1, Qt::green)) << "fill without pen";
}

// How many pixels of the colour a row crosses near a point.
int RunLength(const QImage& img, int x, int y, QColor c, int span = 12)
{
    int n = 0;
    for (int i = x - span; i <= x + span; ++i) n += IsColor(img, i, y, c) ? 1 : 0;
    return n;
}

class PaintKinds : public RenderFixture {};

TEST_F(PaintKinds, ShapesOnTheBoard)
{
    AddShapes(*form);
    boardPass();
    ExpectShapes(boardImage(), Mapper{4.0, 50, 45}, "board");
    // Pens are in screen pixels: the 2-pixel outline is 2 pixels wide.
    EXPECT_EQ(RunLength(boardImage(), bx(10), by(30), Qt::red), 2);
}

TEST_F(PaintKinds, ShapesOnThePreviewPage)
{
    auto page = PageImage::Preview(210, 297);
    target = &page->surface;
    form->PreviewMode = true;
    AddShapes(*form);
    paintPass(20, 30, true);
    const double pxPerMm = 96.0 / 25.4 * 3;
    ExpectShapes(page->surface.image(), Mapper{pxPerMm, 20, 30}, "preview");
    // On the preview page a pen is three times as wide, as the page is three times the size.
    EXPECT_EQ(RunLength(page->surface.image(), int(std::nearbyint(30 * pxPerMm)), int(std::nearbyint(60 * pxPerMm)),
                        Qt::red),
              6);
}

TEST_F(PaintKinds, PenWidthStaysInScreenPixelsAtEveryZoom)
{
    // 2 pixels per board unit: the board at half the size.
    form->picBoard->surface().setScale(0, 0, 400, 300);
    form->Zoom = 0.5;
    add(Shape(KindRectangle, 10, 10, 40, 20, 3, kRed, -1));
    boardPass();
    const Mapper m{2.0, form->OriginX, form->OriginY};
    EXPECT_EQ(RunLength(boardImage(), m.x(10), m.y(20), Qt::red, 6), 3);
}

TEST_F(PaintKinds, RoundedCornerFollowsTheZoom)
{
    add(Shape(KindRoundedRectangle, 10, 10, 40, 20, 0, 0, 0x000000));
    boardPass();
    // 12 pixels of corner ellipse at 100 %: the corner pixel two in is still empty.
    EXPECT_TRUE(IsColor(boardImage(), bx(10) + 1, by(10) + 1, Qt::white));
    EXPECT_TRUE(IsColor(boardImage(), bx(10) + 6, by(10) + 6, Qt::black));
    form->Zoom = 3.0;   // 36 pixels of corner ellipse
    boardPass();
    EXPECT_TRUE(IsColor(boardImage(), bx(10) + 4, by(10) + 4, Qt::white));
    EXPECT_TRUE(IsColor(boardImage(), bx(10) + 14, by(10) + 14, Qt::black));
}

TEST_F(PaintKinds, TextAlignment)
{
    struct Case { int16_t align; const char* name; };
    for (const Case c : {Case{0, "left"}, Case{1, "right"}, Case{2, "centre"}}) {
        form->Objects.clear();
        add(Text(QStringLiteral("HHHH"), 10, 10, 60, 10, c.align, 12));
        boardPass();
        const QRect ink = InkBox(boardImage(), QRect(QPoint(bx(0), by(5)), QPoint(bx(99), by(25))));
        ASSERT_FALSE(ink.isNull()) << c.name;
        if (c.align == 0) { EXPECT_NEAR(ink.left(), bx(10), 3) << c.name; }
        if (c.align == 1) { EXPECT_NEAR(ink.right(), bx(70), 3) << c.name; }
        if (c.align == 2) { EXPECT_NEAR((ink.left() + ink.right()) / 2.0, bx(40), 3) << c.name; }
        EXPECT_NEAR(ink.top(), by(10), 8) << c.name;   // the text hangs from its top edge
    }
}

TEST_F(PaintKinds, TextSizeFollowsTheZoomAndMultipleLinesStepDown)
{
    add(Text(QStringLiteral("H\r\nH"), 10, 10, 60, 10, 0, 10));
    boardPass();
    const QRect inner(QPoint(bx(3), by(3)), QPoint(bx(97), by(57)));
    const QRect at100 = InkBox(boardImage(), inner);
    form->Zoom = 2.0;
    boardPass();
    const QRect at200 = InkBox(boardImage(), inner);
    ASSERT_FALSE(at100.isNull());
    ASSERT_FALSE(at200.isNull());
    EXPECT_NEAR(double(at200.height()) / at100.height(), 2.0, 0.25);
}

TEST_F(PaintKinds, BlankFontNameAndSizeComeFromTheFontLists)
{
    auto* font = new QComboBox(form.get());
    font->setObjectName(QStringLiteral("cboFont"));
    font->setEditable(true);
    font->setEditText(QStringLiteral("Liberation Serif"));
    auto* size = new QComboBox(form.get());
    size->setObjectName(QStringLiteral("cboSize"));
    size->setEditable(true);
    size->setEditText(QStringLiteral("20"));
    ObjectRecord t = Text(QStringLiteral("H"), 10, 10, 60, 10, 0, 0);
    t.FontName.clear();
    add(t);
    form->Zoom = 2.0;   // not applied to the size from the list
    boardPass();
    EXPECT_EQ(target->fontName(), QStringLiteral("Liberation Serif"));
    EXPECT_DOUBLE_EQ(target->fontSize(), 20.0);
}

TEST_F(PaintKinds, FontOfTextsAndFields)
{
    struct Case { ObjectRecord o; double zoom; bool print; double size; bool bold, italic; };
    ObjectRecord text = Text(QStringLiteral("x"), 10, 10, 20, 10, 0, 10);
    text.Flag1 = true;
    text.Flag2 = true;
    ObjectRecord field = Field(0, 0, 10, 10);
    field.FontSize = 10;
    field.Flag1 = true;
    field.Flag2 = true;   // characters under a field barcode; never italics
    const Case cases[] = {
        {text, 2.0, false, 20, true, true},
        {text, 2.0, true, 10, true, true},
        {text, 0.5, false, 5, true, true},
        {field, 2.0, false, 20, true, false},
        {field, 2.0, true, 10, true, false},
    };
    for (const Case& c : cases) {
        form->Objects = {c.o};
        form->Zoom = c.zoom;
        PageImage page(120, 80, 96);
        if (c.print) {
            target = &page.surface;
            paintPass(0, 0, true);
        } else {
            boardPass();
        }
        EXPECT_DOUBLE_EQ(target->fontSize(), c.size) << c.o.Kind << " " << c.zoom << " " << c.print;
        EXPECT_EQ(target->fontBold(), c.bold);
        EXPECT_EQ(target->fontItalic(), c.italic);
        target = &form->picBoard->surface();
    }
}

// --- pictures --------------------------------------------------------------------------------

// A placeable metafile, 200 x 100 logical units: left half red, right half blue.
QByteArray HalfAndHalfWmf()
{
    metafile::Writer w;
    w.record(0x020B, {0, 0});                       // SetWindowOrg
    w.record(0x020C, {100, 200});                   // SetWindowExt y, x
    w.record(0x02FA, {5, 0, 0, 0, 0});              // CreatePenIndirect PS_NULL
    w.record(0x012D, {0});
    w.record(0x02FC, {0, 0x00FF, 0, 0});            // red brush
    w.record(0x012D, {1});
    w.record(0x041B, {100, 100, 0, 0});             // Rectangle b, r, t, l
    w.record(0x02FC, {0, 0, 0x00FF, 0});            // blue brush
    w.record(0x012D, {2});
    w.record(0x041B, {100, 200, 0, 100});
    w.record(0x0000, {});
    return w.placeable(3, 200, 100, 1000);
}

QString WriteRaster(const QTemporaryDir& dir, const QString& name, const char* format)
{
    QImage img(80, 40, QImage::Format_RGB32);
    QPainter p(&img);
    p.fillRect(0, 0, 40, 40, Qt::red);
    p.fillRect(40, 0, 40, 40, Qt::blue);
    p.end();
    const QString path = dir.filePath(name);
    EXPECT_TRUE(img.save(path, format));
    return path;
}

QString WriteBytes(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

ObjectRecord Picture(const QString& path, float x, float y, double w, double h)
{
    ObjectRecord o;
    o.Kind = KindPicture;
    o.setText(path);
    o.X = x;
    o.Y = y;
    o.Width = w;
    o.Height = h;
    return o;
}

TEST_F(PaintKinds, PicturesAreStretchedIntoTheirBox)
{
    QTemporaryDir dir;
    const QString files[] = {WriteRaster(dir, "p.jpg", "JPG"), WriteBytes(dir, "p.wmf", HalfAndHalfWmf())};
    for (const QString& file : files) {
        form->Objects.clear();
        add(Picture(file, 10, 10, 40, 10));
        boardPass();
        EXPECT_TRUE(report.Pictures.empty()) << file.toStdString();
        const QImage& img = boardImage();
        EXPECT_TRUE(IsColor(img, bx(15), by(15), Qt::red, 70)) << file.toStdString();
        EXPECT_TRUE(IsColor(img, bx(45), by(15), Qt::blue, 70)) << file.toStdString();
        const QRect ink = InkBox(img, QRect(QPoint(bx(3), by(3)), QPoint(bx(97), by(57))));
        EXPECT_NEAR(ink.left(), bx(10), 1) << file.toStdString();
        EXPECT_NEAR(ink.right(), bx(50) - 1, 1) << file.toStdString();
        EXPECT_NEAR(ink.top(), by(10), 1) << file.toStdString();
        EXPECT_NEAR(ink.bottom(), by(20) - 1, 1) << file.toStdString();
    }
}

TEST_F(PaintKinds, UnreadablePictureIsLeftOutAndReportedAndNothingRemoved)
{
    QTemporaryDir dir;
    const QString bad = WriteBytes(dir, "bad.jpg", QByteArray("this is no picture at all"));
    add(Picture(bad, 10, 10, 20, 10));
    add(Shape(KindRectangle, 40, 10, 10, 10, 0, 0, 0x000000));
    add(Picture(bad, 10, 30, 20, 10));
    form->SelectedIndex = 2;
    form->Zoom = 2.0;
    form->SkipDrawIndex = 1;
    form->shpBox->show();
    boardPass();
    const std::vector<PictureProblem> both{{bad, true}, {bad, true}};
    EXPECT_EQ(report.Pictures, both);
    EXPECT_EQ(form->Objects.size(), 3u);
    EXPECT_EQ(form->SelectedIndex, 2);
    EXPECT_EQ(form->SkipDrawIndex, -1);
    EXPECT_DOUBLE_EQ(form->Zoom, 2.0);
    EXPECT_TRUE(form->shpBox->Visible());
    EXPECT_FALSE(form->picBoard->autoRedraw());
    // The pass went on: the later rectangle was skipped only because it was being edited,
    // and the unreadable pictures' boxes show the bare face.
    EXPECT_TRUE(IsColor(boardImage(), bx(20), by(15), Qt::white, 0));
    for (BoardLabel* h : form->lblHandle) EXPECT_TRUE(h->Visible());
    EXPECT_TRUE(form->lblHold(2)->Visible());

    // Each printing pass reports it (the window shows it once per run).
    PageImage page(210, 297, 96);
    target = &page.surface;
    for (int i = 0; i < 5; ++i) {
        paintPass(0, 70.0 * (i % 4), true);
        EXPECT_EQ(report.Pictures, both) << i;
    }
}

TEST_F(PaintKinds, MissingPicturePaintsNothingAndIsReportedOncePerRun)
{
    QTemporaryDir dir;
    const QString good = WriteRaster(dir, "good.jpg", "JPG");
    const QString gone = dir.filePath("gone.jpg");
    add(Picture(good, 10, 10, 20, 10));
    add(Picture(gone, 40, 10, 20, 10));
    boardPass();
    const std::vector<PictureProblem> missing{{gone, false}};
    EXPECT_EQ(report.Pictures, missing);
    // The earlier picture does not show in the missing one's box.
    EXPECT_TRUE(InkBox(boardImage(), QRect(QPoint(bx(40), by(10)), QPoint(bx(60) - 1, by(20) - 1))).isNull());
    EXPECT_TRUE(IsColor(boardImage(), bx(15), by(15), Qt::red, 70));

    // Every pass reports it, on the board and on the page (the window shows it once per
    // board pass and once per run).
    boardPass();
    EXPECT_EQ(report.Pictures, missing);
    PageImage page(210, 297, 96);
    target = &page.surface;
    for (int i = 0; i < 8; ++i) paintPass(0, 35.0 * i, true);
    EXPECT_EQ(report.Pictures, missing);
    EXPECT_EQ(pictures.size(), 10u);
}

TEST_F(PaintKinds, UnknownKindsPaintNothingButGetAHitLabel)
{
    add(Shape(int16_t(7), 10, 10, 20, 10, 3, 0, 0));
    add(Shape(KindDeleted, 40, 10, 20, 10, 3, 0, 0));
    boardPass();
    EXPECT_TRUE(InkBox(boardImage(), QRect(QPoint(bx(3), by(3)), QPoint(bx(97), by(57)))).isNull());
    EXPECT_FLOAT_EQ(form->lblHold(1)->Left(), 90);
}

}  // namespace
