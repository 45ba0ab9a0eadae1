// Picture files read once and kept while they stay as they are; a changed, removed or
// damaged file is read again.
#include "platform/PictureCache.h"

#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void WriteJpeg(const QString& path, QColor colour, int width = 40)
{
    QImage img(width, 20, QImage::Format_RGB32);
    img.fill(colour);
    ASSERT_TRUE(img.save(path, "JPG", 95));
}

void SetModified(const QString& path, const QDateTime& when)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
}

QColor Middle(const PictureLookup& p)
{
    const QImage img = p.picture->imageFor(QSizeF(40, 20));
    return QColor(img.pixel(img.width() / 2, img.height() / 2));
}

} // namespace

TEST(PictureCache, AnUnchangedFileIsReadOnceAndAChangedOneAgain)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("logo.jpg"));
    WriteJpeg(path, Qt::red);
    const QDateTime stamp = QDateTime::currentDateTime().addSecs(-60);
    SetModified(path, stamp);

    const PictureLookup first = LookUpPicture(path);
    ASSERT_EQ(first.result, StdPicture::LoadResult::Ok);
    ASSERT_TRUE(first.picture);
    const PictureLookup again = LookUpPicture(path);
    EXPECT_EQ(again.picture.get(), first.picture.get()) << "kept, not read again";
    const qint64 key = first.picture->imageFor(QSizeF(400, 200)).cacheKey();
    EXPECT_EQ(again.picture->imageFor(QSizeF(80, 40)).cacheKey(), key) << "the same image every time";
    EXPECT_GT(Middle(first).red(), 200);

    // The same size and a new modification time: read again.
    WriteJpeg(path, Qt::blue);
    SetModified(path, stamp.addSecs(5));
    const PictureLookup changed = LookUpPicture(path);
    ASSERT_EQ(changed.result, StdPicture::LoadResult::Ok);
    EXPECT_NE(changed.picture.get(), first.picture.get());
    EXPECT_GT(Middle(changed).blue(), 200);
    EXPECT_GT(Middle(first).red(), 200) << "a picture handed out earlier stays as it was";

    // The same modification time and a new size: read again.
    WriteJpeg(path, Qt::green, 80);
    SetModified(path, stamp.addSecs(5));
    const PictureLookup resized = LookUpPicture(path);
    ASSERT_EQ(resized.result, StdPicture::LoadResult::Ok);
    EXPECT_EQ(resized.picture->naturalSize(), QSize(80, 20));

    // Removed: missing; back again: read.
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(LookUpPicture(path).result, StdPicture::LoadResult::Missing);
    EXPECT_FALSE(LookUpPicture(path).picture);
    WriteJpeg(path, Qt::red);
    EXPECT_EQ(LookUpPicture(path).result, StdPicture::LoadResult::Ok);

    // Damaged in place: unreadable, and readable again once mended.
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("no picture in here");
    }
    SetModified(path, stamp.addSecs(20));
    EXPECT_EQ(LookUpPicture(path).result, StdPicture::LoadResult::Unreadable);
    EXPECT_EQ(LookUpPicture(path).result, StdPicture::LoadResult::Unreadable);
    WriteJpeg(path, Qt::blue);
    SetModified(path, stamp.addSecs(30));
    const PictureLookup mended = LookUpPicture(path);
    ASSERT_EQ(mended.result, StdPicture::LoadResult::Ok);
    EXPECT_GT(Middle(mended).blue(), 200);

    // Forgotten pictures are read again.
    ForgetPictures();
    EXPECT_NE(LookUpPicture(path).picture.get(), mended.picture.get());
}

TEST(PictureCache, PathsThatNameNoFile)
{
    QTemporaryDir dir;
    struct Case { QString path; StdPicture::LoadResult result; };
    const Case cases[] = {
        {QString(), StdPicture::LoadResult::Missing},
        {dir.filePath(QStringLiteral("nowhere.gif")), StdPicture::LoadResult::Missing},
        {dir.filePath(QStringLiteral("a")) + QChar(0) + QStringLiteral("b.jpg"), StdPicture::LoadResult::Missing},
        {dir.path(), StdPicture::LoadResult::Unreadable},
    };
    for (const Case& c : cases) {
        const PictureLookup p = LookUpPicture(c.path);
        EXPECT_EQ(p.result, c.result) << c.path.toStdString();
        EXPECT_FALSE(p.picture);
    }
}

// A print run looks each file up once: every label of the run shows the picture as it was
// at the run's first label, and the next run sees the file as it is then.
TEST(PictureCache, APrintRunLooksEachFileUpOnce)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("run.jpg"));
    const QString later = dir.filePath(QStringLiteral("later.jpg"));
    WriteJpeg(path, Qt::red);
    const QDateTime stamp = QDateTime::currentDateTime().addSecs(-60);
    SetModified(path, stamp);

    PictureRun run;
    const PictureLookup first = run.lookUp(path);
    ASSERT_EQ(first.result, StdPicture::LoadResult::Ok);
    EXPECT_EQ(run.lookUp(later).result, StdPicture::LoadResult::Missing);

    WriteJpeg(path, Qt::blue, 60);
    SetModified(path, stamp.addSecs(5));
    WriteJpeg(later, Qt::green);
    EXPECT_EQ(run.lookUp(path).picture.get(), first.picture.get());
    EXPECT_EQ(run.lookUp(later).result, StdPicture::LoadResult::Missing);

    PictureRun next;
    const PictureLookup changed = next.lookUp(path);
    ASSERT_EQ(changed.result, StdPicture::LoadResult::Ok);
    EXPECT_NE(changed.picture.get(), first.picture.get());
    EXPECT_GT(Middle(changed).blue(), 200);
    EXPECT_EQ(next.lookUp(later).result, StdPicture::LoadResult::Ok);
}
