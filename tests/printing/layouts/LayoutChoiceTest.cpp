// The layout chosen in the window is part of the design: choosing another one from the list
// marks it modified, a save keeps it and the project brings it back; the list's own filling
// and a project's load restoring its layout mark nothing.
#include "app/FileCommandsFixture.h"
#include "model/LabelLayout.h"
#include "printing/layouts/LabelLayoutPanel.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace {

class LayoutChoice : public FileCommandsTest {
protected:
    QComboBox* List() const { return form->PanelLayout->cboLabelLayout; }
    // Opens the list and clicks one of its entries, as the user chooses a layout.
    void ChooseFromTheList(int index)
    {
        form->ShowPanel(form->PanelLayout);
        QComboBox* list = List();
        list->showPopup();
        QAbstractItemView* view = list->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
        const QModelIndex entry = view->model()->index(index, list->modelColumn(), view->rootIndex());
        view->scrollTo(entry);
        const QPoint at = view->visualRect(entry).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QTRY_VERIFY(!view->isVisible());
    }
};

TEST_F(LayoutChoice, AnotherLayoutFromTheListIsAChangeThatIsSavedAndComesBack)
{
    ASSERT_GE(List()->count(), 6);
    const int start = List()->currentIndex();
    ASSERT_GE(start, 0);
    const int other = start == 5 ? 4 : 5;

    // The entry already chosen changes nothing.
    ChooseFromTheList(start);
    EXPECT_EQ(List()->currentIndex(), start);
    EXPECT_FALSE(gModified);

    ChooseFromTheList(other);
    ASSERT_EQ(List()->currentIndex(), other);
    EXPECT_TRUE(gModified);
    form->Timer1_Timer();
    EXPECT_TRUE(form->mnuFileSave->isEnabled());

    const QString path = PathIn(QStringLiteral("layout.pmp"));
    dialogs->fileAnswers = {path};
    form->txtSetFocus0->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_FALSE(gModified);
    ProjectReadResult read = ParseProjectBytes(Bytes(path), ProjectLimits{List()->count()});
    ASSERT_TRUE(read.ok()) << read.Error.toStdString();
    ASSERT_TRUE(read.Project->Merge);
    EXPECT_EQ(read.Project->Merge->LayoutIndex, other);

    // Back to the first layout, then the project: its load restores its layout and marks
    // nothing.
    ChooseFromTheList(start);
    EXPECT_TRUE(gModified);
    gModified = false;
    ASSERT_TRUE(form->LoadProject(path));
    EXPECT_EQ(List()->currentIndex(), other);
    EXPECT_FALSE(gModified);
}

TEST_F(LayoutChoice, RefillingTheListMarksOnlyALayoutThatChanged)
{
    const int start = List()->currentIndex();
    ASSERT_GE(start, 0);
    // The editor saved: the list is filled again and the same default is chosen.
    form->PanelLayout->FillLabelLayoutList();
    EXPECT_EQ(List()->currentIndex(), start);
    EXPECT_FALSE(gModified);

    // A layout the user chose gives way to the default: the design's layout changed.
    const int other = start == 2 ? 3 : 2;
    ChooseFromTheList(other);
    gModified = false;
    form->PanelLayout->FillLabelLayoutList();
    EXPECT_EQ(List()->currentIndex(), start);
    EXPECT_TRUE(gModified);
}

}  // namespace
