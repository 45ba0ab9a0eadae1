#pragma once
// Control helpers that make Qt's widgets behave as the program's handlers expect:
// lists that start with nothing chosen, values set from code that run the control's handler
// (or deliberately do not), a focus sink, key-press and focus handlers, keystroke sending.
//
// A control's change/click handler is connected to the signal named here, which Qt emits for
// the user and for code alike:
//   QComboBox    currentIndexChanged(int)     (the list's Click)
//   QListWidget  currentRowChanged(int)       (the list's Click)
//   QCheckBox    stateChanged(int)            (the box's Click; 0, 1, 2 = greyed)
//   QScrollBar   valueChanged(int)            (Change)
//   QLineEdit    textChanged(const QString&)  (Change)
//   QComboBox    editTextChanged(const QString&)  (Change of an editable combo's text)
// Every setter below names at its call site whether that handler runs.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QScrollBar;
class QWidget;

enum class ChangeEvent {
    Raise,    // as the run time: the handler runs at once when the value changes; setting the
              // value the control already holds runs nothing
    Always,   // the handler runs even when the value is the one the control already holds
    Silent,   // the handler does not run (signals blocked while setting)
};

// ---- lists --------------------------------------------------------------------------------
// Empties the list; nothing is selected afterwards and no handler runs.
void ClearList(QComboBox* combo);
void ClearList(QListWidget* list);
// Appends entries without changing the selection and without running a handler (a Qt combo
// would otherwise select its first entry as soon as it has one).
void AddListItem(QComboBox* combo, const QString& text);
void AddListItems(QComboBox* combo, const QStringList& texts);
void AddListItem(QListWidget* list, const QString& text);
void AddListItems(QListWidget* list, const QStringList& texts);
// Clears, then appends: the list holds `texts` with no entry selected (index -1).
void FillList(QComboBox* combo, const QStringList& texts);
void FillList(QListWidget* list, const QStringList& texts);

// Selects entry `index` (-1 selects nothing). An index outside -1 .. count-1 leaves the
// selection as it was, runs nothing and returns false.
bool SetListIndex(QComboBox* combo, int index, ChangeEvent event);
bool SetListIndex(QListWidget* list, int index, ChangeEvent event);
// Selects the first entry whose text is `text` (letter case counts); false when there is no
// list or no such entry (the selection stays as it was).
bool ChooseListEntry(QComboBox* combo, const QString& text, ChangeEvent event);
int ListIndex(const QListWidget* list);   // -1 when nothing is selected

// ---- values -------------------------------------------------------------------------------
// 0 unchecked, 1 checked, 2 greyed (the box becomes tristate); other values change nothing
// and return false.
bool SetCheckValue(QCheckBox* box, int value, ChangeEvent event);
int CheckValue(const QCheckBox* box);
// A value outside the bar's minimum .. maximum changes nothing and returns false.
bool SetScrollValue(QScrollBar* bar, int value, ChangeEvent event);
void SetText(QLineEdit* box, const QString& text, ChangeEvent event);
// The text of an editable combo box; its Change handler is editTextChanged(const QString&).
// The selected entry stays as it was. A combo box without an edit field changes nothing and
// returns false.
bool SetComboText(QComboBox* combo, const QString& text, ChangeEvent event);

// ---- focus --------------------------------------------------------------------------------
// A text box that can really take the focus without being seen: shown, zero-sized, read-only,
// left out of the Tab order. Give it the focus with setFocus().
QLineEdit* CreateFocusSink(QWidget* parent);

// Focus handlers, run synchronously inside Qt's focus change. Focus lost to a popup, a menu,
// a message box or another window (and regained from them) is not a focus change of the
// program: those handlers do not run then, so a validation message does not commit the
// text it reports.
void OnGotFocus(QWidget* control, std::function<void()> handler);
void OnLostFocus(QWidget* control, std::function<void()> handler);

// The key-press handler of a text box or editable combo: it gets the typed character's ANSI
// code (printable characters, 8 Backspace, 13 Enter, 27 Esc; not Ctrl or Alt combinations)
// and may change it: 0 drops the key, another code is typed instead of the original one.
void OnKeyPress(QWidget* control, std::function<void(int16_t& keyAscii)> handler);

// Keystroke sending: "{TAB}" and "{F1}" are posted as a press and release to the widget that
// has the focus (else the active window); they arrive after the current handler returns.
// Returns false for a keystroke string it does not know.
bool SendKeys(const QString& keys);
