// The window's side of the design board: it makes the board with its regions, and answers
// the board's calls with its panels, its status bar, its focus sink and its commands.
#include "app/frmMain.h"
#include "editing/GroupPanel.h"
#include "editing/TextPanel.h"
#include "editing/DrawingPanel.h"
#include "editing/BarcodePanel.h"

#include "app/StatusBar.h"
#include "app/modFont.h"
#include "model/GroupSelection.h"
#include "editing/EditingCommands.h"
#include "editing/PicturePanel.h"
#include "merge/MergePanel.h"
#include "platform/AnsiText.h"
#include "platform/BgrColor.h"
#include "platform/Controls.h"
#include "platform/LocaleServices.h"
#include "platform/PanelBuilder.h"
#include "printing/layouts/LabelLayoutPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <cmath>

void frmMain::CreateDesignBoard()
{
    if (Board) return;
    Board = new DesignBoard(*this, *this, this);
    if (!centralWidget()) setCentralWidget(Board);
}

void frmMain::ShowGroupPanel() { ShowPanel(PanelGroup); }

void frmMain::SetStatusText(int Panel, const QString& Text)
{
    if (sB1) sB1->SetPanelText(Panel, Text);
}

QString frmMain::StatusText(int Panel) const { return sB1 ? sB1->PanelText(Panel) : QString(); }

// Sets the font lists from an object without running their handlers: a press restyles
// nothing.
void frmMain::PresetFontLists(const ObjectRecord& o)
{
    if (cboFont) {
        const int i = FontEntryFor(cboFont, TrimBlanks(o.FontName));
        if (i >= 0) SetListIndex(cboFont, i, ChangeEvent::Silent);
    }
    if (cboSize && std::isfinite(o.FontSize)) {
        const QString size = FormatGeneral(o.FontSize);
        const int i = cboSize->findText(size, Qt::MatchExactly);
        if (i >= 0) SetListIndex(cboSize, i, ChangeEvent::Silent);
        else SetComboText(cboSize, size, ChangeEvent::Silent);
    }
}

void frmMain::RemoveMarkedObjects(const std::vector<char>& dead) { Editing->RemoveObjects(dead); }

void frmMain::ShowObjectPopup(int Kind, const QPoint& At)
{
    QMenu* menu = nullptr;
    if (Kind == KindPicture) menu = Editing->mnuGraphic;
    else if (Kind >= KindRectangle && Kind <= KindEllipse) menu = Editing->mnuDrawing;
    else if (Kind == KindDataField) {
        Editing->PrepareFieldsMenu();
        menu = Editing->mnuFields;
    }
    if (menu && Editing->PopupMenu) Editing->PopupMenu(menu, At);
}

NewObjectStyle frmMain::NewObjectStyleFromPanels() const
{
    NewObjectStyle s;
    s.Symbology = PanelBarcode->cboBCode ? PanelBarcode->cboBCode->currentIndex() : -1;
    s.BarcodeData = PanelBarcode->txtBCodeData ? PanelBarcode->txtBCodeData->text() : QString();
    s.PrintCharacters = PanelBarcode->chkPriCharacter && CheckValue(PanelBarcode->chkPriCharacter) != 0;
    s.PictureFile = PanelPicture ? PanelPicture->PictureFile : QString();
    s.LineColor = panelkit::SwatchColor(PanelDrawing->lblFCol[6]);
    s.FillColor = panelkit::SwatchColor(PanelDrawing->lblBCol[6]);
    s.Transparent = PanelDrawing->chkTransparent && CheckValue(PanelDrawing->chkTransparent) == 1;
    s.LineWeight = PanelDrawing->cboWeight ? std::max(0, PanelDrawing->cboWeight->currentIndex()) : 0;
    s.Bold = PanelText->chkBold && CheckValue(PanelText->chkBold) != 0;
    s.Italic = PanelText->chkItalic && CheckValue(PanelText->chkItalic) != 0;
    s.TextColor = PanelText->lblTextColor ? BgrFromColor(PanelText->lblTextColor->palette().color(QPalette::Window)) : 0;
    QListWidget* lstFields = PanelMerge ? PanelMerge->lstFields : nullptr;
    s.Field = lstFields ? ListIndex(lstFields) : -1;
    const QListWidgetItem* field = lstFields && s.Field >= 0 ? lstFields->item(s.Field) : nullptr;
    s.FieldListed = field != nullptr;
    if (field) s.FieldName = field->text();
    return s;
}

void frmMain::GiveNewLineAPen()
{
    if (PanelDrawing->cboWeight && PanelDrawing->cboWeight->currentIndex() == 0) SetListIndex(PanelDrawing->cboWeight, 1, ChangeEvent::Raise);
}

BoardOptionsItems frmMain::OptionsItems() const
{
    return BoardOptionsItems{mnuFileRulers, mnuOptXHair, mnuMagRule, mnuUnitIn, mnuUnitMM};
}

void frmMain::DisplayUnitChanged() { PanelLayout->ShowLabelLayout(); }
