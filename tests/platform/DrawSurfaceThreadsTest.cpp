// Two image surfaces painted on two threads at once come out as when painted one after the
// other: text in several fonts, boxes, and pictures shared through the picture cache (a
// photograph and a metafile played at each surface's size).
#include "platform/DrawSurface.h"
#include "platform/PictureCache.h"
#include "support/MetafileWriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <thread>

namespace {

// A plain metafile, 200 x 100 units: a red box and a blue ellipse.
QByteArray SmallWmf()
{
    metafile::Writer w;
    w.record(0x020B, {0, 0});
    w.record(0x020C, {100, 200});
    w.record(0x02FC, {0, 0x00FF, 0, 0});
    w.record(0x012D, {0});
    w.record(0x041B, {100, 100, 0, 0});
    w.record(0x02FC, {0, 0, 0x00FF, 0});
    w.record(0x012D, {1});
    w.record(0x0418, {100, 200, 0, 100});
    w.record(0x0000, {});
    return w.plain(2);
}

struct Job {
    QString photo, drawing;
    int seed = 0;
    double dpi = 96;
};

QImage Paint(const Job& job)
{
    ImageSurface s;
    s.resizePixels(int(100 / 25.4 * job.dpi), int(60 / 25.4 * job.dpi), job.dpi);
    s.setScaleMode(vbMillimeters);
    for (int i = 0; i < 40; ++i) {
        s.setFontName(i % 2 ? QStringLiteral("Arial") : QStringLiteral("Courier New"));
        s.setFontSize(6 + (i + job.seed) % 9);
        s.setFontBold(i % 3 == 0);
        s.setCurrentX(2 + (i % 4) * 24);
        s.setCurrentY(2 + (i / 4) * 5);
        s.print(QStringLiteral("Label %1-%2").arg(job.seed).arg(i * 7919 % 1000));
        s.box(1 + i, 50, 1.5 + i, 58, 0, true);
    }
    for (const QString& path : {job.photo, job.drawing}) {
        const PictureLookup p = LookUpPicture(path);
        if (p.picture) s.paintPicture(*p.picture, path == job.photo ? 60 : 75, 40, 14, 8);
    }
    s.flush();
    return s.image().copy();
}

} // namespace

TEST(DrawSurfaceThreads, TwoSurfacesPaintedAtOnceMatchThemPaintedInTurn)
{
    QTemporaryDir dir;
    const QString photo = dir.filePath(QStringLiteral("photo.jpg"));
    QImage img(80, 40, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    ASSERT_TRUE(img.save(photo, "JPG"));
    const QString drawing = dir.filePath(QStringLiteral("drawing.wmf"));
    {
        QFile f(drawing);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(SmallWmf());
    }
    const Job a{photo, drawing, 1, 96}, b{photo, drawing, 2, 300};
    for (int round = 0; round < 3; ++round) {
        ForgetPictures();
        const QImage expectA = Paint(a), expectB = Paint(b);
        ForgetPictures();   // both threads read the pictures themselves, at once
        QImage gotA, gotB;
        std::thread ta([&] { gotA = Paint(a); });
        std::thread tb([&] { gotB = Paint(b); });
        ta.join();
        tb.join();
        EXPECT_TRUE(gotA == expectA) << round;
        EXPECT_TRUE(gotB == expectB) << round;
    }
}
