// The end of a creation tool's gesture: the new object is appended to the table, filled from
// the rubber band (or the click) and from the tool's panel, selected, and the label repainted
// once. The zoom tools zoom instead (ZoomTools.cpp).
#include "board/DesignBoard.h"

#include "barcode/BarcodeType.h"
#include "model/Globals.h"
#include "platform/Controls.h"
#include "platform/DialogService.h"
#include "platform/PanelBuilder.h"
#include "platform/PictureCache.h"
#include "platform/StdPicture.h"
#include "barcode/BarcodeEncoding.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

constexpr double kMmPerInch = 25.4;

// The frame is a click when it is narrower or lower than 1.1 board units.
bool IsClick(const BoardShape* box)
{
    return !box || box->Width() < 1.1f || box->Height() < 1.1f;
}

// The natural size of a loaded picture in millimetres (at the screen's usual 96 dpi).
QSizeF NaturalSizeMm(const StdPicture& p)
{
    const QSize px = p.naturalSize();
    return QSizeF(px.width() * kMmPerInch / 96.0, px.height() * kMmPerInch / 96.0);
}

}  // namespace

void DesignBoard::CompleteToolAction()
{
    // Start: every tool.
    ToolPointer = 0;
    Host.SetMousePointer(0);
    DrawingBox = false;
    DrawingLine = false;
    if (shpBox) shpBox->setBorderStyle(BoardShape::BorderDot);
    if (shpLine) shpLine->hide();
    const bool click = IsClick(shpBox);
    const int tool = ActiveTool;

    // The zoom tools change the view and append nothing.
    if (tool == ToolZoomIn) {
        ZoomInAction(click);
        return;
    }
    if (tool == ToolZoomOut) {
        ZoomOutAction();
        return;
    }

    // What the tool would make, checked before anything is appended: a tool that makes
    // nothing leaves the table, the modified flag and the menus as they were.
    auto nothingMade = [this](bool keepTool) {
        if (shpBox) shpBox->hide();
        SelectedIndex = -1;
        if (!keepTool) ActiveTool = ToolSelect;
    };
    if (tool == ToolBarcode && click) {
        nothingMade(true);   // a click with the barcode tool: the tool stays armed
        return;
    }
    if ((tool == ToolRectangle || tool == ToolRoundedRectangle || tool == ToolEllipse) && click) {
        // A shape smaller than a click would be invisible and still catch presses: none is
        // made, and the tool stays armed with its pointer for the drag that was meant.
        nothingMade(true);
        ToolPointer = 2;
        Host.SetMousePointer(ToolPointer);
        return;
    }
    const NewObjectStyle style = Host.NewObjectStyleFromPanels();
    const int symbology = style.Symbology;
    const QString barcodeData = style.BarcodeData;
    if (tool == ToolBarcode && (symbology < 0 || !BarcodeTypeDraws(symbology) ||
                                !BarcodeDataEncodable(symbology, barcodeData))) {
        nothingMade(false);
        return;
    }
    // Read through the picture cache: the repaint that shows the new object finds it there.
    const PictureLookup picture = tool == ToolPicture ? LookUpPicture(style.PictureFile) : PictureLookup{};
    if (tool == ToolPicture && (picture.result != StdPicture::LoadResult::Ok || !picture.picture)) {
        MsgBox(PictureRefusal(picture.result), vbOKOnly);
        nothingMade(false);
        return;
    }
    const int field = style.Field;
    if (tool == ToolDataField && (field < 0 || !style.FieldListed)) {
        nothingMade(false);
        return;
    }
    if (tool != ToolBarcode && tool != ToolPicture && tool != ToolDataField && !IsShapeKind(tool)) {
        nothingMade(false);
        return;
    }
    if (static_cast<int>(Objects.size()) >= kMaxDesignObjects) {
        MsgBox(QStringLiteral("The label holds as many objects as a project can store."), vbOKOnly);
        nothingMade(false);
        return;
    }

    // Append: a blank slot at the end, selected.
    gModified = true;
    Objects.emplace_back();
    const int k = ObjectUpper();
    ClearObjectRecord(k);
    ObjectRecord& o = Objects[static_cast<size_t>(k)];
    BoardLabel* l = lblHold(k);
    if (l) {
        l->setAutoSize(false);
        l->setCaption(QString());
    }
    SelectedIndex = static_cast<int16_t>(k);
    Host.ShowSelectionCommands();

    bool keepOwnSize = false;   // a clicked picture or a PostNet barcode keeps its own size
    switch (tool) {
    case ToolBarcode: {
        o.setText(barcodeData);
        o.Style = static_cast<int16_t>(symbology);
        o.FontSize = PanelFontSize();
        o.setFontName(PanelFontName());
        o.Flag1 = style.PrintCharacters;
        if (IsPostalBarcode(symbology)) {
            const BarcodeSizeMm size = PostalBarcodeSize(symbology, static_cast<int>(barcodeData.size()));
            o.Width = size.width;
            o.Height = size.height;
            if (shpBox) shpBox->Move(shpBox->Left(), shpBox->Top(), static_cast<float>(o.Width), static_cast<float>(o.Height));
            keepOwnSize = symbology == BarcodePostNet;
        }
        break;
    }
    case ToolPicture:
        if (click) {
            const QSizeF mm = NaturalSizeMm(*picture.picture);
            double f = 1;
            if (0.9 * gLabelWidth < mm.width()) f = 0.9 * gLabelWidth / mm.width();
            if (0.9 * gLabelHeight < mm.height() * f) f = 0.9 * gLabelHeight / mm.height();
            o.Width = mm.width() * f;
            o.Height = mm.height() * f;
            if (l) l->Move(l->Left(), l->Top(), static_cast<float>(o.Width), static_cast<float>(o.Height));
            keepOwnSize = true;
        }
        o.setText(style.PictureFile);
        break;
    case ToolLine:
        if (shpLine && shpBox) {
            const float left = std::min(shpLine->X1(), shpLine->X2());
            const float top = std::min(shpLine->Y1(), shpLine->Y2());
            float w = std::abs(shpLine->X2() - shpLine->X1());
            float h = std::abs(shpLine->Y2() - shpLine->Y1());
            if (w < 1.0f) w = 0.1f;
            if (h < 1.0f) h = 0.1f;
            shpBox->Move(left, top, w, h);
        }
        o.Color = style.LineColor;
        o.Style = static_cast<int16_t>(style.LineWeight);
        break;
    case ToolRectangle:
    case ToolRoundedRectangle:
    case ToolEllipse:
        o.Color = style.LineColor;
        o.Extra = static_cast<int32_t>(style.FillColor);
        if (style.Transparent) o.Extra = -1;
        o.Style = static_cast<int16_t>(style.LineWeight);
        break;
    case ToolDataField: {
        o.X = static_cast<float>(GrabX - OriginX);
        o.Y = static_cast<float>(GrabY - OriginY);
        const QString name = style.FieldName;
        o.setText(name);
        o.Style = static_cast<int16_t>(field);
        o.setFontName(PanelFontName());
        o.FontSize = PanelFontSize();
        if (l) {
            // The field's name measured in its font on the board.
            l->setVisibleFlag(true);
            l->setCaptionFont(PanelFontName(), PanelFontSize(), false, false);
            l->ZOrderFront();
            l->Move(static_cast<float>(GrabX), static_cast<float>(GrabY));
            l->setAutoSize(true);
            l->setCaption(name);
            o.Width = l->Width();
            o.Height = l->Height();
            l->setAutoSize(false);
            l->setCaption(QString());
        }
        o.Kind = KindDataField;
        RenderLabel(0, 0, false);
        ActiveTool = ToolSelect;
        Host.SetMousePointer(0);
        return;
    }
    default:
        break;
    }

    // Common end.
    if (l && shpBox) {
        l->setVisibleFlag(true);
        l->Move(shpBox->Left(), shpBox->Top());
    }
    if (shpBox) {
        o.X = static_cast<float>(shpBox->Left() - OriginX);
        o.Y = static_cast<float>(shpBox->Top() - OriginY);
        if (!keepOwnSize) {
            o.Width = shpBox->Width();
            o.Height = shpBox->Height();
            if (l) l->Move(l->Left(), l->Top(), shpBox->Width(), shpBox->Height());
        }
    }
    o.Kind = static_cast<int16_t>(tool);
    ShowSelectionHandles(l);
    SelectedIndex = static_cast<int16_t>(k);
    ActiveTool = ToolSelect;
    RenderLabel(0, 0, false);
}
