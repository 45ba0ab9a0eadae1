#include "platform/Controls.h"

#include "platform/AnsiText.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QScrollBar>
#include <QSignalBlocker>

// ---- lists --------------------------------------------------------------------------------

void ClearList(QComboBox* combo)
{
    if (!combo) return;
    const QSignalBlocker block(combo);
    combo->clear();
    combo->setCurrentIndex(-1);
}

void ClearList(QListWidget* list)
{
    if (!list) return;
    const QSignalBlocker block(list);
    list->clear();
    list->setCurrentRow(-1);
}

void AddListItems(QComboBox* combo, const QStringList& texts)
{
    if (!combo || texts.isEmpty()) return;
    const QSignalBlocker block(combo);
    const int index = combo->currentIndex();
    const QString editText = combo->isEditable() ? combo->currentText() : QString();
    combo->addItems(texts);
    if (combo->currentIndex() != index) combo->setCurrentIndex(index);
    if (combo->isEditable() && combo->currentText() != editText) combo->setEditText(editText);
}

void AddListItem(QComboBox* combo, const QString& text) { AddListItems(combo, QStringList{text}); }

void AddListItems(QListWidget* list, const QStringList& texts)
{
    if (!list || texts.isEmpty()) return;
    const QSignalBlocker block(list);
    const int row = list->currentRow();
    list->addItems(texts);
    if (list->currentRow() != row) list->setCurrentRow(row);
}

void AddListItem(QListWidget* list, const QString& text) { AddListItems(list, QStringList{text}); }

void FillList(QComboBox* combo, const QStringList& texts)
{
    ClearList(combo);
    AddListItems(combo, texts);
}

void FillList(QListWidget* list, const QStringList& texts)
{
    ClearList(list);
    AddListItems(list, texts);
}

bool SetListIndex(QComboBox* combo, int index, ChangeEvent event)
{
    if (!combo || index < -1 || index >= combo->count()) return false;
    switch (event) {
    case ChangeEvent::Silent: {
        const QSignalBlocker block(combo);
        combo->setCurrentIndex(index);
        break;
    }
    case ChangeEvent::Always:
        if (combo->currentIndex() == index) {
            emit combo->currentIndexChanged(index);
            break;
        }
        [[fallthrough]];
    case ChangeEvent::Raise:
        combo->setCurrentIndex(index);
        break;
    }
    return true;
}

bool SetListIndex(QListWidget* list, int index, ChangeEvent event)
{
    if (!list || index < -1 || index >= list->count()) return false;
    auto apply = [&] {
        list->setCurrentRow(index);
        if (index == -1) list->clearSelection();
    };
    switch (event) {
    case ChangeEvent::Silent: {
        const QSignalBlocker block(list);
        apply();
        break;
    }
    case ChangeEvent::Always:
        if (list->currentRow() == index) {
            emit list->currentRowChanged(index);
            break;
        }
        [[fallthrough]];
    case ChangeEvent::Raise:
        apply();
        break;
    }
    return true;
}

int ListIndex(const QListWidget* list) { return list ? list->currentRow() : -1; }

// ---- values -------------------------------------------------------------------------------

bool SetCheckValue(QCheckBox* box, int value, ChangeEvent event)
{
    if (!box) return false;
    Qt::CheckState state;
    switch (value) {
    case 0: state = Qt::Unchecked; break;
    case 1: state = Qt::Checked; break;
    case 2: state = Qt::PartiallyChecked; break;
    default: return false;
    }
    if (state == Qt::PartiallyChecked && !box->isTristate()) {
        const QSignalBlocker block(box);
        box->setTristate(true);
    }
    switch (event) {
    case ChangeEvent::Silent: {
        const QSignalBlocker block(box);
        box->setCheckState(state);
        break;
    }
    case ChangeEvent::Always:
        if (box->checkState() == state) {
            emit box->stateChanged(int(state));
            break;
        }
        [[fallthrough]];
    case ChangeEvent::Raise:
        box->setCheckState(state);
        break;
    }
    return true;
}

int CheckValue(const QCheckBox* box)
{
    if (!box) return 0;
    switch (box->checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
    }
}

bool SetScrollValue(QScrollBar* bar, int value, ChangeEvent event)
{
    if (!bar || value < bar->minimum() || value > bar->maximum()) return false;
    switch (event) {
    case ChangeEvent::Silent: {
        const QSignalBlocker block(bar);
        bar->setValue(value);
        break;
    }
    case ChangeEvent::Always:
        if (bar->value() == value) {
            emit bar->valueChanged(value);
            break;
        }
        [[fallthrough]];
    case ChangeEvent::Raise:
        bar->setValue(value);
        break;
    }
    return true;
}

void SetText(QLineEdit* box, const QString& text, ChangeEvent event)
{
    if (!box) return;
    switch (event) {
    case ChangeEvent::Silent: {
        const QSignalBlocker block(box);
        box->setText(text);
        break;
    }
    case ChangeEvent::Always:
        if (box->text() == text) {
            emit box->textChanged(text);
            break;
        }
        [[fallthrough]];
    case ChangeEvent::Raise:
        box->setText(text);
        break;
    }
}

bool ChooseListEntry(QComboBox* combo, const QString& text, ChangeEvent event)
{
    if (!combo) return false;
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i) == text) return SetListIndex(combo, i, event);
    return false;
}

bool SetComboText(QComboBox* combo, const QString& text, ChangeEvent event)
{
    if (!combo || !combo->isEditable()) return false;
    switch (event) {
    case ChangeEvent::Silent: {
        const QSignalBlocker block(combo);
        combo->setEditText(text);
        break;
    }
    case ChangeEvent::Always:
        if (combo->currentText() == text) {
            emit combo->editTextChanged(text);
            break;
        }
        [[fallthrough]];
    case ChangeEvent::Raise:
        combo->setEditText(text);
        break;
    }
    return true;
}

// ---- focus and keys -----------------------------------------------------------------------

QLineEdit* CreateFocusSink(QWidget* parent)
{
    auto* sink = new QLineEdit(parent);
    sink->setObjectName(QStringLiteral("txtSetFocus"));
    sink->setReadOnly(true);
    sink->setFrame(false);
    sink->setFocusPolicy(Qt::ClickFocus);   // reachable from code, never by Tab
    sink->setAttribute(Qt::WA_MacShowFocusRect, false);
    sink->setGeometry(0, 0, 0, 0);
    sink->show();
    return sink;
}

namespace {
bool isProgramFocusChange(Qt::FocusReason reason)
{
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

class FocusAdapter final : public QObject {
public:
    FocusAdapter(QWidget* control, QEvent::Type type, std::function<void()> handler)
        : QObject(control), m_type(type), m_handler(std::move(handler)), m_control(control),
          m_controlClass(control->metaObject()), m_window(control->window()),
          m_windowClass(control->window()->metaObject())
    {
        control->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == m_type && m_handler && !beingDestroyed() &&
            isProgramFocusChange(static_cast<QFocusEvent*>(event)->reason()))
            m_handler();
        return QObject::eventFilter(watched, event);
    }

private:
    // Qt moves the focus away from a control while the control or its form is being deleted
    // (QWidget's destructor clears the focus, QDialog's hides the form). By then the form's own
    // members are gone, so its handlers must not run: an object in its base class's destructor
    // reports the base class's meta-object.
    bool beingDestroyed() const
    {
        if (m_control->metaObject() != m_controlClass) return true;
        return m_window && m_control->window() == m_window && m_window->metaObject() != m_windowClass;
    }

    QEvent::Type m_type;
    std::function<void()> m_handler;
    QWidget* m_control;   // the adapter is the control's child: never outlives it
    const QMetaObject* m_controlClass;
    QPointer<QWidget> m_window;
    const QMetaObject* m_windowClass;
};

Qt::Key keyForCode(int16_t code)
{
    switch (code) {
    case 8: return Qt::Key_Backspace;
    case 13: return Qt::Key_Return;
    case 27: return Qt::Key_Escape;
    default: break;
    }
    const QChar c = FromAnsiChar(static_cast<unsigned char>(code)).toUpper();
    return c.unicode() < 0x100 && c.isPrint() ? Qt::Key(c.unicode()) : Qt::Key_unknown;
}

class KeyPressAdapter final : public QObject {
public:
    KeyPressAdapter(QWidget* control, std::function<void(int16_t&)> handler)
        : QObject(control), m_control(control), m_handler(std::move(handler))
    {
        control->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_busy || watched != m_control || event->type() != QEvent::KeyPress || !m_handler)
            return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers();
        const bool ctrlOrAlt = (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
                               !(mods & Qt::GroupSwitchModifier);
        const QString text = key->text();
        if (ctrlOrAlt || text.size() != 1) return QObject::eventFilter(watched, event);
        const QChar typed = text.at(0);
        int16_t code;
        if (typed.unicode() < 32) {
            if (typed.unicode() != 8 && typed.unicode() != 13 && typed.unicode() != 27)
                return QObject::eventFilter(watched, event);
            code = static_cast<int16_t>(typed.unicode());
        } else {
            code = static_cast<int16_t>(static_cast<unsigned char>(ToAnsiChar(typed)));
        }
        const int16_t original = code;
        QPointer<QWidget> guard(m_control);
        m_handler(code);
        if (!guard) return true;
        if (code == original) return QObject::eventFilter(watched, event);
        if (code <= 0 || code > 255) return true;   // dropped
        const QString replaced = (code < 32) ? QString(QChar(char16_t(code)))
                                             : QString(FromAnsiChar(static_cast<unsigned char>(code)));
        QKeyEvent substitute(QEvent::KeyPress, keyForCode(code), mods, replaced, key->isAutoRepeat());
        m_busy = true;
        QCoreApplication::sendEvent(m_control, &substitute);
        m_busy = false;
        return true;
    }

private:
    QPointer<QWidget> m_control;
    std::function<void(int16_t&)> m_handler;
    bool m_busy = false;
};
} // namespace

void OnGotFocus(QWidget* control, std::function<void()> handler)
{
    if (control) new FocusAdapter(control, QEvent::FocusIn, std::move(handler));
}

void OnLostFocus(QWidget* control, std::function<void()> handler)
{
    if (control) new FocusAdapter(control, QEvent::FocusOut, std::move(handler));
}

void OnKeyPress(QWidget* control, std::function<void(int16_t& keyAscii)> handler)
{
    if (control) new KeyPressAdapter(control, std::move(handler));
}

bool SendKeys(const QString& keys)
{
    Qt::Key key;
    QString text;
    if (keys.compare(QLatin1String("{TAB}"), Qt::CaseInsensitive) == 0) {
        key = Qt::Key_Tab;
        text = QStringLiteral("\t");
    } else if (keys.compare(QLatin1String("{F1}"), Qt::CaseInsensitive) == 0) {
        key = Qt::Key_F1;
    } else {
        return false;
    }
    QWidget* target = QApplication::focusWidget();
    if (!target) target = QApplication::activeWindow();
    if (!target) return false;
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
    return true;
}
