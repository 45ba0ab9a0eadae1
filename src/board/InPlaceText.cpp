// Typing a text on the board: the keys go to the typing box txtTool, the selected text's hit
// label shows what is typed in the object's font, and the box's focus loss commits the text.
#include "board/InPlaceText.h"

#include "app/frmMain.h"
#include "app/modPublicFunctions.h"
#include "model/Globals.h"
#include "platform/AnsiText.h"
#include "platform/LocaleServices.h"
#include "render/SelectionHandles.h"

#include <QComboBox>
#include <QLineEdit>
#include <QValidator>

namespace {

class TypingBoxValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        if (input.size() > frmMain::kMaxTextLength) return Invalid;
        for (QChar c : input)
            if (!IsAnsiRepresentable(c)) return Invalid;
        return Acceptable;
    }
};

}  // namespace

QValidator* NewTypingBoxValidator(QObject* parent) { return new TypingBoxValidator(parent); }

void frmMain::TypedIntoTextBox()
{
    gModified = true;
    TextEntryActive = true;
}

void frmMain::txtTool_Change()
{
    const int k = SelectedIndex;
    if (k < 0 || k > ObjectUpper() || !txtTool) return;
    ObjectRecord& o = Objects[static_cast<size_t>(k)];
    if (o.Kind != KindText) return;
    BoardLabel* l = lblHold(k);
    if (!l) return;
    const QString text = txtTool->text();
    l->setAutoSize(true);
    l->setCaption(text);
    o.setText(text);
    o.X = static_cast<float>(l->Left() - OriginX);
    o.Y = static_cast<float>(l->Top() - OriginY);
    o.Width = l->Width();
    o.Height = l->Height();
    ShowSelectionHandles(l);
}

void frmMain::txtTool_LostFocus()
{
    CommitTextEdit();
    TextEntryActive = false;
}

void frmMain::CommitTextEdit()
{
    const int k = SelectedIndex;
    if (k < 0 || k > ObjectUpper() || !txtTool) return;
    ObjectRecord& o = Objects[static_cast<size_t>(k)];
    if (o.Kind != KindText) return;
    BoardLabel* l = lblHold(k);
    if (!l) return;
    ShowSelectionHandles(l);
    o.setText(txtTool->text());
    const QFont f = l->captionFont();
    o.setFontName(f.family());
    if (cboSize && IsNumericText(cboSize->currentText())) o.FontSize = ParseNumber(cboSize->currentText());
    o.Flag1 = f.bold();
    o.Flag2 = f.italic();
    o.X = static_cast<float>(l->Left() - OriginX);
    o.Y = static_cast<float>(l->Top() - OriginY);
    o.Width = l->Width();
    o.Height = l->Height();
    o.Kind = KindText;
    l->setAutoSize(false);
    TextEntryActive = false;
    ActiveTool = ToolSelect;
}
