#include "editing/TextPanel.h"

#include "editing/DiscardTyping.h"
#include "editing/EditingHost.h"
#include "model/FieldFormat.h"
#include "model/Globals.h"
#include "platform/AnsiText.h"
#include "platform/ComboTypeAhead.h"
#include "platform/Controls.h"
#include "platform/DialogService.h"
#include "platform/LocaleServices.h"
#include "platform/ParseNumber.h"
#include "board/DesignBoard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include <cmath>

using namespace panelkit;

TextPanel::TextPanel(QWidget* strip, const DesignNames& names)
    : PropertyPanel(strip, QStringLiteral("picText"), QStringLiteral("Text")), DesignNames(names)
{
    chkBold = Make<QCheckBox>(this, QStringLiteral("chkBold"), QStringLiteral("Bold"));
    Place(chkBold, 150, kRow1, 1000, kRowHeight);
    chkItalic = Make<QCheckBox>(this, QStringLiteral("chkItalic"), QStringLiteral("Italic"));
    Place(chkItalic, 1250, kRow1, 1000, kRowHeight);
    const char* const alignCaptions[3] = {"Left", "Right", "Centre"};
    for (int i = 0; i < 3; ++i) {
        cmdAlign[i] = Make<QPushButton>(this, QStringLiteral("cmdAlign%1").arg(i), QString::fromLatin1(alignCaptions[i]));
        Place(cmdAlign[i], 150 + i * 1100, kRow2, 1050, kRowHeight);
    }
    cmdTextColor = Make<QPushButton>(this, QStringLiteral("cmdTextColor"), QStringLiteral("Text Color"));
    Place(cmdTextColor, 3600, kRow1, 1500, kRowHeight);
    lblTextColor = Swatch(this, QStringLiteral("lblTextColor"), 5200, kRow1);
    QPalette pal = lblTextColor->palette();
    pal.setColor(QPalette::Window, Qt::black);
    lblTextColor->setPalette(pal);
    Caption(this, QStringLiteral("Font"), 7850, kRow1, 1000, Qt::AlignRight | Qt::AlignVCenter);
    Caption(this, QStringLiteral("Size"), 7850, kRow2, 1000, Qt::AlignRight | Qt::AlignVCenter);
    // The typing box of the in-place editor lies on this panel too; it is the board's
    // (DesignBoard::PlaceTypingBox).
}

namespace {

// The number in the size list's text; false when it holds none.
bool SizeFromList(const QComboBox* list, double& size)
{
    const QString text = TrimBlanks(list->currentText());
    if (!IsNumericText(text)) return false;
    size = ParseNumber(text);
    return std::isfinite(size);
}

// A data field printed as a barcode keeps its box: its font is that of the characters only.
bool IsFieldShownAsBarcode(const ObjectRecord& o) { return o.Kind == KindDataField && IsFieldBarcodeFormat(o.Extra); }

}  // namespace

void TextPanel::Connect(EditingHost& host, DesignBoard& board)
{
    if (Host) return;
    Host = &host;
    Board = &board;
    QComboBox* font = Host->FontList();
    QComboBox* size = Host->SizeList();
    connect(font, &QComboBox::currentIndexChanged, this, [this](int) { ApplyTextProperties(); });
    connect(size, &QComboBox::currentIndexChanged, this, [this](int) { ApplyTextProperties(); });
    connect(chkBold, &QCheckBox::stateChanged, this, [this](int) { ApplyTextProperties(); });
    connect(chkItalic, &QCheckBox::stateChanged, this, [this](int) { ApplyTextProperties(); });
    // The font list's type-ahead: typing completes the text; leaving the list chooses the
    // entry typed.
    OnGotFocus(font, [this] { TypedSinceFocus = false; });
    OnKeyPress(font, [this, font](int16_t& key) {
        TypedSinceFocus = true;
        key = AutoCompleteCombo(font, key);
    });
    OnLostFocus(font, [this, font] {
        if (TypedSinceFocus) SelectComboItem(font);
    });
    // The size list takes no typing.
    size->installEventFilter(new DiscardTyping(size));
    if (size->lineEdit()) size->lineEdit()->installEventFilter(new DiscardTyping(size->lineEdit()));
    for (int i = 0; i < 3; ++i)
        connect(cmdAlign[static_cast<size_t>(i)], &QPushButton::clicked, this,
                [this, i] { cmdAlign_Click(static_cast<int16_t>(i)); });
    connect(cmdTextColor, &QPushButton::clicked, this, [this] { cmdTextColor_Click(); });
}

void TextPanel::ApplyTextProperties()
{
    if (!Host || LoadingProps) return;
    const QString fontName = Host->FontList()->currentText();
    double size = 0;
    const bool haveSize = SizeFromList(Host->SizeList(), size);
    const bool bold = chkBold->isChecked();
    const bool italic = chkItalic->isChecked();

    if (GroupUpper != -1) {
        gModified = true;
        for (int i = 0; i <= GroupUpper && i < static_cast<int>(GroupList.size()); ++i) {
            const int k = GroupList[static_cast<size_t>(i)];
            if (k < 0 || k > ObjectUpper()) continue;
            ObjectRecord& o = Objects[static_cast<size_t>(k)];
            if ((o.Kind == KindText || o.Kind == KindDataField) && !IsFieldShownAsBarcode(o)) {
                BoardLabel* l = Board->lblHold(k);
                const double points = haveSize ? size : o.FontSize;
                o.Flag1 = bold;
                if (o.Kind == KindText) o.Flag2 = italic;
                if (l) {
                    l->setAutoSize(true);
                    l->setCaptionFont(fontName, points * Zoom, bold, o.Kind == KindText && italic);
                    l->setCaption(TrimBlanks(o.Text));
                    l->setAutoSize(false);
                    l->setCaption(QString());
                }
                o.setFontName(fontName);
                o.FontSize = points;
                if (l) {
                    o.Width = l->Width();
                    o.Height = l->Height();
                }
            } else if (o.Kind == KindBarcode || IsFieldShownAsBarcode(o)) {
                o.setFontName(fontName);
                if (haveSize) o.FontSize = size;
            }
        }
        Board->RenderLabel(0, 0, false);
        Board->ShowGroupSelection(0);
        return;
    }

    const int k = SelectedIndex;
    if (k < 0 || k > ObjectUpper()) return;
    ObjectRecord& o = Objects[static_cast<size_t>(k)];
    BoardLabel* l = Board->lblHold(k);
    gModified = true;
    o.setFontName(fontName);
    const bool measured = (o.Kind == KindText || o.Kind == KindDataField) && !IsFieldShownAsBarcode(o);
    if (measured && l) {
        l->setAutoSize(true);
        l->setCaption(TrimBlanks(o.Text));
    }
    bool labelBold = l ? l->captionFont().bold() : false;
    bool labelItalic = l ? l->captionFont().italic() : false;
    if (o.Kind != KindBarcode) {
        labelBold = bold;
        labelItalic = o.Kind == KindText && italic;
        o.Flag1 = bold;
        if (o.Kind == KindText) o.Flag2 = italic;
    }
    const double points = haveSize ? size : o.FontSize;
    if (l) l->setCaptionFont(fontName, points * Zoom, labelBold, labelItalic);
    o.FontSize = points;
    // A text or data field takes the size its label measures; every other kind keeps its box.
    if (measured && l) {
        o.Width = l->Width();
        o.Height = l->Height();
    }
    if (o.Kind == KindText) {
        if (l) l->setAutoSize(false);
        // The hit label shows the selected text as its editor; the repaint leaves it out.
        SkipDrawIndex = static_cast<int16_t>(k);
    } else if (o.Kind == KindDataField && l) {
        l->setCaption(QString());
    }
    Board->RenderLabel(0, 0, false);
    SkipDrawIndex = -1;
    if (l) l->setAutoSize(false);
}

void TextPanel::SelectFontInList(const QString& FontName)
{
    ChooseListEntry(Host ? Host->FontList() : nullptr, FontName, ChangeEvent::Raise);
}

void TextPanel::SelectSizeInList(const QString& SizeText)
{
    QComboBox* list = Host ? Host->SizeList() : nullptr;
    if (!list || ChooseListEntry(list, SizeText, ChangeEvent::Raise)) return;
    SetComboText(list, SizeText, ChangeEvent::Silent);
}

void TextPanel::PresetFont(const QString& FontName)
{
    ChooseListEntry(Host ? Host->FontList() : nullptr, FontName, ChangeEvent::Silent);
}

void TextPanel::PresetSize(const QString& SizeText)
{
    QComboBox* list = Host ? Host->SizeList() : nullptr;
    if (!list || ChooseListEntry(list, SizeText, ChangeEvent::Silent)) return;
    SetComboText(list, SizeText, ChangeEvent::Silent);
}

void TextPanel::cmdAlign_Click(int16_t Index)
{
    if (!Host || GroupUpper != -1) return;
    const int k = SelectedIndex;
    if (k < 0 || k > ObjectUpper() || Index < 0 || Index > 2) return;
    ObjectRecord& o = Objects[static_cast<size_t>(k)];
    if (o.Kind != KindText) return;
    o.Style = Index;
    gModified = true;
}

void TextPanel::cmdTextColor_Click()
{
    if (!Host) return;
    const auto chosen = Dialogs().chooseColor(SwatchColor(lblTextColor));
    if (!chosen) return;
    const int k = SelectedIndex;
    if (GroupUpper == -1 && k >= 0 && k <= ObjectUpper() && Objects[static_cast<size_t>(k)].Kind == KindText) {
        Objects[static_cast<size_t>(k)].Color = *chosen;
        if (BoardLabel* l = Board->lblHold(k)) l->setForeColor(*chosen);
        gModified = true;
    }
    SetSwatchColor(lblTextColor, *chosen);
}
