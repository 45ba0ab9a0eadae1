// A new text object typed in place: the text tool's press appends it where the first line
// is to end, and the text panel's font, size, bold, italic and colour become its own.
#include "board/DesignBoard.h"

#include "platform/ParseNumber.h"
#include "platform/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>

QString DesignBoard::PanelFontName() const
{
    const QComboBox* cboFont = Host.FontList();
    return cboFont ? cboFont->currentText() : QString();
}

double DesignBoard::PanelFontSize() const
{
    const QComboBox* cboSize = Host.SizeList();
    return cboSize ? ParseNumber(cboSize->currentText()) : 0;
}

double DesignBoard::PanelTextLineHeight() const
{
    if (!picBoard) return 0;
    QFont f(PanelFontName());
    const double points = PanelFontSize() * Zoom;
    if (points > 0) f.setPointSizeF(points);
    const QFontMetricsF fm(f, picBoard);
    return picBoard->surface().ScaleY(fm.height(), vbPixels, vbUser);
}

void DesignBoard::StartTextObjectAt(float X, float Y)
{
    if (static_cast<int>(Objects.size()) >= kMaxDesignObjects) return;
    const double h = PanelTextLineHeight();
    Objects.emplace_back();
    const int k = ObjectUpper();
    ClearObjectRecord(k);
    SelectedIndex = static_cast<int16_t>(k);
    BoardLabel* l = lblHold(k);
    if (!l) return;
    l->setVisibleFlag(true);
    l->ZOrderFront();
    l->Move(static_cast<float>(SnapToMagneticX(X)), static_cast<float>(SnapToMagneticY(Y - h)));
    BeginTextObject();
}

void DesignBoard::BeginTextObject()
{
    const int k = ObjectUpper();
    if (k < 0) return;
    BoardLabel* l = lblHold(k);
    if (!l) return;
    const NewObjectStyle style = Host.NewObjectStyleFromPanels();
    const bool bold = style.Bold;
    const bool italic = style.Italic;
    const uint32_t color = style.TextColor;
    // The hit label shows the text in the panel's font.
    l->setVisibleFlag(true);
    l->setAutoSize(true);
    l->setCaptionFont(PanelFontName(), PanelFontSize() * Zoom, bold, italic);
    l->setForeColor(color);
    // The record takes the panel's font and style.
    ObjectRecord& o = Objects[static_cast<size_t>(k)];
    o.setFontName(PanelFontName());
    o.FontSize = PanelFontSize();
    o.Flag1 = bold;
    o.Flag2 = italic;
    o.Color = color;
    o.Kind = KindText;
    o.setText(QString());
    // A caret in the label, an empty typing box, and the frame and handles around it.
    l->setCaption(QStringLiteral("|"));
    if (txtTool) SetText(txtTool, QString(), ChangeEvent::Raise);
    if (shpBox) shpBox->setShape(BoardShape::ShapeRectangle);
    ShowSelectionHandles(l);
    Host.ShowSelectionCommands();
    // The keyboard goes to the typing box; the select tool is back.
    if (txtTool) txtTool->setFocus(Qt::OtherFocusReason);
    ActiveTool = ToolSelect;
    ToolPointer = 0;
}
