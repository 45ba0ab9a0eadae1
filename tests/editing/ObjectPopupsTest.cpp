// The object popup menus, item by item, with the input boxes answered by the script.
#include "editing/EditingFixture.h"

#include "board/BoardControls.h"
#include "model/Globals.h"
#include "editing/EditingCommands.h"
#include "editing/PicturePanel.h"

#include <QLabel>
#include <QLineEdit>

namespace {

class ObjectPopupsTest : public EditingTest {
protected:
    static ObjectRecord Field(int32_t format, double w = 0, double h = 0)
    {
        ObjectRecord r = Text(QStringLiteral("Name"), 10, 10);
        r.Kind = KindDataField;
        r.Extra = format;
        r.Width = w;
        r.Height = h;
        return r;
    }
    void On(const ObjectRecord& o)
    {
        Label({Box("X", 60, 40), o});
        Select(1);
        form->Editing->PrepareFieldsMenu();
    }
    const ObjectRecord& Obj() const { return form->Objects[1]; }
    void Inches(bool on)
    {
        form->UnitDivisor = on ? 25.4 : 1.0;
        gRulerStep = on ? 2.54 : 1.0;
    }
    void TearDown() override
    {
        Inches(false);
        EditingTest::TearDown();
    }
};

TEST_F(ObjectPopupsTest, TheFieldMenuShowsTheField)
{
    Inches(true);
    On(Field(109));
    EXPECT_TRUE(form->Editing->mnuFBC[9]->isChecked());
    for (QAction* a : form->Editing->mnuField) EXPECT_FALSE(a->isChecked());
    EXPECT_TRUE(form->Editing->mnuBCSettings->menuAction()->isEnabled());
    EXPECT_EQ(form->Editing->mnuBCSetWid->text(), "Barcode width 0.79");
    EXPECT_EQ(form->Editing->mnuBCSetHgt->text(), "Barcode height 0.47");
    Inches(false);
    On(Field(2, 30, 15));
    EXPECT_TRUE(form->Editing->mnuField[2]->isChecked());
    EXPECT_FALSE(form->Editing->mnuFBC[9]->isChecked());
    EXPECT_FALSE(form->Editing->mnuBCSettings->menuAction()->isEnabled());
    EXPECT_EQ(form->Editing->mnuBCSetWid->text(), "Barcode width 30.00");
    // A format read from a file that no item stands for checks nothing.
    On(Field(77));
    for (QAction* a : form->Editing->mnuField) EXPECT_FALSE(a->isChecked());
    for (QAction* a : form->Editing->mnuFBC) EXPECT_FALSE(a->isChecked());
}

TEST_F(ObjectPopupsTest, ItemsChangeTheFieldMarkTheDesignAndRepaint)
{
    struct Row {
        const char* what;
        ObjectRecord start;
        bool inches;
        std::function<void()> choose;
        std::optional<QString> answer;   // of the input box, when the item asks one
        std::function<void(const ObjectRecord&)> check;
        bool changes;
    };
    auto& f = *form;
    const std::vector<Row> rows = {
        {"Currency on a field barcode", Field(107, 40, 15), false, [&] { f.Editing->mnuField[1]->trigger(); }, std::nullopt,
         [&](const ObjectRecord& o) {
             EXPECT_EQ(o.Extra, 1);
             EXPECT_DOUBLE_EQ(o.Width, f.Board->lblHold(1)->Width());
             EXPECT_DOUBLE_EQ(o.Height, f.Board->lblHold(1)->Height());
         },
         true},
        {"PostNet", Field(0, 20, 6), false, [&] { f.Editing->mnuFBC[12]->trigger(); }, std::nullopt,
         [](const ObjectRecord& o) {
             EXPECT_EQ(o.Extra, 112);
             EXPECT_DOUBLE_EQ(o.Width, 20);
         },
         true},
        {"width 1.5 in", Field(107), true, [&] { f.Editing->mnuBCSetWid->trigger(); }, QStringLiteral("1.5"),
         [](const ObjectRecord& o) { EXPECT_NEAR(o.Width, 38.1, 1e-9); }, true},
        {"height 7 mm", Field(107), false, [&] { f.Editing->mnuBCSetHgt->trigger(); }, QStringLiteral("7"),
         [](const ObjectRecord& o) { EXPECT_DOUBLE_EQ(o.Height, 7); }, true},
        {"height 0", Field(107, 5, 5), false, [&] { f.Editing->mnuBCSetHgt->trigger(); }, QStringLiteral("0"),
         [](const ObjectRecord& o) { EXPECT_DOUBLE_EQ(o.Height, 5); }, false},
        {"negative width", Field(107, 5, 5), false, [&] { f.Editing->mnuBCSetWid->trigger(); }, QStringLiteral("-3"),
         [](const ObjectRecord& o) { EXPECT_DOUBLE_EQ(o.Width, 5); }, false},
        {"text as width", Field(107, 5, 5), false, [&] { f.Editing->mnuBCSetWid->trigger(); }, QStringLiteral("wide"),
         [](const ObjectRecord& o) { EXPECT_DOUBLE_EQ(o.Width, 5); }, false},
        {"infinite width", Field(107, 5, 5), false, [&] { f.Editing->mnuBCSetWid->trigger(); }, QStringLiteral("1e400"),
         [](const ObjectRecord& o) { EXPECT_DOUBLE_EQ(o.Width, 5); }, false},
        {"cancelled", Field(107, 5, 5), false, [&] { f.Editing->mnuBCSetWid->trigger(); }, std::optional<QString>(),
         [](const ObjectRecord& o) { EXPECT_DOUBLE_EQ(o.Width, 5); }, false},
        {"print characters", Field(107), false, [&] { f.Editing->mnuBCSetChars->trigger(); }, std::nullopt,
         [&](const ObjectRecord& o) {
             EXPECT_TRUE(o.Flag2);
             EXPECT_TRUE(f.Editing->mnuBCSetChars->isChecked());
         },
         true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Inches(r.inches);
        On(r.start);
        const bool asks = r.answer.has_value() || std::string(r.what) == "cancelled";
        if (asks) dialogs->inputAnswers.push_back(r.answer);
        dialogs->shown.clear();
        const int passes = gRenderLabelPasses;
        r.choose();
        r.check(Obj());
        EXPECT_EQ(gModified, r.changes);
        EXPECT_EQ(gRenderLabelPasses > passes, r.changes);
        EXPECT_EQ(form->SelectedIndex, 1);
        if (asks) {
            ASSERT_EQ(dialogs->shown.size(), 1u);
            const QString unit = r.inches ? "in" : "mm";
            EXPECT_TRUE(dialogs->shown[0].text.startsWith("Please enter the "));
            EXPECT_TRUE(dialogs->shown[0].text.endsWith(" (" + unit + ") of the barcode"));
        }
        EXPECT_TRUE(dialogs->inputAnswers.empty());
    }
}

TEST_F(ObjectPopupsTest, ShapesChangeKindAndAspect)
{
    ObjectRecord e = Box("E", 10, 10, 30, 10);
    e.Kind = KindEllipse;
    e.Style = 4;
    e.Color = 0x112233;
    e.Extra = 0x445566;
    On(e);
    form->Editing->mnuShpAspect[1]->trigger();
    EXPECT_DOUBLE_EQ(Obj().Width, 30);
    EXPECT_DOUBLE_EQ(Obj().Height, 30);
    EXPECT_EQ(form->Board->txtDSize[2]->text(), "30.00");
    EXPECT_EQ(form->Board->txtDSize[3]->text(), "30.00");
    EXPECT_TRUE(gModified);
    On(e);
    form->Editing->mnuShpAspect[0]->trigger();
    EXPECT_DOUBLE_EQ(Obj().Width, 10);
    EXPECT_FLOAT_EQ(form->Board->lblHold(1)->Width(), 10);

    On(e);
    gModified = false;
    form->Editing->mnuDrawChange[1]->trigger();
    ObjectRecord expect = e;
    expect.Kind = KindRectangle;
    EXPECT_EQ(Obj(), expect);
    EXPECT_TRUE(gModified);
    form->Editing->mnuDrawChange[2]->trigger();
    EXPECT_EQ(Obj().Kind, KindRoundedRectangle);
    form->Editing->mnuDrawChange[0]->trigger();
    EXPECT_EQ(Obj().Kind, KindEllipse);
}

TEST_F(ObjectPopupsTest, APictureTakesItsOwnProportions)
{
    QImage img(800, 400, QImage::Format_RGB32);
    img.fill(Qt::green);
    const QString path = PathIn(QStringLiteral("wide.bmp"));
    ASSERT_TRUE(img.save(path));
    ObjectRecord p = Picture(path);
    p.Width = 40;
    p.Height = 33;
    On(p);
    // The panel still shows another picture's size: the menu does not use it.
    form->PanelPicture->lblGraphicX->setText("100");
    form->PanelPicture->lblGraphicY->setText("900");
    form->Editing->mnuGraphicHeight->trigger();
    EXPECT_DOUBLE_EQ(Obj().Height, 20);
    EXPECT_DOUBLE_EQ(Obj().Width, 40);
    EXPECT_TRUE(gModified);
    form->Objects[1].Height = 10;
    form->Editing->mnuGraphicWidth->trigger();
    EXPECT_DOUBLE_EQ(Obj().Width, 20);

    // A picture that cannot be read keeps its size.
    ObjectRecord gone = Picture(PathIn(QStringLiteral("gone.bmp")));
    On(gone);
    form->Editing->mnuGraphicHeight->trigger();
    EXPECT_DOUBLE_EQ(Obj().Height, gone.Height);
    EXPECT_FALSE(gModified);
}

TEST_F(ObjectPopupsTest, ItemsOfAnotherKindChangeNothing)
{
    On(Box("R"));
    const ObjectTable before = form->Objects;
    form->Editing->mnuFBC[3]->trigger();
    form->Editing->mnuGraphicHeight->trigger();
    EXPECT_EQ(form->Objects, before);
    On(Field(0));
    form->Editing->mnuDrawChange[0]->trigger();
    EXPECT_EQ(Obj().Kind, KindDataField);
    EXPECT_FALSE(gModified);
}

}  // namespace
