// Showing the selected object's properties: the panel of its kind comes to the front of the
// strip and its controls, the shared font lists and the four size boxes are loaded from the
// record.
//
// The controls are filled with their handlers held back, and what those handlers would do
// while properties are shown is done here explicitly: the barcode data are checked (and a
// stored value the type does not take is reported), a text's hit label becomes its in-place
// editor. Nothing here writes into the record or marks the design modified.
#include "editing/EditingCommands.h"

#include "editing/BarcodePanel.h"
#include "editing/DrawingPanel.h"
#include "editing/PicturePanel.h"
#include "editing/TextPanel.h"

#include "barcode/BarcodeType.h"
#include "board/BoardControls.h"
#include "platform/AnsiText.h"
#include "platform/Controls.h"
#include "platform/DialogService.h"
#include "platform/LocaleServices.h"
#include "platform/PanelBuilder.h"
#include "platform/ParseNumber.h"
#include "platform/PictureCache.h"
#include "platform/StdPicture.h"
#include "board/DesignBoard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace {

// Barcodes: the first size entry equal to the whole points, or above the size.
void ChooseBarcodeSize(QComboBox* list, double size)
{
    if (!list || !std::isfinite(size)) return;
    const double whole = std::floor(size);
    for (int i = 0; i < list->count(); ++i) {
        const double entry = ParseNumber(list->itemText(i));
        if (entry == whole || entry > size) {
            SetListIndex(list, i, ChangeEvent::Silent);
            return;
        }
    }
}

// Texts: the entry equal to the whole points, else the size itself as the list's text.
void ChooseTextSize(QComboBox* list, double size)
{
    if (!list || !std::isfinite(size)) return;
    const double whole = std::floor(size);
    for (int i = 0; i < list->count(); ++i)
        if (ParseNumber(list->itemText(i)) == whole) {
            SetListIndex(list, i, ChangeEvent::Silent);
            return;
        }
    SetComboText(list, FormatGeneral(size), ChangeEvent::Silent);
}

// What the data box's check says of stored data: empty when the type takes them.
QString BarcodeDataMessage(int type, const QString& data, const QString& caption)
{
    if (!BarcodeTypeDraws(type)) return {};
    const QString allowed = BarcodeAllowedCharacters(type);
    QString refused;
    for (QChar c : data.trimmed())
        if (!allowed.contains(c)) refused += c;
    if (!refused.isEmpty()) return RefusedCharactersMessage(refused, caption);
    const int max = BarcodeMaxLength(type);
    if (max > 0 && data.size() > max) return DataTooLongMessage(data);
    return {};
}

void PlaceFontLists(QComboBox* cboFont, double leftTwips, double topTwips)
{
    if (!cboFont) return;
    cboFont->move(panelkit::Px(leftTwips), panelkit::Px(topTwips));
    cboFont->show();
    cboFont->raise();
}

}  // namespace

void EditingCommands::ShowObjectProperties()
{
    QComboBox* const cboFont = Host.FontList();
    QComboBox* const cboSize = Host.SizeList();
    if (ActiveTool > 0) return;
    if (SelectedIndex < 0 || SelectedIndex > ObjectUpper()) return;
    const ObjectRecord o = Objects[static_cast<size_t>(SelectedIndex)];
    const QString text = TrimBlanks(o.Text);
    const QString fontName = TrimBlanks(o.FontName);

    switch (o.Kind) {
    case KindBarcode: {
        Host.ShowPanel(PanelBarcode);
        SetText(PanelBarcode->txtBCodeData, QString(), ChangeEvent::Silent);
        const int entry = BarcodeListIndex(o.Style);
        if (entry >= 0) SetListIndex(PanelBarcode->cboBCode, entry, ChangeEvent::Silent);
        SetText(PanelBarcode->txtBCodeData, text, ChangeEvent::Silent);
        // The data box's check of the stored data.
        if (!text.isEmpty() && PanelBarcode->cboBCode && PanelBarcode->cboBCode->currentIndex() >= 0) {
            if (PanelBarcode->cmdBCode) PanelBarcode->cmdBCode->setEnabled(false);
            const QString message = BarcodeDataMessage(PanelBarcode->cboBCode->currentIndex(),
                                                       PanelBarcode->txtBCodeData->text(),
                                                       PanelBarcode->cboBCode->currentText());
            if (message.isEmpty()) {
                if (PanelBarcode->cmdBCode) PanelBarcode->cmdBCode->setEnabled(true);
            } else {
                MsgBox(message, vbOKOnly, gAppTitle);
            }
        }
        SetCheckValue(PanelBarcode->chkPriCharacter, o.Flag1 ? 1 : 0, ChangeEvent::Silent);
        if (auto* chkChkSum = m_window->findChild<QCheckBox*>(QStringLiteral("chkChkSum")))
            SetCheckValue(chkChkSum, o.Flag2 ? 1 : 0, ChangeEvent::Silent);
        ChooseListEntry(cboFont, fontName, ChangeEvent::Silent);
        ChooseBarcodeSize(cboSize, o.FontSize);
        PlaceFontLists(cboFont, 8450, 290);
        break;
    }
    case KindPicture: {
        Host.ShowPanel(PanelPicture);
        if (PanelPicture->lblGraphicFName) PanelPicture->lblGraphicFName->setText(text);
        // Through the picture cache: the board's passes read the same file.
        const PictureLookup pic = LookUpPicture(text);
        if (const std::optional<QSize> size = pic.picture ? pic.picture->naturalExtent() : std::nullopt) {
            // Hundredths of a millimetre, as the picture reports its size.
            if (PanelPicture->lblGraphicX) PanelPicture->lblGraphicX->setText(QString::number(size->width()));
            if (PanelPicture->lblGraphicY) PanelPicture->lblGraphicY->setText(QString::number(size->height()));
        }
        if (cboFont) cboFont->hide();
        break;
    }
    case KindText: {
        RedrawSuspended = true;
        BoardLabel* hit = Board->lblHold(SelectedIndex);
        if (hit) hit->hide();
        Host.ShowPanel(PanelText);
        PlaceFontLists(cboFont, 8950, 290);
        SetText(Board->txtTool, text, ChangeEvent::Silent);
        // What the typing box's change shows: the text in place, measured, and framed.
        if (hit) {
            hit->setCaption(text);
            hit->setAutoSize(true);
        }
        SetCheckValue(PanelText->chkBold, o.Flag1 ? 1 : 0, ChangeEvent::Silent);
        SetCheckValue(PanelText->chkItalic, o.Flag2 ? 1 : 0, ChangeEvent::Silent);
        ChooseTextSize(cboSize, o.FontSize);
        ChooseListEntry(cboFont, fontName, ChangeEvent::Silent);
        panelkit::SetSwatchColor(PanelText->lblTextColor, o.Color);
        SkipDrawIndex = SelectedIndex;
        RedrawSuspended = false;
        if (hit) hit->setForeColor(o.Color);
        Board->RenderLabel(0, 0, false);
        SkipDrawIndex = -1;
        if (hit) {
            const double points = std::isfinite(o.FontSize) && o.FontSize > 0 ? o.FontSize * Zoom : 1.0;
            hit->setCaptionFont(fontName, points, o.Flag1, o.Flag2);
            hit->setCaption(text);
            hit->setAutoSize(true);
            hit->show();
            Board->ShowSelectionHandles(hit);
        }
        if (Board->txtTool) {
            Board->txtTool->setFocus();
            Board->txtTool->setCursorPosition(static_cast<int>(Board->txtTool->text().size()));
        }
        break;
    }
    case KindLine:
    case KindRectangle:
    case KindRoundedRectangle:
    case KindEllipse:
        if (PanelDrawing) {
            PanelDrawing->raise();
            if (cboFont && !cboFont->isHidden()) cboFont->raise();
        }
        panelkit::SetSwatchColor(PanelDrawing->lblFCol[6], o.Color);
        // A line has no fill: its Extra says nothing, and the fill the panel holds stays for
        // the next shape.
        if (o.Kind != KindLine) {
            if (o.Extra == -1) {
                SetCheckValue(PanelDrawing->chkTransparent, 1, ChangeEvent::Silent);
            } else {
                SetCheckValue(PanelDrawing->chkTransparent, 0, ChangeEvent::Silent);
                panelkit::SetSwatchColor(PanelDrawing->lblBCol[6], static_cast<uint32_t>(o.Extra));
            }
        }
        SetListIndex(PanelDrawing->cboWeight, o.Style, ChangeEvent::Silent);
        if (cboFont) cboFont->hide();
        break;
    default:
        break;
    }

    if (cboFont && cboSize) {
        cboSize->move(cboFont->x(), cboFont->y() + panelkit::Px(360));
        cboSize->setVisible(!cboFont->isHidden());
        if (!cboSize->isHidden()) cboSize->raise();
    }
    Board->ShowSizeBoxes(o);
}
