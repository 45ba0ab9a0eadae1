// A picture the image reader will not decode for its size, placed with the picture tool: the
// board says it is too large to load and makes nothing.
#include "board/BoardFixture.h"

#include <QImageReader>
#include <QTest>
#include <QToolButton>

namespace {

using bt::BoardTest;

TEST_F(BoardTest, APictureBeyondTheReadersLimitIsRefusedAsTooLarge)
{
    // The reader's limit lowered to 1 MiB stands in for its own 128 MiB, which a 20000 x 20000
    // picture exceeds: 600 x 600 pixels at 32 bits take more than 1 MiB.
    struct Limit {
        int saved = QImageReader::allocationLimit();
        Limit() { QImageReader::setAllocationLimit(1); }
        ~Limit() { QImageReader::setAllocationLimit(saved); }
    } limit;
    QImage img(600, 600, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    const QString path = dir.filePath(QStringLiteral("large.jpg"));
    ASSERT_TRUE(img.save(path, "JPEG"));
    const QString damaged = dir.filePath(QStringLiteral("damaged.jpg"));
    {
        QFile f(damaged);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\xFF\xD8\xFF\xE0 not a picture");
    }

    const struct {
        QString file;
        const char* says;
    } cases[] = {{path, "This picture is too large to load."}, {damaged, "This picture type is not supported"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        dialogs->shown.clear();
        dialogs->fileAnswers.push_back(c.file);
        QTest::mouseClick(form->cmdTools[2], Qt::LeftButton);
        ASSERT_EQ(form->ActiveTool, ToolPicture);
        gModified = false;
        Drag(BX(5), BY(4), BX(25), BY(24));
        EXPECT_TRUE(form->Objects.empty());
        EXPECT_EQ(dialogs->messages(), QStringList{QString::fromLatin1(c.says)});
        EXPECT_FALSE(gModified);
        EXPECT_EQ(form->ActiveTool, ToolSelect);
    }
}

}  // namespace
