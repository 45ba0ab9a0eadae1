#include "platform/Controls.h"
#include "platform/KeyPreview.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {
const QStringList kItems = {QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma")};

struct Window {
    std::unique_ptr<QWidget> top = std::make_unique<QWidget>();
    QVBoxLayout* layout = new QVBoxLayout(top.get());

    template <typename W>
    W* add(W* w)
    {
        layout->addWidget(w);
        return w;
    }
    void showActive()
    {
        top->show();
        QApplication::setActiveWindow(top.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(top.get()));
    }
};
} // namespace

TEST(Controls, FillingAListSelectsNothingAndRunsNoHandler)
{
    QComboBox combo;
    QSignalSpy comboSpy(&combo, &QComboBox::currentIndexChanged);
    FillList(&combo, kItems);
    EXPECT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.currentIndex(), -1);
    AddListItem(&combo, QStringLiteral("Delta"));
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(comboSpy.count(), 0);

    // Appending keeps an existing selection; refilling drops it, silently.
    SetListIndex(&combo, 1, ChangeEvent::Silent);
    AddListItems(&combo, {QStringLiteral("Epsilon")});
    EXPECT_EQ(combo.currentIndex(), 1);
    FillList(&combo, kItems);
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(comboSpy.count(), 0);

    QComboBox editable;
    editable.setEditable(true);
    editable.setEditText(QStringLiteral("typed"));
    AddListItems(&editable, kItems);
    EXPECT_EQ(editable.currentIndex(), -1);
    EXPECT_EQ(editable.currentText(), QStringLiteral("typed")) << "adding entries keeps the typed text";

    QListWidget list;
    QSignalSpy listSpy(&list, &QListWidget::currentRowChanged);
    FillList(&list, kItems);
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(ListIndex(&list), -1);
    EXPECT_EQ(listSpy.count(), 0);
}

TEST(Controls, SettingAnIndexRaisesOrStaysSilentAsTheCallSiteSays)
{
    QComboBox combo;
    FillList(&combo, kItems);
    std::vector<int> clicks;
    QObject::connect(&combo, &QComboBox::currentIndexChanged, [&](int i) { clicks.push_back(i); });

    EXPECT_TRUE(SetListIndex(&combo, 1, ChangeEvent::Raise));
    EXPECT_EQ(clicks, std::vector<int>{1});
    EXPECT_TRUE(SetListIndex(&combo, 1, ChangeEvent::Raise));
    EXPECT_EQ(clicks.size(), 1u) << "setting the value it holds raises nothing";
    EXPECT_TRUE(SetListIndex(&combo, 1, ChangeEvent::Always));
    EXPECT_EQ(clicks, (std::vector<int>{1, 1}));
    EXPECT_TRUE(SetListIndex(&combo, 2, ChangeEvent::Silent));
    EXPECT_EQ(combo.currentIndex(), 2);
    EXPECT_EQ(clicks.size(), 2u);
    EXPECT_TRUE(SetListIndex(&combo, -1, ChangeEvent::Raise));
    EXPECT_EQ(clicks.back(), -1);

    // Out of range: the selection stays, nothing runs.
    SetListIndex(&combo, 0, ChangeEvent::Silent);
    clicks.clear();
    for (int bad : {3, 17, -2}) {
        EXPECT_FALSE(SetListIndex(&combo, bad, ChangeEvent::Raise)) << bad;
        EXPECT_FALSE(SetListIndex(&combo, bad, ChangeEvent::Always)) << bad;
        EXPECT_EQ(combo.currentIndex(), 0);
    }
    EXPECT_TRUE(clicks.empty());

    QListWidget list;
    FillList(&list, kItems);
    std::vector<int> rows;
    QObject::connect(&list, &QListWidget::currentRowChanged, [&](int r) { rows.push_back(r); });
    EXPECT_TRUE(SetListIndex(&list, 2, ChangeEvent::Raise));
    EXPECT_TRUE(SetListIndex(&list, 2, ChangeEvent::Raise));
    EXPECT_TRUE(SetListIndex(&list, 2, ChangeEvent::Always));
    EXPECT_TRUE(SetListIndex(&list, 0, ChangeEvent::Silent));
    EXPECT_FALSE(SetListIndex(&list, 3, ChangeEvent::Raise));
    EXPECT_EQ(rows, (std::vector<int>{2, 2}));
    EXPECT_EQ(ListIndex(&list), 0);
    EXPECT_TRUE(SetListIndex(&list, -1, ChangeEvent::Raise));
    EXPECT_EQ(ListIndex(&list), -1);
    EXPECT_TRUE(list.selectedItems().isEmpty());
}

TEST(Controls, CheckBoxScrollBarAndTextValues)
{
    QCheckBox box;
    std::vector<int> states;
    QObject::connect(&box, &QCheckBox::stateChanged, [&](int) { states.push_back(CheckValue(&box)); });
    EXPECT_TRUE(SetCheckValue(&box, 1, ChangeEvent::Raise));
    EXPECT_TRUE(SetCheckValue(&box, 1, ChangeEvent::Raise));
    EXPECT_TRUE(SetCheckValue(&box, 2, ChangeEvent::Raise));
    EXPECT_TRUE(box.isTristate());
    EXPECT_TRUE(SetCheckValue(&box, 2, ChangeEvent::Always));
    EXPECT_TRUE(SetCheckValue(&box, 0, ChangeEvent::Silent));
    EXPECT_FALSE(SetCheckValue(&box, 3, ChangeEvent::Raise));
    EXPECT_EQ(CheckValue(&box), 0);
    EXPECT_EQ(states, (std::vector<int>{1, 2, 2}));

    QScrollBar bar(Qt::Horizontal);
    bar.setRange(0, 500);
    std::vector<int> values;
    QObject::connect(&bar, &QScrollBar::valueChanged, [&](int v) { values.push_back(v); });
    EXPECT_TRUE(SetScrollValue(&bar, 250, ChangeEvent::Raise));
    EXPECT_TRUE(SetScrollValue(&bar, 250, ChangeEvent::Raise));
    EXPECT_TRUE(SetScrollValue(&bar, 250, ChangeEvent::Always));
    EXPECT_TRUE(SetScrollValue(&bar, 10, ChangeEvent::Silent));
    EXPECT_FALSE(SetScrollValue(&bar, 501, ChangeEvent::Raise));
    EXPECT_FALSE(SetScrollValue(&bar, -1, ChangeEvent::Raise));
    EXPECT_EQ(bar.value(), 10);
    EXPECT_EQ(values, (std::vector<int>{250, 250}));

    QLineEdit edit;
    int changes = 0;
    QObject::connect(&edit, &QLineEdit::textChanged, [&] { ++changes; });
    SetText(&edit, QStringLiteral("0.00"), ChangeEvent::Raise);
    SetText(&edit, QStringLiteral("0.00"), ChangeEvent::Raise);
    EXPECT_EQ(changes, 1);
    SetText(&edit, QStringLiteral("0.00"), ChangeEvent::Always);
    EXPECT_EQ(changes, 2);
    SetText(&edit, QStringLiteral("1.00"), ChangeEvent::Silent);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(edit.text(), QStringLiteral("1.00"));

    QComboBox sizes;
    sizes.setEditable(true);
    FillList(&sizes, {QStringLiteral("10"), QStringLiteral("12")});
    SetListIndex(&sizes, 1, ChangeEvent::Silent);
    std::vector<QString> texts;
    int clicks = 0;
    QObject::connect(&sizes, &QComboBox::editTextChanged, [&](const QString& t) { texts.push_back(t); });
    QObject::connect(&sizes, &QComboBox::currentIndexChanged, [&] { ++clicks; });
    EXPECT_TRUE(SetComboText(&sizes, QStringLiteral("15.5"), ChangeEvent::Raise));
    EXPECT_TRUE(SetComboText(&sizes, QStringLiteral("15.5"), ChangeEvent::Raise));
    EXPECT_TRUE(SetComboText(&sizes, QStringLiteral("15.5"), ChangeEvent::Always));
    EXPECT_TRUE(SetComboText(&sizes, QStringLiteral("11"), ChangeEvent::Silent));
    EXPECT_EQ(texts, (std::vector<QString>{QStringLiteral("15.5"), QStringLiteral("15.5")}));
    EXPECT_EQ(sizes.currentText(), QStringLiteral("11"));
    EXPECT_EQ(sizes.currentIndex(), 1);
    EXPECT_EQ(clicks, 0);
    QComboBox pickList;
    EXPECT_FALSE(SetComboText(&pickList, QStringLiteral("x"), ChangeEvent::Raise));
}

TEST(Controls, FocusSinkTakesTheFocusAndTheLoserCommitsFirst)
{
    Window w;
    auto* box = w.add(new QLineEdit);
    auto* other = w.add(new QLineEdit);
    QLineEdit* sink = CreateFocusSink(w.top.get());
    std::vector<QString> log;
    OnLostFocus(box, [&] { log.push_back(QStringLiteral("box lost")); });
    OnGotFocus(sink, [&] { log.push_back(QStringLiteral("sink got")); });
    w.showActive();
    EXPECT_TRUE(sink->isVisible());
    EXPECT_EQ(sink->size(), QSize(0, 0));

    box->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(box->hasFocus());
    sink->setFocus(Qt::OtherFocusReason);
    log.push_back(QStringLiteral("after"));
    EXPECT_TRUE(sink->hasFocus());
    EXPECT_EQ(log, (std::vector<QString>{QStringLiteral("box lost"), QStringLiteral("sink got"), QStringLiteral("after")}));

    // Tab never lands on the sink.
    other->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(other, Qt::Key_Tab);
    EXPECT_FALSE(sink->hasFocus());

    // Losing the focus to a popup or to another window is not a focus change of the program.
    log.clear();
    box->setFocus(Qt::OtherFocusReason);
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(box, &popup);
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(box, &away);
    EXPECT_TRUE(log.empty());
}

TEST(Controls, DeletingAFormRunsNoneOfItsFocusHandlers)
{
    // Qt takes the focus from a control that is deleted with its form; the form's members are
    // gone by then, so its handlers must not run: a panel deleted from a shown window, a
    // dialog deleted after it was closed.
    struct Form : QWidget {
        explicit Form(QWidget* parent) : QWidget(parent) {}
        std::vector<QString> log;
        QLineEdit* box = new QLineEdit(this);
        QLineEdit* other = new QLineEdit(this);
    };
    for (const bool dialog : {false, true}) {
        SCOPED_TRACE(dialog ? "dialog" : "panel");
        Window w;
        w.showActive();
        int handled = 0;
        auto* form = new Form(w.top.get());
        if (dialog) form->setWindowFlags(Qt::Dialog);
        form->other->move(0, 40);
        OnLostFocus(form->box, [form, &handled] { ++handled; form->log.push_back(QStringLiteral("box lost")); });
        OnGotFocus(form->other, [form, &handled] { ++handled; form->log.push_back(QStringLiteral("other got")); });
        form->show();
        QApplication::setActiveWindow(form->window());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form->window()));
        form->box->setFocus(Qt::OtherFocusReason);
        form->other->setFocus(Qt::OtherFocusReason);   // a real change still runs both
        form->box->setFocus(Qt::OtherFocusReason);
        EXPECT_EQ(form->log, (std::vector<QString>{QStringLiteral("box lost"), QStringLiteral("other got")}));
        if (dialog) form->close();
        handled = 0;
        delete form;
        EXPECT_EQ(handled, 0);
    }
}

TEST(Controls, KeyPressHandlerDropsOrReplacesTypedCharacters)
{
    Window w;
    auto* edit = w.add(new QLineEdit);
    std::vector<int> seen;
    OnKeyPress(edit, [&](int16_t& key) {
        seen.push_back(key);
        if (key == 'x') key = 0;             // dropped
        else if (key == 'a') key = 'A';      // replaced
    });
    w.showActive();
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("axb"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);   // not a typed character
    QTest::keyClick(edit, Qt::Key_Left);
    EXPECT_EQ(edit->text(), QStringLiteral("A"));
    EXPECT_EQ(seen, (std::vector<int>{'a', 'x', 'b', 8}));

    // A character outside ASCII arrives as its ANSI code.
    seen.clear();
    edit->end(false);
    QKeyEvent euro(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x20AC)));
    QApplication::sendEvent(edit, &euro);
    EXPECT_EQ(seen, std::vector<int>{0x80});
    EXPECT_EQ(edit->text(), QStringLiteral("A") + QChar(0x20AC));
}

TEST(Controls, SendKeysTabMovesTheFocusOnAfterTheHandler)
{
    Window w;
    auto* first = w.add(new QLineEdit);
    auto* second = w.add(new QLineEdit);
    w.showActive();
    first->setFocus();
    ASSERT_TRUE(first->hasFocus());
    EXPECT_TRUE(SendKeys(QStringLiteral("{TAB}")));
    EXPECT_TRUE(first->hasFocus()) << "the keystroke is queued";
    QApplication::processEvents();
    EXPECT_TRUE(second->hasFocus());
    EXPECT_FALSE(SendKeys(QStringLiteral("{NOSUCHKEY}")));
}

TEST(KeyPreview, WindowSeesKeysBeforeTheFocusedControl)
{
    Window w;
    auto* edit = w.add(new QLineEdit);
    struct Event { char kind; int code; int shift; QString textThen; };
    std::vector<Event> events;
    bool swallowDelete = false;
    new KeyPreview(
        w.top.get(),
        [&](int16_t& code, int16_t shift) {
            events.push_back({'D', code, shift, edit->text()});
            if (swallowDelete && code == 46) code = 0;
        },
        [&](int16_t& code, int16_t shift) { events.push_back({'U', code, shift, edit->text()}); });
    w.showActive();
    edit->setFocus();

    QTest::keyClick(edit, Qt::Key_Q);
    ASSERT_EQ(events.size(), 2u) << "one key-down and one key-up, also when the key travels to the parents";
    EXPECT_EQ(events[0].kind, 'D');
    EXPECT_EQ(events[0].code, 81);
    EXPECT_EQ(events[0].textThen, QString()) << "the window runs before the box takes the key";
    EXPECT_EQ(events[1].kind, 'U');
    EXPECT_EQ(edit->text(), QStringLiteral("q"));

    // Ctrl: its own key-down carries shift 2, its key-up does not.
    events.clear();
    QTest::keyPress(edit, Qt::Key_Control);
    QTest::keyRelease(edit, Qt::Key_Control);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].code, 17);
    EXPECT_EQ(events[0].shift, 2);
    EXPECT_EQ(events[1].code, 17);
    EXPECT_EQ(events[1].shift, 0);

    // A shifted key and the Delete key.
    events.clear();
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, Qt::Key_Delete, Qt::ShiftModifier);
    bool sawShiftedDelete = false;
    for (const auto& e : events)
        if (e.kind == 'D' && e.code == 46 && e.shift == 1) sawShiftedDelete = true;
    EXPECT_TRUE(sawShiftedDelete);

    // A handler that clears the key code keeps the key from the box.
    edit->setText(QStringLiteral("abc"));
    edit->setCursorPosition(0);
    swallowDelete = true;
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_EQ(edit->text(), QStringLiteral("abc"));
    swallowDelete = false;
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_EQ(edit->text(), QStringLiteral("bc"));

    // Auto-repeat: the repeat's release is no release; its press is a further key-down.
    events.clear();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    QApplication::sendEvent(edit, &press);
    QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier, QString(), true);
    QApplication::sendEvent(edit, &repeatRelease);
    QKeyEvent repeatPress(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier, QString(), true);
    QApplication::sendEvent(edit, &repeatPress);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, 'D');
    EXPECT_EQ(events[1].kind, 'D');
    EXPECT_EQ(events[1].shift, 1);

    // Deactivation while Shift is held: one key-up with code 0 clears the modifier state.
    events.clear();
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(w.top.get(), &deactivate);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, 'U');
    EXPECT_EQ(events[0].code, 0);
    EXPECT_EQ(events[0].shift, 0);
    QApplication::sendEvent(w.top.get(), &deactivate);
    EXPECT_EQ(events.size(), 1u) << "nothing held, nothing to release";

    // Keys of another window are not the main window's.
    events.clear();
    QLineEdit elsewhere;
    QTest::keyClick(&elsewhere, Qt::Key_A);
    EXPECT_TRUE(events.empty());
}

TEST(Twips, ConversionsAtTheScreenDpi)
{
    EXPECT_DOUBLE_EQ(ScreenDpi(), 96.0) << "the offscreen platform";
    EXPECT_DOUBLE_EQ(TwipsPerPixel(), 15.0);
    EXPECT_DOUBLE_EQ(TwipsToPixels(1440), 96.0);
    EXPECT_DOUBLE_EQ(PixelsToTwips(1), 15.0);
    EXPECT_DOUBLE_EQ(TwipsToMm(1440), 25.4);
    EXPECT_DOUBLE_EQ(MmToTwips(25.4), 1440.0);
    EXPECT_DOUBLE_EQ(MmToPixels(25.4), 96.0);
    EXPECT_DOUBLE_EQ(PixelsToMm(96), 25.4);
    EXPECT_EQ(TwipsToPixelsRounded(22.5), 2) << "1.5 px, half to even";
    EXPECT_EQ(TwipsToPixelsRounded(37.5), 2) << "2.5 px, half to even";
    EXPECT_EQ(TwipsToPixelsRounded(1e300), std::numeric_limits<int32_t>::max());

    SetScreenDpiOverride(120);
    EXPECT_DOUBLE_EQ(TwipsPerPixel(), 12.0);
    EXPECT_DOUBLE_EQ(TwipsToPixels(8250), 687.5);
    EXPECT_DOUBLE_EQ(MmToPixels(25.4), 120.0);
    SetScreenDpiOverride(0);
    EXPECT_DOUBLE_EQ(ScreenDpi(), 96.0);
}
