#include "platform/Locales.h"
#include "barcode/BarcodeList.h"
#include "platform/modPublicFunctions.h"
#include "platform/Controls.h"
#include "platform/LocaleServices.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {
const QLocale kUS(QLocale::English, QLocale::UnitedStates);
const QLocale kDE(QLocale::German, QLocale::Germany);

class UrlCatcher : public QObject {
    Q_OBJECT
public:
    std::vector<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.push_back(url); }
};
} // namespace

TEST(ParseNumber, ReadsTypedNumbersByTheUserLocale)
{
    const struct { const QLocale* locale; const char* text; double value; } cases[] = {
        {&kUS, "", 0}, {&kUS, "12.5", 12.5}, {&kUS, " -3 ", -3}, {&kUS, "1,250.75", 1250.75},
        {&kUS, "12,5", 0}, {&kUS, "12.5mm", 0}, {&kUS, "abc", 0}, {&kUS, "100%", 0}, {&kUS, "1e2", 100},
        {&kDE, "12,5", 12.5}, {&kDE, "1.250,75", 1250.75}, {&kDE, "12.5", 0}, {&kDE, "-0,5", -0.5},
        {&kDE, "7,25 x", 0},
    };
    for (const auto& c : cases) {
        ScopedLocale scope(*c.locale);
        EXPECT_DOUBLE_EQ(ParseNumber(QString::fromUtf8(c.text)), c.value)
            << c.locale->name().toStdString() << " '" << c.text << "'";
    }
    ScopedLocale us(kUS);
    EXPECT_EQ(GetLocaleValue(LOCALE_SDECIMAL), QStringLiteral("."));
    ScopedLocale de(kDE);
    EXPECT_EQ(GetLocaleValue(LOCALE_SDECIMAL), QStringLiteral(","));
    EXPECT_EQ(GetLocaleValue(LOCALE_STHOUSAND), QStringLiteral("."));
}

TEST(FilterKey, NumericBoxAndOptionsPerLocale)
{
    enum Opt { Num = 1, Let = 2, Math = 4, Up = 8, Low = 16 };
    struct Case {
        const QLocale* locale;
        const char* text;
        int selStart, selLen;   // selLen 0: no selection
        int opts;
        int key;
        int result;
        int keyAfter;           // the caller's variable afterwards
    };
    const int E = 0xE9, EUp = 0xC9, Times = 0xD7;   // é, É, ×
    const Case cases[] = {
        // en_US numeric box
        {&kUS, "", 0, 0, Num, '5', '5', '5'},
        {&kUS, "", 0, 0, Num, '-', '-', '-'},
        {&kUS, "", 0, 0, Num, '.', '.', '.'},
        {&kUS, "", 0, 0, Num, 'a', 0, 'a'},
        {&kUS, "12", 0, 0, Num, 8, 8, 8},
        {&kUS, "12", 0, 0, Num, '-', 0, '-'},
        {&kUS, "12", 0, 2, Num, '-', 0, '-'},          // over a wholly selected text
        {&kUS, "12", 0, 0, Num, '.', '.', '.'},
        {&kUS, "1.5", 0, 0, Num, '.', 0, '.'},
        {&kUS, "1.5", 1, 2, Num, '.', '.', '.'},       // the selection holds the first one
        {&kUS, "-1.5", 0, 0, Num, '.', 0, '.'},        // a sign is no second operand
        {&kUS, "12", 0, 0, Num, ',', 0, ','},
        {&kUS, "12", 0, 0, Num, '+', 0, '+'},
        {&kUS, "12", 0, 0, Num, ' ', 0, ' '},
        // arithmetic allowed
        {&kUS, "-1.5", 0, 0, Num | Math, '.', '.', '.'},
        {&kUS, "1.5+2", 0, 0, Num | Math, '.', '.', '.'},
        {&kUS, "1.5", 0, 0, Num | Math, '.', 0, '.'},
        {&kUS, "12", 0, 0, Num | Math, '-', '-', '-'},
        {&kUS, "12", 0, 0, Num | Math, '*', '*', '*'},
        {&kUS, "", 0, 0, Num | Math, '%', '%', '%'},
        // letters and forcing
        {&kUS, "ab", 0, 0, Let, 'c', 'c', 'c'},
        {&kUS, "ab", 0, 0, Let | Up, 'c', 'C', 'C'},
        {&kUS, "ab", 0, 0, Let | Up | Low, 'C', 'c', 'c'},
        {&kUS, "ab", 0, 0, Let, E, E, E},
        {&kUS, "ab", 0, 0, Let | Up, E, EUp, EUp},
        {&kUS, "ab", 0, 0, Let, Times, Times, Times},
        {&kUS, "ab", 0, 0, Let, '_', '_', '_'},
        {&kUS, "ab", 0, 0, Let, '1', 0, '1'},
        {&kUS, "ab", 0, 0, Let | Num, '1', '1', '1'},
        {&kUS, "ab", 0, 0, Let | Num, '-', '-', '-'},   // rule of the numeric box only
        {&kUS, "ab", 0, 0, 0, 'a', 0, 'a'},
        {&kUS, "", 0, 0, 0, '.', '.', '.'},
        {&kUS, "x", 0, 0, 0, 8, 8, 8},
        // de_DE numeric box
        {&kDE, "", 0, 0, Num, ',', 0, ','},
        {&kDE, "", 0, 0, Num, '.', '.', '.'},
        {&kDE, "12", 0, 0, Num, ',', ',', ','},
        {&kDE, "12", 0, 0, Num, '.', 0, '.'},
        {&kDE, "12,5", 0, 0, Num, ',', 0, ','},
        {&kDE, "12,5", 2, 1, Num, ',', ',', ','},
        {&kDE, "-1,5", 0, 0, Num, ',', 0, ','},
        {&kDE, "1,5*2", 0, 0, Num | Math, ',', ',', ','},
        {&kDE, "12", 0, 0, Num, '7', '7', '7'},
    };
    QLineEdit box;
    for (const Case& c : cases) {
        ScopedLocale scope(*c.locale);
        box.setText(QString::fromUtf8(c.text));
        if (c.selLen > 0) box.setSelection(c.selStart, c.selLen);
        else box.deselect();
        int16_t key = static_cast<int16_t>(c.key);
        const int16_t r = FilterKey(key, c.opts & Up, c.opts & Low, c.opts & Let, c.opts & Num, c.opts & Math, &box);
        EXPECT_EQ(r, c.result) << c.locale->name().toStdString() << " text '" << c.text << "' key " << c.key
                               << " opts " << c.opts;
        EXPECT_EQ(key, c.keyAfter) << "text '" << c.text << "' key " << c.key;
    }
}

TEST(FilterKey, DrivesARealNumericBox)
{
    ScopedLocale de(kDE);
    QWidget top;
    auto* box = new QLineEdit(&top);
    OnKeyPress(box, [box](int16_t& key) { key = FilterKey(key, false, false, false, true, false, box); });
    top.show();
    QApplication::setActiveWindow(&top);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&top));
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral(",1-2a,5,.3"));
    EXPECT_EQ(box->text(), QStringLiteral("12,53"));
    EXPECT_DOUBLE_EQ(ParseNumber(box->text()), 12.53);
}

TEST(FillBarcodeList, AppendsTheFourteenSymbologiesInTypeOrder)
{
    QComboBox combo;
    int clicks = 0;
    QObject::connect(&combo, &QComboBox::currentIndexChanged, [&] { ++clicks; });
    FillBarcodeList(&combo);
    ASSERT_EQ(combo.count(), 14);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("UPC-A"));
    EXPECT_EQ(combo.itemText(6), QStringLiteral("Code 128-A"));
    EXPECT_EQ(combo.itemText(10), QStringLiteral("Code 39 Extended"));
    EXPECT_EQ(combo.itemText(13), QStringLiteral("Royal Mail CBC"));
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(clicks, 0);

    QListWidget list;
    list.addItem(QStringLiteral("(plain text)"));
    FillBarcodeList(&list);
    ASSERT_EQ(list.count(), 15) << "the list is not cleared first";
    EXPECT_EQ(list.item(7)->text(), QStringLiteral("Code 128-A"));
}

namespace {
struct TypeAheadForm {
    std::unique_ptr<QWidget> top = std::make_unique<QWidget>();
    QComboBox* combo = new QComboBox;
    QLineEdit* next = new QLineEdit;
    bool TypedSinceFocus = false;
    std::vector<int> clicks;

    explicit TypeAheadForm(const QStringList& entries)
    {
        auto* layout = new QVBoxLayout(top.get());
        layout->addWidget(combo);
        layout->addWidget(next);
        combo->setEditable(true);
        FillList(combo, entries);
        QObject::connect(combo, &QComboBox::currentIndexChanged, [this](int i) { clicks.push_back(i); });
        OnGotFocus(combo, [this] { TypedSinceFocus = false; });
        OnKeyPress(combo, [this](int16_t& key) {
            TypedSinceFocus = true;
            key = AutoCompleteCombo(combo, key);
        });
        OnLostFocus(combo, [this] {
            if (TypedSinceFocus) SelectComboItem(combo);
        });
        top->show();
        QApplication::setActiveWindow(top.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(top.get()));
        combo->setFocus(Qt::TabFocusReason);
    }
    QString text() const { return combo->currentText(); }
    QString selected() const { return combo->lineEdit()->selectedText(); }
    int caret() const { return combo->lineEdit()->cursorPosition(); }
};
const QStringList kFonts = {QStringLiteral("Arial"), QStringLiteral("Arial Black"), QStringLiteral("Courier New"),
                            QStringLiteral("Times New Roman")};
} // namespace

TEST(AutoCompleteCombo, CompletesFromTheFirstMatchingEntryAsKeysAreTyped)
{
    TypeAheadForm f(kFonts);
    ASSERT_TRUE(f.combo->hasFocus());

    QTest::keyClick(f.combo, 'a');
    EXPECT_EQ(f.text(), QStringLiteral("arial")) << "the typed character keeps its case";
    EXPECT_EQ(f.selected(), QStringLiteral("rial"));
    QTest::keyClick(f.combo, 'r');   // typed over the selected completion
    EXPECT_EQ(f.text(), QStringLiteral("arial"));
    EXPECT_EQ(f.selected(), QStringLiteral("ial"));
    QTest::keyClicks(f.combo, QStringLiteral("ial"));
    EXPECT_EQ(f.text(), QStringLiteral("arial"));
    EXPECT_EQ(f.selected(), QString());
    EXPECT_EQ(f.caret(), 5);
    QTest::keyClick(f.combo, ' ');
    EXPECT_EQ(f.text(), QStringLiteral("arial Black"));
    EXPECT_EQ(f.selected(), QStringLiteral("Black"));
    QTest::keyClick(f.combo, 'B');
    EXPECT_EQ(f.text(), QStringLiteral("arial Black"));
    EXPECT_EQ(f.selected(), QStringLiteral("lack"));

    // A character that begins no entry is dropped and the text is cut at the caret.
    QTest::keyClick(f.combo, 'x');
    EXPECT_EQ(f.text(), QStringLiteral("arial B"));
    EXPECT_EQ(f.caret(), 7);
    // Backspace deletes as usual.
    QTest::keyClick(f.combo, Qt::Key_Backspace);
    QTest::keyClick(f.combo, Qt::Key_Backspace);
    EXPECT_EQ(f.text(), QStringLiteral("arial"));
    EXPECT_TRUE(f.clicks.empty()) << "typing selects no entry";

    // Enter leaves the text, moves the focus on, and the focus loss selects the entry.
    QTest::keyClick(f.combo, Qt::Key_Return);
    EXPECT_EQ(f.text(), QStringLiteral("arial"));
    EXPECT_EQ(f.combo->count(), 4) << "Enter inserts nothing";
    QApplication::processEvents();
    EXPECT_TRUE(f.next->hasFocus());
    EXPECT_EQ(f.combo->currentIndex(), 0);
    EXPECT_EQ(f.text(), QStringLiteral("Arial"));
    EXPECT_EQ(f.clicks, std::vector<int>{0});
}

TEST(AutoCompleteCombo, MidTextCaretAndEmptyList)
{
    TypeAheadForm f(kFonts);
    f.combo->setEditText(QStringLiteral("Tim"));
    f.combo->lineEdit()->setCursorPosition(1);   // "T|im"
    QTest::keyClick(f.combo, 'i');
    EXPECT_EQ(f.text(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(f.selected(), QStringLiteral("mes New Roman"));

    TypeAheadForm empty(QStringList{});
    QTest::keyClicks(empty.combo, QStringLiteral("abc"));
    EXPECT_EQ(empty.text(), QString());
    empty.combo->setEditText(QStringLiteral("zz"));
    empty.combo->lineEdit()->end(false);
    int16_t key = 8;
    EXPECT_EQ(AutoCompleteCombo(empty.combo, key), 8);
    key = 'q';
    EXPECT_EQ(AutoCompleteCombo(empty.combo, key), 0);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(empty.text(), QStringLiteral("zz"));
}

TEST(SelectComboItem, SelectsTheEntryEqualIgnoringCaseAndRaisesTheClick)
{
    QComboBox combo;
    combo.setEditable(true);
    FillList(&combo, kFonts);
    std::vector<int> clicks;
    QObject::connect(&combo, &QComboBox::currentIndexChanged, [&](int i) { clicks.push_back(i); });

    combo.setEditText(QStringLiteral("courier NEW"));
    SelectComboItem(&combo);
    EXPECT_EQ(combo.currentIndex(), 2);
    EXPECT_EQ(combo.currentText(), QStringLiteral("Courier New"));
    EXPECT_EQ(clicks, std::vector<int>{2});

    // Already selected: the click is raised again and the text takes the entry's case.
    combo.setEditText(QStringLiteral("COURIER new"));
    SelectComboItem(&combo);
    EXPECT_EQ(combo.currentText(), QStringLiteral("Courier New"));
    EXPECT_EQ(clicks, (std::vector<int>{2, 2}));

    // No equal entry (a prefix is not equal): nothing changes.
    combo.setEditText(QStringLiteral("Courier"));
    SelectComboItem(&combo);
    EXPECT_EQ(combo.currentIndex(), 2);
    EXPECT_EQ(combo.currentText(), QStringLiteral("Courier"));
    EXPECT_EQ(clicks.size(), 2u);
}

TEST(ShellOpen, OpensOnlyWebAddressesAndExistingDocuments)
{
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");

    QTemporaryDir dir;
    const QString doc = dir.filePath(QStringLiteral("tavlabel.chm"));
    const QString script = dir.filePath(QStringLiteral("run.sh"));
    const QString launcher = dir.filePath(QStringLiteral("app.desktop"));
    for (const QString& p : {doc, script, launcher}) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\ntouch pwned\n");
    }
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    EXPECT_GT(ShellOpen(QStringLiteral("https://example.org/labels"), 1), 32);
    EXPECT_GT(ShellOpen(QStringLiteral("http://example.org/"), 1), 32);
    EXPECT_GT(ShellOpen(doc, 1), 32);
    ASSERT_EQ(catcher.urls.size(), 3u);
    EXPECT_EQ(catcher.urls[0], QUrl(QStringLiteral("https://example.org/labels")));
    EXPECT_EQ(catcher.urls[2], QUrl::fromLocalFile(doc));

    const struct { QString target; int32_t result; } refused[] = {
        {QStringLiteral("rm -rf ") + dir.path(), 2},
        {QStringLiteral("sh -c 'touch pwned'"), 2},
        {dir.filePath(QStringLiteral("missing.chm")), 2},
        {QString(), 2},
        {script, 5},
        {QStringLiteral("/bin/sh"), 5},
        {launcher, 5},
        {dir.path(), 5},
        {QStringLiteral("mailto:someone@example.org"), 5},
        {QStringLiteral("javascript:alert(1)"), 5},
        {QStringLiteral("ftp://example.org/x"), 5},
        {QStringLiteral("https:///nohost"), 5},
    };
    for (const auto& r : refused) EXPECT_EQ(ShellOpen(r.target, 1), r.result) << r.target.toStdString();
    EXPECT_EQ(catcher.urls.size(), 3u) << "nothing refused reached the desktop";
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("pwned"))));

    for (const char* scheme : {"https", "http", "file"}) QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

#include "PublicFunctionsTest.moc"
