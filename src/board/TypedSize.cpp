// The position and size boxes txtDSize(0..3): X, Y, Width and Height of the single selected
// object in the display unit. Leaving a box, or Return in it, writes back the boxes the user
// typed into: a position within 1000 mm of the label's corner, a width or height above 0.
// Texts and data fields are measured from their text, so only their position is taken;
// PostNet and Royal Mail CBC barcodes have a fixed size and take only their position as well.
#include "board/DesignBoard.h"

#include "platform/KeyFilter.h"
#include "barcode/BarcodeType.h"
#include "board/BoardControls.h"
#include "model/Globals.h"
#include "platform/Controls.h"
#include "platform/LocaleServices.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <cmath>
#include <optional>

namespace {

constexpr double kMaxPositionMm = 1000;

bool SingleSelection(const DesignBoard& f)
{
    return f.SelectedIndex >= 0 && f.SelectedIndex <= f.ObjectUpper() && f.GroupUpper < 0;
}

// The pointer over a box tells whether it can be edited. A box that refuses the keyboard
// passes a Tab on to the next control rather than leaving it in the focus sink.
class SizeBoxPointer final : public QObject {
public:
    SizeBoxPointer(DesignBoard* form, int index, QLineEdit* box) : QObject(box), m_form(form), m_index(index)
    {
        box->setMouseTracking(true);
        box->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter) m_form->txtDSize_MouseMove(m_index);
        if (e->type() == QEvent::FocusIn && !SingleSelection(*m_form)) {
            const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
            if (why == Qt::TabFocusReason || why == Qt::BacktabFocusReason) {
                m_form->TextEntryActive = true;
                const bool back = why == Qt::BacktabFocusReason;
                QCoreApplication::postEvent(parent(), new QKeyEvent(QEvent::KeyPress, back ? Qt::Key_Backtab : Qt::Key_Tab,
                                                                    back ? Qt::ShiftModifier : Qt::NoModifier));
                return true;
            }
        }
        return false;
    }

private:
    DesignBoard* m_form;
    int m_index;
};

}  // namespace

void DesignBoard::ConnectSizeBoxes()
{
    for (int i = 0; i < 4; ++i) {
        QLineEdit* box = txtDSize[i];
        if (!box) continue;
        OnGotFocus(box, [this, i] { txtDSize_GotFocus(i); });
        OnLostFocus(box, [this, i] { txtDSize_LostFocus(i); });
        OnKeyPress(box, [this, i](int16_t& k) { txtDSize_KeyPress(i, k); });
        connect(box, &QLineEdit::textEdited, this, [this, i](const QString& t) {
            SizeBoxTyped[i] = t;
            SizeBoxEdited[i] = true;
        });
        new SizeBoxPointer(this, i, box);
    }
}

void DesignBoard::txtDSize_GotFocus(int)
{
    QWidget* txtSetFocus0 = Host.FocusSink();
    if (!SingleSelection(*this) && txtSetFocus0) txtSetFocus0->setFocus();
    TextEntryActive = true;
}

void DesignBoard::txtDSize_KeyPress(int Index, int16_t& KeyAscii)
{
    if (Index < 0 || Index > 3) return;
    // Return applies what is typed, as leaving the box does; the keyboard stays in the box.
    if (KeyAscii == 13) {
        KeyAscii = 0;
        txtDSize_LostFocus(Index);
        return;
    }
    KeyAscii = FilterKey(KeyAscii, false, false, false, true, false, txtDSize[Index]);
}

void DesignBoard::txtDSize_MouseMove(int Index)
{
    if (Index < 0 || Index > 3 || !txtDSize[Index]) return;
    txtDSize[Index]->setCursor(SingleSelection(*this) ? Qt::IBeamCursor : Qt::ArrowCursor);
}

void DesignBoard::txtDSize_LostFocus(int)
{
    if (!SingleSelection(*this)) {
        SizeBoxEdited.fill(false);
        return;
    }
    // The value the user typed into a box that still shows it, in millimetres.
    auto typed = [this](int i) -> std::optional<double> {
        if (!SizeBoxEdited[i] || !txtDSize[i] || txtDSize[i]->text() != SizeBoxTyped[i]) return std::nullopt;
        const std::optional<double> v = ToNumber(txtDSize[i]->text());
        if (!v || !std::isfinite(*v)) return std::nullopt;
        const double mm = *v * UnitDivisor;
        return std::isfinite(mm) ? std::optional<double>(mm) : std::nullopt;
    };
    const std::optional<double> x = typed(0), y = typed(1), w = typed(2), h = typed(3);
    SizeBoxEdited.fill(false);

    ObjectRecord& o = Objects[static_cast<size_t>(SelectedIndex)];
    const ObjectRecord before = o;
    if (x && std::fabs(*x) <= kMaxPositionMm) o.X = static_cast<float>(*x);
    if (y && std::fabs(*y) <= kMaxPositionMm) o.Y = static_cast<float>(*y);

    const bool measured = o.Kind == KindText || o.Kind == KindDataField;
    const bool fixedSize = o.Kind == KindBarcode && IsPostalBarcode(o.Style);
    if (!measured && !fixedSize) {
        if (w && *w > 0) o.Width = *w;
        if (h && *h > 0) o.Height = *h;
    }
    const bool changed = !(o == before);
    if (changed) {
        gModified = true;
    }
    if (measured) {
        if (changed) {
            if (BoardLabel* hit = lblHold(SelectedIndex)) {
                hit->Move(static_cast<float>(o.X + OriginX), static_cast<float>(o.Y + OriginY));
                ShowSelectionHandles(hit);
            }
            // A text being edited is shown by its hit label; a data field is painted anew.
            if (o.Kind == KindDataField) RenderLabel(0, 0, false);
        }
    } else if (changed) {
        RenderLabel(0, 0, false);
    }
    ShowSizeBoxes(o);
}

void DesignBoard::ShowSizeBoxes(const ObjectRecord& o)
{
    const double values[4] = {o.X, o.Y, o.Width, o.Height};
    for (int i = 0; i < 4; ++i) {
        if (!txtDSize[i]) continue;
        SetText(txtDSize[i], FormatFixed(values[i] / UnitDivisor, 2), ChangeEvent::Silent);
        SizeBoxEdited[i] = false;
    }
}
