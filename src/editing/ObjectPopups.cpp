// The popup menus of objects: data fields (output format, field barcode and its settings),
// shapes (change of shape, aspect) and pictures (width or height from the picture's own
// proportions). Every item acts on the single selected object; an item that changes it marks
// the design modified, ends a pending undo snapshot and repaints.
#include "editing/EditingCommands.h"

#include "barcode/BarcodeType.h"

#include "model/FieldFormat.h"
#include "model/Globals.h"
#include "platform/AnsiText.h"
#include "platform/DialogService.h"
#include "platform/LocaleServices.h"
#include "platform/MenuItemArray.h"
#include "platform/StdPicture.h"
#include "board/DesignBoard.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QStringList>
#include <array>
#include <cmath>
#include <optional>

namespace {

// The selected record when it is of one of the kinds; null otherwise.
ObjectRecord* SelectedOfKind(EditingCommands& f, std::initializer_list<int> kinds)
{
    if (f.SelectedIndex < 0 || f.SelectedIndex > f.ObjectUpper()) return nullptr;
    ObjectRecord& o = f.Objects[static_cast<size_t>(f.SelectedIndex)];
    for (int k : kinds)
        if (o.Kind == k) return &o;
    return nullptr;
}

void Changed(EditingCommands& f)
{
    // An edit in place: a pending undo still names the same objects and puts back their
    // whole records.
    gModified = true;
    f.Board->RenderLabel(0, 0, false);
}

// A length asked in the display unit: a finite number above 0, in millimetres; nothing for
// Cancel, an empty answer, text, 0 or a negative number.
std::optional<double> AskLength(const EditingCommands& f, const QString& what)
{
    const QString unit = gRulerStep == 1 ? QStringLiteral("mm") : QStringLiteral("in");
    const QString answer =
        InputBox(QStringLiteral("Please enter the ") + what + QStringLiteral(" (") + unit + QStringLiteral(") of the barcode"),
                 gAppTitle);
    const std::optional<double> v = ToNumber(answer);
    if (!v || !std::isfinite(*v) || *v <= 0) return std::nullopt;
    const double mm = *v * f.UnitDivisor;
    if (!std::isfinite(mm) || mm <= 0) return std::nullopt;
    return mm;
}

// Asks the selected field barcode's width or height and sets it; nothing changes on Cancel or
// a length that is no length.
void SetFieldBarcodeLength(EditingCommands& f, const QString& what, double ObjectRecord::*length)
{
    if (!SelectedOfKind(f, {KindDataField})) return;
    const std::optional<double> mm = AskLength(f, what);
    ObjectRecord* o = SelectedOfKind(f, {KindDataField});
    if (!mm || !o) return;
    o->*length = *mm;
    Changed(f);
}

// The picture's own natural size (pixels at 96 dpi); nothing when it cannot be read or has
// no extent.
std::optional<QSize> NaturalSize(const ObjectRecord& o)
{
    StdPicture pic;
    if (pic.load(TrimBlanks(o.Text)) != StdPicture::LoadResult::Ok) return std::nullopt;
    const QSize s = pic.naturalSize();
    if (s.width() <= 0 || s.height() <= 0) return std::nullopt;
    return s;
}

QString CaptionLength(const EditingCommands& f, double mm, double fallback)
{
    return FormatFixed((mm == 0 ? fallback : mm) / f.UnitDivisor, 2);
}

QAction* AddItem(QMenu* menu, const char* name, const char* caption, bool checkable = false)
{
    QAction* a = menu->addAction(QString::fromLatin1(caption));
    a->setCheckable(checkable);
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

QMenu* Named(QMenu* menu, const char* name)
{
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

const char* const kFieldFormatCaptions[3] = {"Standard", "Currency", "1,000.00"};
const char* const kShapeCaptions[3] = {"Ellipse", "Rectangle", "Rounded Rectangle"};
const char* const kAspectCaptions[2] = {"Make Width = Height", "Make Height = Width"};

}  // namespace

void EditingCommands::CreateObjectPopups(QWidget* window)
{
    // Opened by a right press on an object, never on the menu bar.
    mnuFields = Named(new QMenu(window), "mnuFields");
    AddItemArray(mnuFields, mnuField, "mnuField", kFieldFormatCaptions, true);
    mnuFieldBC = Named(mnuFields->addMenu(QStringLiteral("Barcode")), "mnuFieldBC");
    // One entry per barcode type that draws, in type order: entry i stands for the format
    // 100 + i (FieldBarcodeListIndex finds the entry of a format, if it has one).
    AddItemArray(mnuFieldBC, mnuFBC, "mnuFBC", BarcodeTypeCaptions(), true);
    mnuBCSettings = Named(mnuFields->addMenu(QStringLiteral("Barcode Settings")), "mnuBCSettings");
    mnuBCSetWid = AddItem(mnuBCSettings, "mnuBCSetWid", "Barcode Width");
    mnuBCSetHgt = AddItem(mnuBCSettings, "mnuBCSetHgt", "Barcode Height");
    mnuBCSetChars = AddItem(mnuBCSettings, "mnuBCSetChars", "Print Characters on Barcode", true);

    mnuDrawing = Named(new QMenu(window), "mnuDrawing");
    mnuDChange = Named(mnuDrawing->addMenu(QStringLiteral("Change Shape to")), "mnuDChange");
    AddItemArray(mnuDChange, mnuDrawChange, "mnuDrawChange", kShapeCaptions, false);
    mnuAspect = Named(mnuDrawing->addMenu(QStringLiteral("Aspect")), "mnuAspect");
    AddItemArray(mnuAspect, mnuShpAspect, "mnuShpAspect", kAspectCaptions, false);

    mnuGraphic = Named(new QMenu(window), "mnuGraphic");
    mnuGraphicRestore = Named(mnuGraphic->addMenu(QStringLiteral("Restore Aspect Ratio")), "mnuGraphicRestore");
    mnuGraphicWidth = AddItem(mnuGraphicRestore, "mnuGraphicWidth", "Adjust Width");
    mnuGraphicHeight = AddItem(mnuGraphicRestore, "mnuGraphicHeight", "Adjust Height");

    mnuText = Named(new QMenu(window), "mnuText");
}

void EditingCommands::ConnectObjectPopups()
{
    if (!PopupMenu) PopupMenu = [](QMenu* menu, const QPoint& at) { menu->exec(at); };
    for (int i = 0; i < static_cast<int>(mnuField.size()); ++i)
        connect(mnuField[i], &QAction::triggered, this, [this, i] { mnuField_Click(i); });
    for (int i = 0; i < static_cast<int>(mnuFBC.size()); ++i)
        connect(mnuFBC[i], &QAction::triggered, this, [this, i] { mnuFBC_Click(i); });
    connect(mnuBCSetWid, &QAction::triggered, this, [this] { mnuBCSetWid_Click(); });
    connect(mnuBCSetHgt, &QAction::triggered, this, [this] { mnuBCSetHgt_Click(); });
    connect(mnuBCSetChars, &QAction::triggered, this, [this] { mnuBCSetChars_Click(); });
    for (int i = 0; i < static_cast<int>(mnuDrawChange.size()); ++i)
        connect(mnuDrawChange[i], &QAction::triggered, this, [this, i] { mnuDrawChange_Click(i); });
    for (int i = 0; i < static_cast<int>(mnuShpAspect.size()); ++i)
        connect(mnuShpAspect[i], &QAction::triggered, this, [this, i] { mnuShpAspect_Click(i); });
    connect(mnuGraphicWidth, &QAction::triggered, this, [this] { mnuGraphicWidth_Click(); });
    connect(mnuGraphicHeight, &QAction::triggered, this, [this] { mnuGraphicHeight_Click(); });
}

void EditingCommands::PrepareFieldsMenu()
{
    const ObjectRecord* o = SelectedOfKind(*this, {KindDataField});
    if (!o) return;
    for (QAction* a : mnuField) a->setChecked(false);
    for (QAction* a : mnuFBC) a->setChecked(false);
    const bool barcode = IsFieldBarcodeFormat(o->Extra);
    if (!barcode && o->Extra >= 0 && o->Extra < static_cast<int>(mnuField.size()))
        mnuField[static_cast<size_t>(o->Extra)]->setChecked(true);
    const int entry = FieldBarcodeListIndex(o->Extra);
    if (entry >= 0 && entry < static_cast<int>(mnuFBC.size())) mnuFBC[static_cast<size_t>(entry)]->setChecked(true);
    mnuBCSettings->menuAction()->setEnabled(barcode);
    mnuBCSetWid->setText(QStringLiteral("Barcode width ") + CaptionLength(*this, o->Width, 20));
    mnuBCSetHgt->setText(QStringLiteral("Barcode height ") + CaptionLength(*this, o->Height, 12));
    mnuBCSetChars->setChecked(o->Flag2);
}

void EditingCommands::mnuField_Click(int Index)
{
    ObjectRecord* o = SelectedOfKind(*this, {KindDataField});
    if (!o || Index < 0 || Index > 2) return;
    o->Extra = Index;
    if (BoardLabel* hit = Board->lblHold.existing(SelectedIndex)) {
        o->Width = hit->Width();
        o->Height = hit->Height();
    }
    Changed(*this);
}

void EditingCommands::mnuFBC_Click(int Index)
{
    ObjectRecord* o = SelectedOfKind(*this, {KindDataField});
    if (!o || Index < 0 || Index >= static_cast<int>(mnuFBC.size())) return;
    o->Extra = FieldBarcodeBase + Index;
    Changed(*this);
}

void EditingCommands::mnuBCSetWid_Click()
{
    SetFieldBarcodeLength(*this, QStringLiteral("width"), &ObjectRecord::Width);
}

void EditingCommands::mnuBCSetHgt_Click()
{
    SetFieldBarcodeLength(*this, QStringLiteral("height"), &ObjectRecord::Height);
}

void EditingCommands::mnuBCSetChars_Click()
{
    ObjectRecord* o = SelectedOfKind(*this, {KindDataField});
    if (!o) return;
    // The item was checked from the record when the menu opened; the choice flips the flag.
    o->Flag2 = !o->Flag2;
    mnuBCSetChars->setChecked(o->Flag2);
    Changed(*this);
}

void EditingCommands::mnuDrawChange_Click(int Index)
{
    ObjectRecord* o = SelectedOfKind(*this, {KindRectangle, KindRoundedRectangle, KindEllipse});
    if (!o) return;
    static constexpr int16_t kKinds[3] = {KindEllipse, KindRectangle, KindRoundedRectangle};
    if (Index < 0 || Index > 2) return;
    o->Kind = kKinds[Index];
    Changed(*this);
}

void EditingCommands::mnuShpAspect_Click(int Index)
{
    ObjectRecord* o = SelectedOfKind(*this, {KindRectangle, KindRoundedRectangle, KindEllipse});
    if (!o || Index < 0 || Index > 1) return;
    BoardLabel* hit = Board->lblHold.existing(SelectedIndex);
    if (Index == 0) {
        o->Width = o->Height;
        if (hit) hit->setWidth(static_cast<float>(o->Height));
    } else {
        o->Height = o->Width;
        if (hit) hit->setHeight(static_cast<float>(o->Width));
    }
    Board->ShowSizeBoxes(*o);
    Changed(*this);
}

void EditingCommands::mnuGraphicHeight_Click()
{
    ObjectRecord* o = SelectedOfKind(*this, {KindPicture});
    if (!o) return;
    const std::optional<QSize> s = NaturalSize(*o);
    if (!s) return;
    o->Height = o->Width / s->width() * s->height();
    Changed(*this);
}

void EditingCommands::mnuGraphicWidth_Click()
{
    ObjectRecord* o = SelectedOfKind(*this, {KindPicture});
    if (!o) return;
    const std::optional<QSize> s = NaturalSize(*o);
    if (!s) return;
    o->Width = o->Height / s->height() * s->width();
    Changed(*this);
}
