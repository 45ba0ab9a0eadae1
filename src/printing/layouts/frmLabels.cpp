#include "printing/layouts/frmLabels.h"

#include "platform/HelpFile.h"
#include "platform/modPublicFunctions.h"
#include "model/LabelLayout.h"
#include "model/Globals.h"
#include "platform/AnsiText.h"
#include "platform/Controls.h"
#include "platform/DialogService.h"
#include "platform/LocaleServices.h"
#include "platform/Rounding.h"
#include "printing/layouts/LabelLayoutFile.h"
#include "printing/layouts/SheetPicture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

// The two papers: index 0 A4, index 1 Letter (8.5 by 11 inches), in millimetres.
struct Paper { const char* name; double width; double height; };
constexpr Paper kPapers[2] = {{"A4", 210.0, 297.0}, {"Letter", 8.5 * 25.4, 11.0 * 25.4}};

// A label may pass an edge of the paper by this much and still fit: the layouts are stored
// as single-precision floats and typed in two-decimal units, so a layout exactly the paper's
// size ("US 1 per Sheet") lands a few millionths either side of the edge.
constexpr double kFitTolerance = 0.005;

// More rectangles than this cannot be told apart on the picture; the fit test still takes
// every label position into account.
constexpr int kMaxDrawnLabels = 10000;

const QColor kPaperColour(255, 255, 200);
const QColor kTooBigColour(255, 0, 0);

constexpr const char* kMeasureCaptions[8] = {"Label Width", "Label Height", "Left Margin",   "Top Margin",
                                             "No. Across",  "No. Down",     "Horiz. Gutter", "Vertical Gutter"};

constexpr const char* kInvalidMeasuresMessage =
    "You cannot save this layout, as its measures are not valid: the label width and height must be above 0, "
    "the numbers across and down between 1 and 32767, and the margins and gutters 0 or more";

bool IsCountBox(int index) { return index == BoxAcross || index == BoxDown; }

// A typed title as it is stored and read back: without the spaces around it, cut to the
// field's 25 characters, and without the spaces that the cut leaves at its end.
QString StoredTitle(const QString& typed)
{
    return TrimBlanks(TrimBlanks(typed).left(kLayoutTitleLength));
}

// A length in millimetres as the 32-bit float the file holds; false when it does not fit.
bool ToStoredLength(double mm, float& out)
{
    if (!std::isfinite(mm) || std::fabs(mm) > static_cast<double>(FLT_MAX)) return false;
    out = static_cast<float>(mm);
    return true;
}

}  // namespace

frmLabels::frmLabels(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmLabels"));
    setWindowTitle(QStringLiteral("Label Designer"));
    setModal(true);
    setFixedSize(620, 466);

    // File > Units of Measure, Exit; Help > Help.
    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    menuBar->setGeometry(0, 0, width(), 24);
    mnuFile = menuBar->addMenu(QStringLiteral("&File"));
    mnuUnits = mnuFile->addMenu(QStringLiteral("Units of Measure"));
    mnuUnitMM = mnuUnits->addAction(QStringLiteral("Millimeters"));
    mnuUnitMM->setObjectName(QStringLiteral("mnuUnitMM"));
    mnuUnitIn = mnuUnits->addAction(QStringLiteral("Inches"));
    mnuUnitIn->setObjectName(QStringLiteral("mnuUnitIn"));
    for (QAction* a : {mnuUnitMM, mnuUnitIn}) a->setCheckable(true);
    mnuFile->addSeparator();
    mnuFileExit = mnuFile->addAction(QStringLiteral("E&xit"));
    mnuFileExit->setObjectName(QStringLiteral("mnuFileExit"));
    mnuHelp = menuBar->addMenu(QStringLiteral("&Help"));
    mnuHelpHelp = mnuHelp->addAction(QStringLiteral("Help"));
    mnuHelpHelp->setObjectName(QStringLiteral("mnuHelpHelp"));

    auto caption = [this](const QString& text, int left, int top, int width) {
        auto* l = new QLabel(text, this);
        l->setGeometry(left, top, width, 24);
        return l;
    };
    auto combo = [this](const char* name, int left, int top, int width) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(name));
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setGeometry(left, top, width, 24);
        return c;
    };
    constexpr int kTop = 40;
    caption(QStringLiteral("Base Layout"), 12, kTop, 100)->setObjectName(QStringLiteral("lblBase"));
    cboLabels = combo("cboLabels", 112, kTop, 212);
    caption(QStringLiteral("Label Title"), 12, kTop + 34, 100)->setObjectName(QStringLiteral("lblTitle"));
    txtTitle = new QLineEdit(this);
    txtTitle->setObjectName(QStringLiteral("txtTitle"));
    txtTitle->setGeometry(112, kTop + 34, 212, 24);
    caption(QStringLiteral("Paper Size"), 12, kTop + 68, 100)->setObjectName(QStringLiteral("lblPaper"));
    cboPaper = combo("cboPaper", 112, kTop + 68, 100);

    // The measures in four rows of two.
    for (int i = 0; i < 8; ++i) {
        const int left = 12 + (i % 2) * 168;
        const int top = kTop + 112 + (i / 2) * 34;
        lblLabel[static_cast<size_t>(i)] = caption(QString::fromLatin1(kMeasureCaptions[i]), left, top, 96);
        lblLabel[static_cast<size_t>(i)]->setObjectName(QStringLiteral("lblLabel%1").arg(i));
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("txtLabel%1").arg(i));
        box->setGeometry(left + 96, top, 60, 24);
        box->setAlignment(Qt::AlignRight);
        lblLabel[static_cast<size_t>(i)]->setBuddy(box);
        txtLabel[static_cast<size_t>(i)] = box;
    }

    chkDefault = new QCheckBox(QStringLiteral("Make default label size"), this);
    chkDefault->setObjectName(QStringLiteral("chkDefault"));
    chkDefault->setGeometry(12, kTop + 258, 300, 24);
    cmdAddNew = new QPushButton(QStringLiteral("Add New Layout"), this);
    cmdAddNew->setObjectName(QStringLiteral("cmdAddNew"));
    cmdAddNew->setGeometry(12, kTop + 296, 156, 30);
    cmdCancel = new QPushButton(QStringLiteral("Can&cel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(12, kTop + 378, 140, 30);
    cmdSave = new QPushButton(QStringLiteral("&Save && Exit"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdSave->setGeometry(184, kTop + 378, 140, 30);
    // No button answers Enter: Enter in a box does not save.
    for (QPushButton* b : {cmdAddNew, cmdCancel, cmdSave}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    pic1 = new QFrame(this);
    pic1->setObjectName(QStringLiteral("pic1"));
    pic1->setFrameShape(QFrame::Panel);
    pic1->setFrameShadow(QFrame::Sunken);
    pic1->setGeometry(344, kTop, 264, 408);
    picPaper = new SheetPicture(pic1);
    picPaper->setObjectName(QStringLiteral("picPaper"));
    picPaper->setGeometry(22, 20, 220, 311);

    // Handlers.
    connect(cboLabels, &QComboBox::currentIndexChanged, this, [this](int) { cboLabels_Click(); });
    connect(cboPaper, &QComboBox::currentIndexChanged, this, [this](int) { cboPaper_Click(); });
    for (QComboBox* c : {cboLabels, cboPaper}) {
        OnGotFocus(c, [this] { TypedSinceFocus = false; });
        OnKeyPress(c, [this, c](int16_t& key) {
            TypedSinceFocus = true;
            key = AutoCompleteCombo(c, key);
        });
        OnLostFocus(c, [this, c] {
            if (TypedSinceFocus) SelectComboItem(c);
        });
    }
    connect(chkDefault, &QCheckBox::stateChanged, this, [this](int) { chkDefault_Click(); });
    for (int i = 0; i < 8; ++i) {
        QLineEdit* box = txtLabel[static_cast<size_t>(i)];
        OnKeyPress(box, [this, i](int16_t& key) { txtLabel_KeyPress(i, key); });
        connect(box, &QLineEdit::textEdited, this, [this, i](const QString&) { txtLabel_Change(i); });
        OnLostFocus(box, [this, i] { txtLabel_LostFocus(i); });
    }
    // A changed title is a change to save.
    connect(txtTitle, &QLineEdit::textEdited, this, [this](const QString&) { cmdSave->setEnabled(true); });
    connect(mnuUnitIn, &QAction::triggered, this, [this] { mnuUnitIn_Click(); });
    connect(mnuUnitMM, &QAction::triggered, this, [this] { mnuUnitMM_Click(); });
    connect(mnuFileExit, &QAction::triggered, this, [this] { cmdCancel_Click(); });
    connect(mnuHelpHelp, &QAction::triggered, this, [] { OpenHelpFile(); });
    connect(cmdAddNew, &QPushButton::clicked, this, [this] { cmdAddNew_Click(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void frmLabels::Form_Load()
{
    for (const Paper& p : kPapers) AddListItem(cboPaper, QString::fromLatin1(p.name));
    SetListIndex(cboPaper, 0, ChangeEvent::Always);
    SetUnit(gRulerStep != 1.0);
    ListLayouts();
    // Nothing has changed yet, whether or not a layout is shown.
    cmdSave->setEnabled(false);
}

void frmLabels::ListLayouts()
{
    if (gLabelLayouts.empty()) return;
    ClearList(cboLabels);
    for (LabelLayout& layout : gLabelLayouts) {
        const QString title = TrimBlanks(layout.Title);
        layout.Title = title.leftJustified(kLayoutTitleLength, QLatin1Char(' '), true);
        AddListItem(cboLabels, title);
    }
    // Each layout flagged as default is shown in turn; the last one stays chosen. With none
    // flagged nothing is chosen and the boxes stay empty.
    for (int i = 0; i < cboLabels->count(); ++i) {
        const LabelLayout* layout = LabelLayoutAt(i);
        if (layout && layout->isDefault()) SetListIndex(cboLabels, i, ChangeEvent::Always);
    }
}

void frmLabels::cboLabels_Click()
{
    const int index = cboLabels->currentIndex();
    const LabelLayout* layout = LabelLayoutAt(index);
    if (!layout) return;
    m_held = {layout->LabelWidth, layout->LabelHeight, layout->LeftMargin, layout->TopMargin,
              static_cast<double>(layout->NumAcross), static_cast<double>(layout->NumDown),
              layout->HorizGutter, layout->VertGutter};
    for (int i = 0; i < 8; ++i) ShowMeasure(i);
    const int paper = layout->PaperSize == PaperLetter ? 1 : 0;
    SetListIndex(cboPaper, paper, ChangeEvent::Raise);
    SetCheckValue(chkDefault, layout->isDefault() ? 1 : 0, ChangeEvent::Raise);
    SetText(txtTitle, cboLabels->itemText(index), ChangeEvent::Silent);
    DrawSheetPreview();
    EditExisting = true;
    cmdSave->setEnabled(false);
}

void frmLabels::cboPaper_Click()
{
    const int index = std::clamp(cboPaper->currentIndex(), 0, 1);
    const Paper& paper = kPapers[index];
    // The paper keeps its width on the screen and takes the paper's proportions, centred
    // in its frame.
    const int w = picPaper->width();
    const int h = RoundToDevicePixel(w * paper.height / paper.width);
    picPaper->setGeometry((pic1->width() - w) / 2, (pic1->height() - h) / 2, w, h);
    picPaper->SetPaperScale(paper.width, paper.height);
    // Whether the labels fit depends on the paper too, and a new paper is a change to save.
    DrawSheetPreview();
    cmdSave->setEnabled(true);
}

void frmLabels::chkDefault_Click() { cmdSave->setEnabled(true); }

void frmLabels::txtLabel_KeyPress(int Index, int16_t& KeyAscii)
{
    if (Index < 0 || Index >= 8) return;
    KeyAscii = FilterKey(KeyAscii, false, false, false, true, false, txtLabel[static_cast<size_t>(Index)]);
    // Also a rejected key counts as an attempt to change the layout.
    cmdSave->setEnabled(true);
}

void frmLabels::txtLabel_Change(int Index)
{
    if (Index < 0 || Index >= 8) return;
    const std::optional<double> typed = ToNumber(txtLabel[static_cast<size_t>(Index)]->text());
    m_held[static_cast<size_t>(Index)] =
        typed ? std::optional<double>(*typed * (IsCountBox(Index) ? 1.0 : UnitFactor)) : std::nullopt;
    DrawSheetPreview();
    cmdSave->setEnabled(true);
}

void frmLabels::txtLabel_LostFocus(int /*Index*/) { DrawSheetPreview(); }

void frmLabels::ShowMeasure(int Index)
{
    const std::optional<double>& v = m_held[static_cast<size_t>(Index)];
    if (!v) return;
    const QString text = IsCountBox(Index) ? QString::number(static_cast<long long>(RoundHalfEven(*v)))
                                           : FormatFixed(*v / UnitFactor, 2);
    SetText(txtLabel[static_cast<size_t>(Index)], text, ChangeEvent::Silent);
}

void frmLabels::SetUnit(bool inches)
{
    mnuUnitIn->setChecked(inches);
    mnuUnitMM->setChecked(!inches);
    UnitFactor = inches ? 25.4 : 1.0;
}

void frmLabels::mnuUnitIn_Click()
{
    const bool already = UnitFactor != 1.0;
    SetUnit(true);
    if (already) return;
    // Each length is shown again from the value it stands for, so that switching back and
    // forth never drifts; a box that holds no number keeps its text.
    for (int i : {BoxWidth, BoxHeight, BoxLeft, BoxTop, BoxHorizGutter, BoxVertGutter}) ShowMeasure(i);
}

void frmLabels::mnuUnitMM_Click()
{
    const bool already = UnitFactor == 1.0;
    SetUnit(false);
    if (already) return;
    for (int i : {BoxWidth, BoxHeight, BoxLeft, BoxTop, BoxHorizGutter, BoxVertGutter}) ShowMeasure(i);
}

double frmLabels::FieldInMM(int Index) const
{
    if (Index < 0 || Index >= 8) return 0.0;
    return m_held[static_cast<size_t>(Index)].value_or(0.0);
}

bool frmLabels::LayoutFromBoxes(const LabelLayout& base, LabelLayout& out) const
{
    LabelLayout l = base;
    l.PaperSize = cboPaper->currentIndex() == 1 ? PaperLetter : PaperA4;
    l.Reserved1 = -1;
    bool ok = ToStoredLength(FieldInMM(BoxWidth), l.LabelWidth) && ToStoredLength(FieldInMM(BoxHeight), l.LabelHeight) &&
              ToStoredLength(FieldInMM(BoxLeft), l.LeftMargin) && ToStoredLength(FieldInMM(BoxTop), l.TopMargin) &&
              ToStoredLength(FieldInMM(BoxHorizGutter), l.HorizGutter) &&
              ToStoredLength(FieldInMM(BoxVertGutter), l.VertGutter);
    ok = ok && TryCInt(FieldInMM(BoxAcross), l.NumAcross) && TryCInt(FieldInMM(BoxDown), l.NumDown);
    l.IsDefault = chkDefault->isChecked() ? -1 : 0;
    out = l;
    return ok;
}

void frmLabels::DrawSheetPreview()
{
    LayoutTooBig = false;
    picPaper->SetPaperColor(kPaperColour);

    LabelLayout probe;
    MeasuresInvalid = !LayoutFromBoxes(probe, probe) || DamagedLayoutFields(probe) != 0;

    const double w = FieldInMM(BoxWidth), h = FieldInMM(BoxHeight);
    const double left = FieldInMM(BoxLeft), top = FieldInMM(BoxTop);
    const double hg = FieldInMM(BoxHorizGutter), vg = FieldInMM(BoxVertGutter);
    const double across = RoundHalfEven(FieldInMM(BoxAcross));
    const double down = RoundHalfEven(FieldInMM(BoxDown));

    std::vector<QRectF> labels;
    if (across >= 1 && down >= 1 && std::isfinite(across) && std::isfinite(down)) {
        // Column by column, each column from the top.
        const int columns = static_cast<int>(std::min(across, 32767.0));
        const int rows = static_cast<int>(std::min(down, 32767.0));
        for (int c = 0; c < columns && static_cast<int>(labels.size()) < kMaxDrawnLabels; ++c)
            for (int r = 0; r < rows && static_cast<int>(labels.size()) < kMaxDrawnLabels; ++r)
                labels.emplace_back((w + hg) * c + left, (h + vg) * r + top, w, h);

        // The outermost labels are the first and the last of each row and column.
        const double firstLeft = left, lastLeft = (w + hg) * (across - 1) + left;
        const double firstTop = top, lastTop = (h + vg) * (down - 1) + top;
        const double minLeft = std::min(firstLeft, lastLeft), maxRight = std::max(firstLeft, lastLeft) + w;
        const double minTop = std::min(firstTop, lastTop), maxBottom = std::max(firstTop, lastTop) + h;
        const bool passes = !(maxRight <= picPaper->ScaleWidth() + kFitTolerance) ||
                            !(maxBottom <= picPaper->ScaleHeight() + kFitTolerance) || !(minLeft >= -kFitTolerance) ||
                            !(minTop >= -kFitTolerance);
        if (passes) {
            LayoutTooBig = true;
            picPaper->SetPaperColor(kTooBigColour);
        }
    }
    picPaper->SetLabels(std::move(labels));
}

std::optional<QString> frmLabels::TitleRefusal(const QString& typed, int exceptIndex) const
{
    const QString name = TrimBlanks(typed);
    if (name.isEmpty()) return QStringLiteral("Please enter a title for this layout");
    for (const QChar c : name) {
        if (!IsAnsiRepresentable(c) || c.unicode() < 32)
            return QStringLiteral("The title ") + name +
                   QStringLiteral(" holds characters that cannot be stored - please select another title");
    }
    const QString stored = StoredTitle(name);
    for (int i = 0; i < static_cast<int>(gLabelLayouts.size()); ++i) {
        if (i == exceptIndex) continue;
        if (TrimBlanks(gLabelLayouts[static_cast<size_t>(i)].Title) == stored)
            return QStringLiteral("The layout ") + name + QStringLiteral(" already exists - please select another title");
    }
    return std::nullopt;
}

void frmLabels::cmdAddNew_Click()
{
    for (;;) {
        bool cancelled = false;
        const QString name = InputBox(QString::fromLatin1(kNewLayoutPrompt), QString(), QString(), false, &cancelled);
        if (cancelled || TrimBlanks(name).isEmpty()) return;
        if (const std::optional<QString> refusal = TitleRefusal(name, -1)) {
            MsgBox(*refusal);
            continue;
        }
        // The new layout starts as a copy of the one shown.
        SetText(txtTitle, TrimBlanks(name), ChangeEvent::Silent);
        EditExisting = false;
        return;
    }
}

void frmLabels::cmdSave_Click()
{
    DrawSheetPreview();
    if (MeasuresInvalid) {
        MsgBox(QString::fromLatin1(kInvalidMeasuresMessage));
        return;
    }
    if (LayoutTooBig) {
        MsgBox(QString::fromLatin1(kLayoutTooBigMessage));
        return;
    }
    const int chosen = cboLabels->currentIndex();
    const bool update = EditExisting && LabelLayoutAt(chosen) != nullptr;
    if (!update && static_cast<int>(gLabelLayouts.size()) >= kMaxLabelLayouts) {
        MsgBox(QStringLiteral("No more label layouts can be added"));
        return;
    }
    if (const std::optional<QString> refusal = TitleRefusal(txtTitle->text(), update ? chosen : -1)) {
        MsgBox(*refusal);
        return;
    }

    // The table as it will be; it replaces the one in memory only once the file holds it.
    std::vector<LabelLayout> table = gLabelLayouts;
    if (chkDefault->isChecked())
        for (LabelLayout& l : table) l.IsDefault = 0;
    LabelLayout target;
    LayoutFromBoxes(update ? table[static_cast<size_t>(chosen)] : LabelLayout{}, target);
    const QString title = StoredTitle(txtTitle->text());
    target.Title = title.leftJustified(kLayoutTitleLength, QLatin1Char(' '));
    if (update) table[static_cast<size_t>(chosen)] = target;
    else table.push_back(target);

    QString error;
    if (!SaveLabelLayouts(table, &error)) {
        MsgBox(QStringLiteral("The label layouts could not be saved to %1: %2.").arg(LabelLayoutFilePath(), error),
               vbExclamation);
        return;
    }
    gLabelLayouts = std::move(table);
    gLabelDesignResult = QStringLiteral("Update");
    if (!update) {
        EditExisting = true;
        AddListItem(cboLabels, title);
        SetListIndex(cboLabels, cboLabels->count() - 1, ChangeEvent::Always);
    }
    accept();
}

void frmLabels::cmdCancel_Click() { reject(); }

void ShowLabelLayoutEditor(QWidget* owner)
{
    auto* dialog = new frmLabels(owner);
    dialog->Form_Load();
    dialog->exec();
    delete dialog;
}
