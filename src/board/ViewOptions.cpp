// The Options menu: rulers, cross hairs, the magnetic rule zone and the unit of measure.
// Qt checks and unchecks a checkable menu item itself before its handler runs, so each
// handler finds the item's new check already in place.
#include "board/DesignBoard.h"

#include "model/Globals.h"
#include "model/ProgramSettings.h"

#include <QAction>
#include <QLineEdit>

void DesignBoard::mnuFileRulers_Click()
{
    RenderLabel(0, 0, false);
    const QAction* mnuFileRulers = Host.OptionsItems().mnuFileRulers;
    gSettings.ShowRulers = mnuFileRulers && mnuFileRulers->isChecked();
}

void DesignBoard::mnuOptXHair_Click()
{
    const QAction* mnuOptXHair = Host.OptionsItems().mnuOptXHair;
    const bool on = mnuOptXHair && mnuOptXHair->isChecked();
    if (HairX) HairX->setVisible(on);
    if (HairY) HairY->setVisible(on);
    gSettings.ShowCrossHairs = on;
}

void DesignBoard::mnuMagRule_Click(int Index)
{
    const std::array<QAction*, 7> mnuMagRule = Host.OptionsItems().mnuMagRule;
    if (Index < 0 || Index >= static_cast<int>(mnuMagRule.size())) return;
    for (int i = 0; i < static_cast<int>(mnuMagRule.size()); ++i)
        if (mnuMagRule[i]) mnuMagRule[i]->setChecked(i == Index);
    gSettings.MagneticZone = (Index + 1) / 2.0;
}

// Switches the display unit. The size boxes show the single selection's record again in the
// new unit (never their own rounded text); with nothing selected they show "0.00".
static void SwitchUnit(DesignBoard& f, bool millimetres)
{
    const bool already = millimetres ? f.UnitDivisor == 1.0 : f.UnitDivisor == 25.4;
    const BoardOptionsItems menu = f.Host.OptionsItems();
    if (menu.mnuUnitMM) menu.mnuUnitMM->setChecked(millimetres);
    if (menu.mnuUnitIn) menu.mnuUnitIn->setChecked(!millimetres);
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
    f.Host.DisplayUnitChanged();
}

void DesignBoard::mnuUnitIn_Click() { SwitchUnit(*this, false); }
void DesignBoard::mnuUnitMM_Click() { SwitchUnit(*this, true); }
