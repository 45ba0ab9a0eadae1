// Typing a text on the board: the keys go to the typing box txtTool, the selected text's hit
// label shows what is typed in the object's font, and the box's focus loss commits the text.
#include "board/InPlaceText.h"

#include "board/DesignBoard.h"
#include "model/Globals.h"
#include "platform/ParseNumber.h"
#include "platform/AnsiText.h"
#include "platform/LocaleServices.h"
#include "platform/PanelBuilder.h"

#include <QComboBox>
#include <QLineEdit>
#include <QValidator>

namespace {

class TypingBoxValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        if (input.size() > DesignBoard::kMaxTextLength) return Invalid;
        for (QChar c : input)
            if (!IsAnsiRepresentable(c)) return Invalid;
        return Acceptable;
    }
};

}  // namespace

QValidator* NewTypingBoxValidator(QObject* parent) { return new TypingBoxValidator(parent); }

void DesignBoard::TypedIntoTextBox()
{
    gModified = true;
    TextEntryActive = true;
}

BoardLabel* DesignBoard::EditedTextLabel()
{
    const int k = SelectedIndex;
    if (k < 0 || k > ObjectUpper() || !txtTool) return nullptr;
    if (Objects[static_cast<size_t>(k)].Kind != KindText) return nullptr;
    return lblHold(k);
}

void DesignBoard::PlaceTypingBox(QWidget* panel)
{
    txtTool = panelkit::Make<QLineEdit>(panel, QStringLiteral("txtTool"));
    txtTool->setGeometry(0, 0, 0, 0);
}

void DesignBoard::txtTool_Change()
{
    BoardLabel* l = EditedTextLabel();
    if (!l) return;
    ObjectRecord& o = Objects[static_cast<size_t>(SelectedIndex)];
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

void DesignBoard::txtTool_LostFocus()
{
    CommitTextEdit();
    TextEntryActive = false;
}

void DesignBoard::CommitTyping()
{
    if (txtTool && txtTool->window()->focusWidget() == txtTool) txtTool_LostFocus();
}

void DesignBoard::CommitTextEdit()
{
    BoardLabel* l = EditedTextLabel();
    if (!l) return;
    ObjectRecord& o = Objects[static_cast<size_t>(SelectedIndex)];
    ShowSelectionHandles(l);
    o.setText(txtTool->text());
    const QFont f = l->captionFont();
    o.setFontName(f.family());
    const QComboBox* cboSize = Host.SizeList();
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
