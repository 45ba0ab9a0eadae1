// The Options menu: rulers, cross hairs, the magnetic rule zone and the unit of measure.
// Qt checks and unchecks a checkable menu item itself before its handler runs, so each
// handler finds the item's new check already in place.
#include "app/frmMain.h"

#include "model/Globals.h"
#include "model/ProgramSettings.h"
#include "render/RenderLabel.h"
#include "printing/layouts/LabelLayoutPanel.h"

#include <QAction>
#include <QLineEdit>

void frmMain::mnuFileRulers_Click()
{
    RenderLabel(0, 0, false);
    gSettings.ShowRulers = mnuFileRulers && mnuFileRulers->isChecked();
}

void frmMain::mnuOptXHair_Click()
{
    const bool on = mnuOptXHair && mnuOptXHair->isChecked();
    if (HairX) HairX->setVisible(on);
    if (HairY) HairY->setVisible(on);
    gSettings.ShowCrossHairs = on;
}

void frmMain::mnuMagRule_Click(int Index)
{
    if (Index < 0 || Index >= static_cast<int>(mnuMagRule.size())) return;
    for (int i = 0; i < static_cast<int>(mnuMagRule.size()); ++i)
        if (mnuMagRule[i]) mnuMagRule[i]->setChecked(i == Index);
    gSettings.MagneticZone = (Index + 1) / 2.0;
}

// Switches the display unit. The size boxes show the single selection's record again in the
// new unit (never their own rounded text); with nothing selected they show "0.00".
static void SwitchUnit(frmMain& f, bool millimetres)
{
    const bool already = millimetres ? f.UnitDivisor == 1.0 : f.UnitDivisor == 25.4;
    if (f.mnuUnitMM) f.mnuUnitMM->setChecked(millimetres);
    if (f.mnuUnitIn) f.mnuUnitIn->setChecked(!millimetres);
    if (already) return;
    gSettings.UnitsMM = millimetres;
    gRulerStep = millimetres ? 1.0 : 2.54;
    f.UnitDivisor = millimetres ? 1.0 : 25.4;
    double values[4] = {0, 0, 0, 0};
    const int k = f.SelectedIndex;
    if (k >= 0 && k <= f.ObjectUpper()) {
        const ObjectRecord& o = f.Objects[static_cast<size_t>(k)];
        values[0] = o.X;
        values[1] = o.Y;
        values[2] = o.Width;
        values[3] = o.Height;
    }
    for (int i = 0; i < 4; ++i)
        if (f.txtDSize[i]) f.txtDSize[i]->setText(f.DisplayLength(values[i]));
    // The layout boxes in the new unit, and the one repaint that shows the rulers in it.
    f.PanelLayout->ShowLabelLayout();
}

void frmMain::mnuUnitIn_Click() { SwitchUnit(*this, false); }
void frmMain::mnuUnitMM_Click() { SwitchUnit(*this, true); }
