#pragma once
// The layout editor "Label Designer": shows one stored sheet layout at a time with its
// measures in the editor's own unit, draws the sheet, starts new layouts from the one shown
// and saves the layout table to "label.dta". A new dialog is made for every opening; it
// talks to the rest of the program only through the layout table, gLabelDesignResult and
// (read only) gRulerStep.
#include <QDialog>
#include <array>
#include <cstdint>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class SheetPicture;
struct LabelLayout;

// The box indexes of txtLabel.
enum LayoutBox : int {
    BoxWidth = 0, BoxHeight = 1, BoxLeft = 2, BoxTop = 3, BoxAcross = 4, BoxDown = 5, BoxHorizGutter = 6,
    BoxVertGutter = 7,
};

class frmLabels : public QDialog {
    Q_OBJECT
public:
    explicit frmLabels(QWidget* owner = nullptr);

    void Form_Load();
    void ListLayouts();
    void cboLabels_Click();
    void cboPaper_Click();
    void chkDefault_Click();
    void txtLabel_KeyPress(int Index, int16_t& KeyAscii);
    void txtLabel_Change(int Index);
    void txtLabel_LostFocus(int Index);
    void mnuUnitIn_Click();
    void mnuUnitMM_Click();
    void cmdAddNew_Click();
    void cmdSave_Click();
    void cmdCancel_Click();

    // The value of a measure box in millimetres (a count as it is); 0 for an empty or
    // non-numeric box.
    double FieldInMM(int Index) const;
    // Places the label rectangles, runs the fit test and sets LayoutTooBig and
    // MeasuresInvalid.
    void DrawSheetPreview();

    QMenuBar* menuBar = nullptr;
    QMenu* mnuFile = nullptr;
    QMenu* mnuUnits = nullptr;
    QAction* mnuUnitMM = nullptr;
    QAction* mnuUnitIn = nullptr;
    QAction* mnuFileExit = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuHelpHelp = nullptr;

    QComboBox* cboLabels = nullptr;
    QLineEdit* txtTitle = nullptr;
    QComboBox* cboPaper = nullptr;
    std::array<QLineEdit*, 8> txtLabel{};
    std::array<QLabel*, 8> lblLabel{};
    QCheckBox* chkDefault = nullptr;
    QPushButton* cmdAddNew = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdCancel = nullptr;
    QFrame* pic1 = nullptr;
    SheetPicture* picPaper = nullptr;

    bool EditExisting = false;
    double UnitFactor = 1.0;      // millimetres per display unit
    bool LayoutTooBig = false;    // a label passes an edge of the paper
    bool MeasuresInvalid = false; // a measure the layout file cannot hold or the program never writes
    bool TypedSinceFocus = false;

private:
    // The layout the boxes, the paper, the title and the default box describe, over `base`.
    // False when a measure cannot be stored.
    bool LayoutFromBoxes(const LabelLayout& base, LabelLayout& out) const;
    // Shows a measure from the held value in millimetres, in the display unit.
    void ShowMeasure(int Index);
    void SetUnit(bool inches);
    // Why a title cannot be stored (for the layout at exceptIndex, -1 for a new one), or
    // nothing when it can.
    std::optional<QString> TitleRefusal(const QString& typed, int exceptIndex) const;

    // What each box stands for, in millimetres (counts as they are): the stored value for a
    // box shown from a layout, the typed value for one the user edited, nothing for an empty
    // or non-numeric box. Unit switches and saving start from these, never from the
    // two-decimal text.
    std::array<std::optional<double>, 8> m_held{};
};

// Opens the editor modally over `owner` and discards it when it closes (the layout panel's
// "Design new Label" and File > "Design Label Layouts").
void ShowLabelLayoutEditor(QWidget* owner);

// The messages of the editor.
inline constexpr const char* kNewLayoutPrompt = "Please enter a name for the new label layout";
inline constexpr const char* kLayoutTooBigMessage =
    "You cannot save this layout, as the labels are wider or taller than the paper specified";
