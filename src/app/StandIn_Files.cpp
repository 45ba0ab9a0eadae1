// STAND-IN, deleted when the settings, recent-file and layout code lands on main.
#include "app/StandIn_Files.h"

#include "app/frmMain.h"
#include "model/Globals.h"
#include "render/RenderLabel.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <bit>

ProgramSettings gSettings;
std::vector<LabelLayout> gLabelLayouts;

bool ProgramSettings::HasStoredPlacement() const
{
    return std::bit_cast<uint64_t>(WindowLeft) != 0xC08F404395810625ull &&
           std::bit_cast<uint64_t>(WindowTop) != 0x40AE780000000000ull;
}

ProgramSettings DefaultProgramSettings()
{
    ProgramSettings s;
    s.DefAlphaBarcode = 7;
    s.DefBarcodeFontSize = 6.0;
    s.DefNumericBarcode = 9;
    s.DefFontName = QStringLiteral("Arial").leftJustified(50, QLatin1Char(' '));
    s.DefFontSize = 11.0;
    s.UnitsMM = s.ShowRulers = s.ShowCrossHairs = true;
    s.WindowLeft = -1000.033;
    s.WindowTop = 3900.0;
    s.MagneticZone = 2.0;
    return s;
}

bool LoadProgramSettings()
{
    gSettings = DefaultProgramSettings();
    return false;
}

void LoadLabelLayouts()
{
    if (!gLabelLayouts.empty()) return;
    gLabelLayouts.push_back({QStringLiteral("A4 21 per Sheet"), 0, 63.5f, 38.1f, 7.2f, 15.15f, 3, 7, 2.5f, 0, -1});
    gLabelLayouts.push_back({QStringLiteral("A4 14 per Sheet"), 0, 99.1f, 38.1f, 4.65f, 15.15f, 2, 7, 2.5f, 0, 0});
}

RecentFilesMenu::RecentFilesMenu(QObject* parent) : QObject(parent)
{
    mnuFileBar4 = new QAction(this);
    mnuFileBar4->setSeparator(true);
    mnuFileBar4->setVisible(false);
    for (int i = 0; i < 6; ++i) {
        mnuFileOld[i] = new QAction(this);
        mnuFileOld[i]->setVisible(false);
        connect(mnuFileOld[i], &QAction::triggered, this, [this, i] { emit mnuFileOld_Click(i); });
    }
}

void RecentFilesMenu::AddToMenu(QMenu* menu, QAction* before)
{
    menu->insertAction(before, mnuFileBar4);
    for (QAction* a : mnuFileOld) menu->insertAction(before, a);
}

// ---- the layout panel --------------------------------------------------------------------

void frmMain::CreateLabelLayoutPanel(QWidget* strip)
{
    auto* panel = new QFrame(strip);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setObjectName(QStringLiteral("picProperties"));
    picProperties = panel;
    panel->setAutoFillBackground(true);
    panel->setGeometry(3, 0, 930, 86);
    cboLabelLayout = new QComboBox(panel);
    cboLabelLayout->setObjectName(QStringLiteral("cboLabelLayout"));
    cmdDesLabel = new QPushButton(QStringLiteral("Design new Label"), panel);
    cboLabelLayout->setGeometry(10, 19, 270, 22);
    cmdDesLabel->setGeometry(10, 43, 150, 22);
    static const char* captions[8] = {"No. Across", "No. Down", "Width", "Height",
                                      "Left Margin", "Top Margin", "Horiz. Gutter", "Vert. Gutter"};
    for (int i = 0; i < 8; ++i) {
        lblLabDet[i] = new QLabel(QString::fromLatin1(captions[i]), panel);
        txtLabLayout[i] = new QLineEdit(panel);
        txtLabLayout[i]->setReadOnly(true);
        const int col = i / 2, row = i % 2;
        lblLabDet[i]->setGeometry(290 + col * 150, 19 + row * 24, 90, 22);
        txtLabLayout[i]->setGeometry(380 + col * 150, 19 + row * 24, 56, 22);
    }
    connect(cboLabelLayout, &QComboBox::currentIndexChanged, this, [this](int) { cboLabelLayout_Click(); });
}

void frmMain::FillLabelLayoutList()
{
    cboLabelLayout->blockSignals(true);
    cboLabelLayout->clear();
    int chosen = -1;
    for (int i = 0; i <= gLabelLayoutUpper(); ++i) {
        cboLabelLayout->addItem(gLabelLayouts[i].Title.trimmed());
        if (gLabelLayouts[i].isDefault()) chosen = i;
    }
    cboLabelLayout->setCurrentIndex(-1);
    cboLabelLayout->blockSignals(false);
    cboLabelLayout->setCurrentIndex(chosen < 0 ? 0 : chosen);
}

void frmMain::ShowLabelLayout()
{
    const int i = cboLabelLayout->currentIndex();
    if (i < 0 || i > gLabelLayoutUpper()) return;
    const LabelLayout& l = gLabelLayouts[i];
    txtLabLayout[0]->setText(QString::number(l.NumAcross));
    txtLabLayout[1]->setText(QString::number(l.NumDown));
    const double v[6] = {l.LabelWidth, l.LabelHeight, l.LeftMargin, l.TopMargin, l.HorizGutter, l.VertGutter};
    for (int k = 0; k < 6; ++k) txtLabLayout[k + 2]->setText(QString::number(v[k] / UnitDivisor, 'f', 2));
    gLabelWidth = l.LabelWidth;
    gLabelHeight = l.LabelHeight;
    RenderLabel(0, 0, false);
}

void frmMain::cboLabelLayout_Click() { ShowLabelLayout(); }
void frmMain::cmdDesLabel_Click() {}
void frmMain::txtLabLayout_GotFocus(int) {}
