// The picture panel's natural width and height of a picture: the same read-outs when its file
// is chosen with the picture tool and when the placed picture is selected on the board.
#include "board/BoardFixture.h"
#include "editing/PicturePanel.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>

namespace {

using bt::ObjectBoardTest;

class PictureReadouts : public ObjectBoardTest {
protected:
    QString Write(const char* name, const char* format, int w, int h, int dotsPerMetre)
    {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::darkCyan);
        img.setDotsPerMeterX(dotsPerMetre);
        img.setDotsPerMeterY(dotsPerMetre);
        const QString path = dir.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(img.save(path, format));
        return path;
    }
    QStringList Readouts() const { return {form->PanelPicture->lblGraphicX->text(), form->PanelPicture->lblGraphicY->text()}; }
};

TEST_F(PictureReadouts, ChosenAndSelectedAPictureReadsOneNaturalSize)
{
    const struct {
        const char* what;
        QString path;
        QStringList shown;
    } cases[] = {
        {"300 dpi", Write("sharp.jpg", "JPEG", 600, 300, 11811), {"5080", "2540"}},
        {"96 dpi", Write("screen.jpg", "JPEG", 96, 48, 3780), {"2540", "1270"}},
        {"72 dpi (2835 dots per metre)", Write("print.bmp", "BMP", 144, 72, 2835), {"5079", "2540"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        // Chosen with the picture tool ...
        dialogs->fileAnswers.push_back(c.path);
        QTest::mouseClick(form->cmdTools[2], Qt::LeftButton);
        EXPECT_EQ(Readouts(), c.shown);
        // ... drawn on the board, the read-outs blanked, then selected by a click.
        Drag(BX(10), BY(5), BX(40), BY(20));
        ASSERT_EQ(form->Objects.size(), 1u);
        ASSERT_EQ(form->Objects[0].Kind, KindPicture);
        QTest::mouseClick(form->cmdTools[0], Qt::LeftButton);
        form->PanelPicture->lblGraphicX->clear();
        form->PanelPicture->lblGraphicY->clear();
        Press(BX(25), BY(12));
        Release(BX(25), BY(12));
        ASSERT_EQ(form->SelectedIndex, 0);
        EXPECT_EQ(form->FrontPanel(), form->PanelPicture);
        EXPECT_EQ(Readouts(), c.shown);
    }
    EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join(QLatin1Char('|')).toStdString();
}

TEST_F(PictureReadouts, ASizeBeyondAnyReadoutShowsNoneAndLeavesTheLastOne)
{
    // One pixel to the metre: 30000 pixels are 3 km, more hundredths than the read-out holds.
    const QString vast = Write("vast.bmp", "BMP", 30000, 1, 1);
    const QString sharp = Write("sharp.jpg", "JPEG", 600, 300, 11811);
    dialogs->fileAnswers.push_back(vast);
    QTest::mouseClick(form->cmdTools[2], Qt::LeftButton);
    EXPECT_EQ(Readouts(), (QStringList{"", ""}));
    EXPECT_EQ(form->ActiveTool, ToolPicture);

    // Selected on the board, it leaves the read-outs of the picture shown before.
    ObjectRecord picture = Rect(10, 5, 30, 15, KindPicture);
    picture.setText(vast);
    Objects({picture});
    dialogs->fileAnswers.push_back(sharp);
    QTest::mouseClick(form->cmdTools[2], Qt::LeftButton);
    QTest::mouseClick(form->cmdTools[0], Qt::LeftButton);
    Press(BX(25), BY(12));
    Release(BX(25), BY(12));
    ASSERT_EQ(form->SelectedIndex, 0);
    EXPECT_EQ(Readouts(), (QStringList{"5080", "2540"}));
}

}  // namespace
