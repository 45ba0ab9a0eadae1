// A design as large as the project file allows (32,768 objects) goes through the window
// whole: it opens, repaints, takes a press on its last object, prints a sheet and saves.
#include "app/FileCommandsFixture.h"
#include "board/BoardControls.h"
#include "printing/layouts/LabelLayoutPanel.h"
#include "printing/PrintPanel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPrinter>

namespace {

ObjectTable FullDesign()
{
    ObjectTable t;
    t.reserve(kMaxProjectObjects);
    for (int i = 0; i < kMaxProjectObjects; ++i) {
        ObjectRecord r;
        const int col = i % 128, row = i / 128;
        r.X = static_cast<float>(col * 1.5);
        r.Y = static_cast<float>(row * 1.1);
        r.Width = 1.2;
        r.Height = 0.8;
        r.Color = 0x00404040u;
        r.Extra = -1;
        switch (i % 64) {
        case 0:
            r.Kind = KindText;
            r.setText(QStringLiteral("T%1").arg(i));
            r.setFontName(QStringLiteral("Liberation Sans"));
            r.FontSize = 4;
            break;
        case 1: r.Kind = KindLine; r.Height = 0.1; r.Style = 1; break;
        case 2: r.Kind = KindEllipse; r.Style = 1; break;
        default: r.Kind = KindRectangle; r.Style = 0; r.Extra = 0x808080; break;
        }
        t.push_back(r);
    }
    return t;
}

TEST_F(FileCommandsTest, FullSizeDesignOpensRepaintsPrintsAndSaves)
{
    const ObjectTable design = FullDesign();
    const QString path = PathIn(QStringLiteral("full.pmp"));
    WriteProject(path, design);

    gRenderLabelPasses = 0;
    dialogs->fileAnswers.push_back(path);
    form->mnuFileOpen->trigger();
    ASSERT_EQ(form->Objects.size(), design.size());
    EXPECT_GE(gRenderLabelPasses, 1);
    EXPECT_EQ(form->Board->lblHold.count(), kMaxProjectObjects);
    QApplication::processEvents();   // the board shows the pass

    // Every hit label lies over its object; the last one takes a press on it.
    const int last = kMaxProjectObjects - 1;
    BoardLabel* l = form->Board->lblHold.existing(last);
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(l->Visible());
    EXPECT_FLOAT_EQ(l->Left(), float(form->OriginX + design[last].X));
    EXPECT_FLOAT_EQ(l->Top(), float(form->OriginY + design[last].Y));
    // Small enough to see the whole design: the last object takes a press on it.
    form->Board->picBoard->applyZoomScale(0.3);
    form->Board->RenderLabel(0, 0, false);
    const QImage shown = form->Board->picBoard->grab().toImage();
    EXPECT_FALSE(shown.isNull());
    std::vector<BoardMouseEvent> presses;
    form->Board->picBoard->setMouseHandler([&](const BoardMouseEvent& e) {
        if (e.phase == BoardMouseEvent::Phase::Down) presses.push_back(e);
    });
    const QRect r = l->pixelRect();
    ASSERT_TRUE(form->Board->picBoard->rect().contains(r.center()));
    QTest::mouseClick(form->Board->picBoard, Qt::LeftButton, {}, r.center());
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_EQ(presses[0].target, BoardMouseEvent::Target::HitLabel);
    EXPECT_EQ(presses[0].index, last);
    // A press on the first object, at the other end of the table.
    const QRect first = form->Board->lblHold(0)->pixelRect();
    QTest::mouseClick(form->Board->picBoard, Qt::LeftButton, {}, first.center());
    ASSERT_FALSE(presses.empty());
    EXPECT_EQ(presses.back().index, 0);

    // One sheet of the one-label layout, to a PDF.
    form->PanelLayout->cboLabelLayout->setCurrentIndex(0);
    form->PanelPrint->txtPrintFrom->setText(QStringLiteral("1"));
    form->PanelPrint->txtPrintTo->setText(QStringLiteral("1"));
    form->PanelPrint->txtNoCopies->setText(QStringLiteral("1"));
    const QString pdf = PathIn(QStringLiteral("sheet.pdf"));
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        EXPECT_TRUE(form->PanelPrint->PrintOnPrinter(printer));
    }
    EXPECT_EQ(form->PanelPrint->LastPrintRun.labelsDrawn, 1);
    EXPECT_TRUE(Bytes(pdf).startsWith("%PDF"));

    // Saved under a new name: every record back, byte for byte as the writer makes them.
    const QString copy = PathIn(QStringLiteral("copy.pmp"));
    dialogs->fileAnswers.push_back(copy);
    form->mnuFileSaveAs->trigger();
    EXPECT_FALSE(gModified);
    EXPECT_EQ(Bytes(copy), Bytes(path));
    EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join('|').toStdString();
}

}  // namespace
