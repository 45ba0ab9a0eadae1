// Picture files: JPEG, GIF and WMF loaded and painted stretched into a box; missing and
// unreadable files.
#include "platform/DrawSurface.h"
#include "platform/StdPicture.h"
#include "platform/SurfaceProbe.h"
#include "support/MetafileWriter.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using probe::InkRect;
using probe::Near;

namespace {

using metafile::PutDword;
using metafile::PutWord;

// A placeable metafile of 1000 x 500 logical units at 1000 to the inch (96 x 48 pixels at
// 96 dpi): the left half filled red, the right half blue, no outlines. With `redOnly`, only
// the red box (left, top, right, bottom) is drawn and the rest of the frame stays empty;
// `placeable` false leaves out the placeable header.
QByteArray TwoColourWmf(bool redOnly = false, QRect red = QRect(QPoint(0, 0), QPoint(500, 500)),
                        bool placeable = true)
{
    metafile::Writer w;
    w.record(0x020B, {0, 0});                          // SetWindowOrg y, x
    w.record(0x020C, {500, 1000});                     // SetWindowExt y, x
    w.record(0x02FA, {5, 0, 0, 0, 0});                 // CreatePenIndirect: PS_NULL
    w.record(0x012D, {0});                             // SelectObject
    w.record(0x02FC, {0, 0x00FF, 0x0000, 0});          // CreateBrushIndirect: solid red
    w.record(0x012D, {1});
    w.record(0x041B, {red.bottom(), red.right(), red.top(), red.left()});   // Rectangle
    if (!redOnly) {
        w.record(0x02FC, {0, 0x0000, 0x00FF, 0});      // solid blue
        w.record(0x012D, {2});
        w.record(0x041B, {500, 1000, 0, 500});
    }
    w.record(0x0000, {});                              // end of file
    return placeable ? w.placeable(3, 1000, 500, 1000) : w.plain(3);
}

// A GIF without compression: every code is a literal, with a clear code often enough that
// the code width stays at 9 bits.
QByteArray UncompressedGif(const QImage& img, const QList<QColor>& palette)
{
    QByteArray b("GIF89a");
    PutWord(b, img.width());
    PutWord(b, img.height());
    b.append(char(0xF7));                            // global table of 256 colours
    b.append(char(0));
    b.append(char(0));
    for (int i = 0; i < 256; ++i) {
        const QColor c = i < palette.size() ? palette[i] : QColor(Qt::black);
        b.append(char(c.red()));
        b.append(char(c.green()));
        b.append(char(c.blue()));
    }
    b.append(',');
    PutWord(b, 0);
    PutWord(b, 0);
    PutWord(b, img.width());
    PutWord(b, img.height());
    b.append(char(0));
    b.append(char(8));                               // minimum code size

    QByteArray data;
    uint32_t acc = 0;
    int bits = 0;
    auto putCode = [&](int code) {
        acc |= uint32_t(code) << bits;
        bits += 9;
        while (bits >= 8) {
            data.append(char(acc & 0xFF));
            acc >>= 8;
            bits -= 8;
        }
    };
    int sinceClear = 0;
    putCode(256);
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if (sinceClear == 250) {
                putCode(256);
                sinceClear = 0;
            }
            const QColor c(img.pixel(x, y));
            int index = 0;
            for (int i = 0; i < palette.size(); ++i)
                if (palette[i] == c)
                    index = i;
            putCode(index);
            ++sinceClear;
        }
    }
    putCode(257);
    if (bits > 0)
        data.append(char(acc & 0xFF));
    for (int at = 0; at < data.size(); at += 255) {
        const int n = int(std::min<qsizetype>(255, data.size() - at));
        b.append(char(n));
        b.append(data.mid(at, n));
    }
    b.append(char(0));
    b.append(';');
    return b;
}

QImage TwoColourImage(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, x < w / 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
    return img;
}

QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

// Paints the picture into the box from (10, 5) to (40, 20) units of a 4-pixel-per-unit
// surface and checks that it fills exactly that box, red on the left and blue on the right.
void ExpectStretchedTwoColours(const StdPicture& pic, const char* what)
{
    ImageSurface s;
    s.resizePixels(240, 120, 96.0);
    s.setScale(0, 0, 60, 30);
    s.paintPicture(pic, 10, 5, 30, 15);
    s.flush();
    const QImage& img = s.image();
    const QRect ink = InkRect(img);
    EXPECT_NEAR(ink.left(), 40, 1) << what;
    EXPECT_NEAR(ink.top(), 20, 1) << what;
    EXPECT_NEAR(ink.right(), 159, 1) << what;
    EXPECT_NEAR(ink.bottom(), 79, 1) << what;
    EXPECT_TRUE(Near(img.pixel(60, 50), Qt::red)) << what << " " << QColor(img.pixel(60, 50)).name().toStdString();
    EXPECT_TRUE(Near(img.pixel(140, 50), Qt::blue)) << what << " " << QColor(img.pixel(140, 50)).name().toStdString();
    EXPECT_TRUE(Near(img.pixel(95, 25), Qt::red)) << what;
    EXPECT_TRUE(Near(img.pixel(105, 75), Qt::blue)) << what;
}

} // namespace

TEST(StdPictureLoad, JpegGifAndWmfLoadAndStretchIntoTheBox)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    QByteArray jpeg;
    {
        QBuffer buf(&jpeg);
        buf.open(QIODevice::WriteOnly);
        ASSERT_TRUE(TwoColourImage(40, 20).save(&buf, "JPG", 95));
    }
    const QString jpgPath = WriteFile(dir, QStringLiteral("photo.jpg"), jpeg);
    const QString gifPath = WriteFile(dir, QStringLiteral("logo.gif"),
                                      UncompressedGif(TwoColourImage(50, 10), {QColor(Qt::red), QColor(Qt::blue)}));
    const QString wmfPath = WriteFile(dir, QStringLiteral("drawing.wmf"), TwoColourWmf());

    struct Case { QString path; QSize natural; const char* what; };
    const Case cases[] = {
        {jpgPath, QSize(40, 20), "jpeg"},
        {gifPath, QSize(50, 10), "gif"},
        {wmfPath, QSize(96, 48), "wmf"},
    };
    for (const Case& c : cases) {
        StdPicture pic;
        ASSERT_EQ(pic.load(c.path), StdPicture::LoadResult::Ok) << c.what;
        EXPECT_FALSE(pic.isNull());
        EXPECT_EQ(pic.naturalSize(), c.natural) << c.what;
        ExpectStretchedTwoColours(pic, c.what);
        // A copy paints the same.
        const StdPicture copy = pic;
        ExpectStretchedTwoColours(copy, c.what);
    }
    StdPicture wmf;
    ASSERT_EQ(wmf.load(wmfPath), StdPicture::LoadResult::Ok);
    EXPECT_TRUE(wmf.isMetafile());
}

TEST(StdPictureLoad, TheNaturalExtentFollowsTheResolutionTheFileStates)
{
    QTemporaryDir dir;
    // An image saved with a resolution in dots per metre (0: none stated).
    const auto raster = [&](const char* name, const char* format, int w, int h, int dpmX, int dpmY) {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::darkCyan);
        if (dpmX > 0) img.setDotsPerMeterX(dpmX);
        if (dpmY > 0) img.setDotsPerMeterY(dpmY);
        const QString path = dir.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(img.save(path, format));
        return path;
    };
    const struct {
        const char* what;
        QString path;
        std::optional<QSize> extent;   // hundredths of a millimetre
    } cases[] = {
        {"JPEG at 300 dpi", raster("sharp.jpg", "JPEG", 600, 300, 11811, 11811), QSize(5080, 2540)},
        {"JPEG without a resolution", raster("plain.jpg", "JPEG", 96, 48, 0, 0), QSize(2540, 1270)},
        {"BMP at 96 dpi", raster("screen.bmp", "BMP", 96, 48, 3780, 3780), QSize(2540, 1270)},
        {"BMP at 150 by 75 dpi", raster("uneven.bmp", "BMP", 150, 75, 5906, 2953), QSize(2540, 2540)},
        {"GIF", WriteFile(dir, QStringLiteral("logo.gif"), UncompressedGif(TwoColourImage(50, 10), {QColor(Qt::red)})),
         QSize(1323, 265)},
        {"WMF at 96 dpi", WriteFile(dir, QStringLiteral("drawing.wmf"), TwoColourWmf()), QSize(2540, 1270)},
        // One pixel to the metre: 30000 pixels are 3 km, more hundredths than a 32-bit number holds.
        {"BMP at one pixel per metre", raster("vast.bmp", "BMP", 30000, 1, 1, 1), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StdPicture pic;
        ASSERT_EQ(pic.load(c.path), StdPicture::LoadResult::Ok);
        EXPECT_EQ(pic.naturalExtent(), c.extent);
    }
    EXPECT_EQ(StdPicture().naturalExtent(), std::nullopt);
}

namespace {

// The image reader's allocation limit, in MiB, for the life of the object.
class AllocationLimit {
public:
    explicit AllocationLimit(int mib) : m_saved(QImageReader::allocationLimit()) { QImageReader::setAllocationLimit(mib); }
    ~AllocationLimit() { QImageReader::setAllocationLimit(m_saved); }

private:
    int m_saved;
};

// A JPEG of w x h pixels.
QByteArray Jpeg(int w, int h)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    EXPECT_TRUE(img.save(&buf, "JPG"));
    return bytes;
}

}  // namespace

TEST(StdPictureLoad, APictureBeyondTheReadersLimitIsTooLargeNotUnreadable)
{
    QTemporaryDir dir;
    // A JPEG whose frame header gives 20000 x 20000 pixels (1.6 GB at 32 bits a pixel): refused
    // from its header, under the reader's own limit, before any of it is decoded.
    QByteArray vast = Jpeg(16, 16);
    const qsizetype frame = vast.indexOf(QByteArray("\xFF\xC0", 2));
    ASSERT_GT(frame, 0);
    for (int i : {5, 7}) {   // height, then width, big-endian
        vast[frame + i] = char(20000 >> 8);
        vast[frame + i + 1] = char(20000 & 0xFF);
    }
    StdPicture pic;
    EXPECT_EQ(pic.load(WriteFile(dir, QStringLiteral("vast.jpg"), vast)), StdPicture::LoadResult::TooLarge);
    EXPECT_TRUE(pic.isNull());
    EXPECT_TRUE(pic.naturalSize().isEmpty());

    // Real pictures either side of a lowered limit of 1 MiB: 512 x 512 pixels take exactly 1 MiB.
    const AllocationLimit limit(1);
    const struct {
        const char* what;
        QByteArray bytes;
        StdPicture::LoadResult result;
    } cases[] = {
        {"JPEG 512 x 512", Jpeg(512, 512), StdPicture::LoadResult::Ok},
        {"JPEG 513 x 512", Jpeg(513, 512), StdPicture::LoadResult::TooLarge},
        {"GIF 600 x 600", UncompressedGif(TwoColourImage(600, 600), {QColor(Qt::red), QColor(Qt::blue)}),
         StdPicture::LoadResult::TooLarge},
        {"a damaged JPEG", Jpeg(16, 16).left(40), StdPicture::LoadResult::Unreadable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StdPicture p;
        EXPECT_EQ(p.load(WriteFile(dir, QStringLiteral("picture"), c.bytes)), c.result);
        EXPECT_EQ(p.isNull(), c.result != StdPicture::LoadResult::Ok);
    }
    EXPECT_EQ(PictureRefusal(StdPicture::LoadResult::TooLarge), QStringLiteral("This picture is too large to load."));
    for (auto other : {StdPicture::LoadResult::Unreadable, StdPicture::LoadResult::Missing})
        EXPECT_EQ(PictureRefusal(other), QStringLiteral("This picture type is not supported"));
}

TEST(StdPictureLoad, AMetafileIsDrawnAgainAtTheSizeItIsPaintedAt)
{
    QTemporaryDir dir;
    StdPicture pic;
    ASSERT_EQ(pic.load(WriteFile(dir, QStringLiteral("d.wmf"), TwoColourWmf())), StdPicture::LoadResult::Ok);
    // Large and wide: the colour change lies sharply in the middle, not blurred by enlarging.
    ImageSurface s;
    s.resizePixels(2000, 300, 300.0);
    s.setScale(0, 0, 2000, 300);
    s.paintPicture(pic, 0, 0, 2000, 300);
    s.flush();
    const QImage& img = s.image();
    EXPECT_TRUE(Near(img.pixel(997, 150), Qt::red, 10));
    EXPECT_TRUE(Near(img.pixel(1002, 150), Qt::blue, 10));
    EXPECT_TRUE(Near(img.pixel(0, 0), Qt::red, 10));
    EXPECT_TRUE(Near(img.pixel(1999, 299), Qt::blue, 10));
}

TEST(StdPictureLoad, MissingAndUnreadableFiles)
{
    QTemporaryDir dir;
    QByteArray png;
    {
        QBuffer buf(&png);
        buf.open(QIODevice::WriteOnly);
        TwoColourImage(8, 8).save(&buf, "PNG");
    }
    QByteArray brokenWmf = TwoColourWmf();
    brokenWmf.truncate(30);                           // the header promises more than there is
    QByteArray garbageWmf = TwoColourWmf().left(22) + QByteArray(64, char(0xFF));
    QByteArray truncatedJpeg;
    {
        QBuffer buf(&truncatedJpeg);
        buf.open(QIODevice::WriteOnly);
        TwoColourImage(40, 40).save(&buf, "JPG");
    }
    truncatedJpeg.truncate(20);

    struct Case { QString path; StdPicture::LoadResult result; const char* what; };
    const Case cases[] = {
        {dir.filePath(QStringLiteral("nowhere.jpg")), StdPicture::LoadResult::Missing, "missing"},
        {QString(), StdPicture::LoadResult::Missing, "empty path"},
        {WriteFile(dir, QStringLiteral("notes.jpg"), "just some text\r\n"), StdPicture::LoadResult::Unreadable, "text"},
        {WriteFile(dir, QStringLiteral("empty.gif"), QByteArray()), StdPicture::LoadResult::Unreadable, "empty"},
        {WriteFile(dir, QStringLiteral("image.png"), png), StdPicture::LoadResult::Unreadable, "png"},
        {WriteFile(dir, QStringLiteral("broken.wmf"), brokenWmf), StdPicture::LoadResult::Unreadable, "short wmf"},
        {WriteFile(dir, QStringLiteral("garbage.wmf"), garbageWmf), StdPicture::LoadResult::Unreadable, "garbage wmf"},
        {WriteFile(dir, QStringLiteral("cut.jpg"), truncatedJpeg), StdPicture::LoadResult::Unreadable, "cut jpeg"},
        {dir.path(), StdPicture::LoadResult::Unreadable, "folder"},
    };
    for (const Case& c : cases) {
        StdPicture pic;
        ASSERT_EQ(pic.load(WriteFile(dir, QStringLiteral("good.wmf"), TwoColourWmf())), StdPicture::LoadResult::Ok);
        EXPECT_EQ(pic.load(c.path), c.result) << c.what;
        EXPECT_TRUE(pic.isNull()) << c.what << ": a failed load empties the picture";
        EXPECT_TRUE(pic.naturalSize().isEmpty()) << c.what;
        ImageSurface s;
        s.resizePixels(20, 20);
        s.paintPicture(pic, 0, 0, 20, 20);   // paints nothing, fails nothing
        s.flush();
        EXPECT_TRUE(InkRect(s.image()).isNull()) << c.what;
    }
}

TEST(StdPictureLoad, AMetafileKeepsItsFrameWithTheEmptyMargins)
{
    // Only a box from 25 % to 75 % across and 40 % to 60 % down is drawn; it must land there
    // in the painted box, not be stretched over the whole of it.
    QTemporaryDir dir;
    for (bool placeable : {true, false}) {
        StdPicture pic;
        const QString path = WriteFile(dir, placeable ? QStringLiteral("p.wmf") : QStringLiteral("plain.wmf"),
                                       TwoColourWmf(true, QRect(QPoint(250, 200), QPoint(750, 300)), placeable));
        ASSERT_EQ(pic.load(path), StdPicture::LoadResult::Ok) << placeable;
        if (placeable) {
            EXPECT_EQ(pic.naturalSize(), QSize(96, 48));
        }
        ImageSurface s;
        s.resizePixels(400, 200, 96.0);
        s.setScale(0, 0, 400, 200);
        s.paintPicture(pic, 0, 0, 400, 200);
        s.flush();
        const QRect ink = InkRect(s.image());
        EXPECT_NEAR(ink.left(), 100, 2) << placeable;
        EXPECT_NEAR(ink.right(), 299, 2) << placeable;
        EXPECT_NEAR(ink.top(), 80, 2) << placeable;
        EXPECT_NEAR(ink.bottom(), 119, 2) << placeable;
        EXPECT_TRUE(Near(s.image().pixel(200, 100), Qt::red)) << placeable;
    }
}

namespace {

// A placeable metafile whose header box (0, 0)-(1000, 500) at 1000 to the inch does not match
// the window the file sets up: the window lies at (5000, 5000), 2000 x 1000 units, and is
// set before the map mode turns anisotropic. The window is filled red on the left half,
// blue on the right, with a few ellipses and polygons over it.
QByteArray WindowElsewhereWmf()
{
    metafile::Writer w;
    w.record(0x020B, {5000, 5000});                    // SetWindowOrg y, x
    w.record(0x020C, {1000, 2000});                    // SetWindowExt y, x
    w.record(0x0103, {8});                             // SetMapMode MM_ANISOTROPIC
    w.record(0x02FA, {5, 0, 0, 0, 0});                 // CreatePenIndirect: PS_NULL
    w.record(0x012D, {0});
    w.record(0x02FC, {0, 0x00FF, 0x0000, 0});          // solid red
    w.record(0x012D, {1});
    w.record(0x041B, {6000, 6000, 5000, 5000});        // Rectangle b, r, t, l
    for (int i = 0; i < 10; ++i) {
        w.record(0x0418, {5600 - i * 10, 5900, 5400 + i * 10, 5100});                      // Ellipse
        w.record(0x0324, {4, 5000, 5000 + i * 40, 6000, 5000, 6000, 6000, 5000, 6000});   // Polygon
    }
    w.record(0x02FC, {0, 0x0000, 0x00FF, 0});          // solid blue
    w.record(0x012D, {2});
    w.record(0x041B, {6000, 7000, 5000, 6000});
    w.record(0x0000, {});
    return w.placeable(3, 1000, 500, 1000);
}

} // namespace

TEST(StdPictureLoad, AMetafileDrawingOutsideItsHeaderBoxDrawsInsideItsBox)
{
    QTemporaryDir dir;
    StdPicture pic;
    ASSERT_EQ(pic.load(WriteFile(dir, QStringLiteral("elsewhere.wmf"), WindowElsewhereWmf())), StdPicture::LoadResult::Ok);
    EXPECT_EQ(pic.naturalSize(), QSize(96, 48)) << "the header still gives the size";
    // At the sizes of the board and of a printed label alike.
    for (int scale : {1, 8}) {
        ImageSurface s;
        s.resizePixels(240 * scale, 120 * scale, 96.0 * scale);
        s.setScale(0, 0, 60, 30);
        s.paintPicture(pic, 10, 5, 30, 15);
        s.flush();
        const QImage& img = s.image();
        const QRect ink = InkRect(img);
        EXPECT_NEAR(ink.left(), 40 * scale, 1) << scale;
        EXPECT_NEAR(ink.top(), 20 * scale, 1) << scale;
        EXPECT_NEAR(ink.right(), 160 * scale - 1, 1) << scale;
        EXPECT_NEAR(ink.bottom(), 80 * scale - 1, 1) << scale;
        EXPECT_TRUE(Near(img.pixel(45 * scale, 25 * scale), Qt::red)) << scale;
        EXPECT_TRUE(Near(img.pixel(155 * scale, 75 * scale), Qt::blue)) << scale;
    }
}

TEST(StdPictureLoad, AMetafileIsPlayedOncePerSizeAndCopiesShareThePlays)
{
    QTemporaryDir dir;
    StdPicture pic;
    ASSERT_EQ(pic.load(WriteFile(dir, QStringLiteral("d.wmf"), TwoColourWmf())), StdPicture::LoadResult::Ok);
    const QImage first = pic.imageFor(QSizeF(300, 150));
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.size(), QSize(300, 150));
    const StdPicture copy = pic;
    EXPECT_EQ(copy.imageFor(QSizeF(299.5, 149.2)).cacheKey(), first.cacheKey()) << "the same image, not a new play";
    const QImage other = pic.imageFor(QSizeF(600, 300));
    EXPECT_EQ(other.size(), QSize(600, 300));
    EXPECT_NE(other.cacheKey(), first.cacheKey());
    EXPECT_EQ(pic.imageFor(QSizeF(300, 150)).cacheKey(), first.cacheKey());
    // A raster picture is its own image at every size.
    QImage raster = TwoColourImage(40, 20);
    ASSERT_TRUE(raster.save(dir.filePath(QStringLiteral("r.bmp")), "BMP"));
    StdPicture bmp;
    ASSERT_EQ(bmp.load(dir.filePath(QStringLiteral("r.bmp"))), StdPicture::LoadResult::Ok);
    EXPECT_EQ(bmp.imageFor(QSizeF(10, 10)).cacheKey(), bmp.imageFor(QSizeF(500, 80)).cacheKey());
}
