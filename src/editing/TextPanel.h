#pragma once
// The text panel picText: bold, italic, the three alignment buttons, the text colour with its
// swatch; the board's typing box of the in-place editor lies on it too. The shared font lists
// are placed at its right, beside the captions "Font" and "Size".
#include "model/DesignNames.h"
#include "platform/PanelBuilder.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class EditingHost;
class DesignBoard;

class TextPanel : public PropertyPanel, public DesignNames {
    Q_OBJECT
public:
    TextPanel(QWidget* strip, const DesignNames& names);
    // Connects the handlers of the panel and of the shared font lists (once).
    void Connect(EditingHost& host, DesignBoard& board);

    // Applies the font, size, bold and italic of the panel to the selection: the single
    // selected object, or every text, data field and barcode of a group. Nothing while
    // LoadingProps is set.
    void ApplyTextProperties();
    // Choose the font entry equal to FontName (exact), or the size entry equal to SizeText
    // (else the text is written into the size list), raising the lists' handlers.
    void SelectFontInList(const QString& FontName);
    void SelectSizeInList(const QString& SizeText);
    // The same, preparing the lists for a new object: no handler runs, so the selection
    // keeps its font and size.
    void PresetFont(const QString& FontName);
    void PresetSize(const QString& SizeText);

    void cmdAlign_Click(int16_t Index);
    void cmdTextColor_Click();

    QCheckBox* chkBold = nullptr;
    QCheckBox* chkItalic = nullptr;
    std::array<QPushButton*, 3> cmdAlign{};   // 0 "Left", 1 "Right", 2 "Centre"
    QPushButton* cmdTextColor = nullptr;
    QLabel* lblTextColor = nullptr;

private:
    EditingHost* Host = nullptr;
    DesignBoard* Board = nullptr;
};
