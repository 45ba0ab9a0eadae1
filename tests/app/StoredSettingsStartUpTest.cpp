// Start-up with a settings file from an earlier run.
#include "app/ProgramSettingsFile.h"
#include "app/frmMain.h"
#include "model/Globals.h"
#include "model/ProgramSettings.h"
#include "support/TestEnvironment.h"
#include "printing/layouts/LabelLayoutPanel.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <memory>

namespace {

std::unique_ptr<frmMain> StartWith(const ProgramSettings& s)
{
    ResetAppFolder();
    QFile f(ProgramSettingsPath());
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(PackProgramSettings(s));
    f.close();
    auto form = std::make_unique<frmMain>();
    form->Form_Load();
    return form;
}

}  // namespace

TEST(StoredSettingsStartUp, MagneticZoneChecksItsItem)
{
    struct Case { double zone; int item; };
    for (const Case& c : {Case{0.75, 0}, Case{1.25, 2}, Case{4.0, -1}, Case{3.5, 6}}) {
        ProgramSettings s = DefaultProgramSettings();
        s.MagneticZone = c.zone;
        auto form = StartWith(s);
        for (int i = 0; i < 7; ++i) EXPECT_EQ(form->mnuMagRule[i]->isChecked(), i == c.item) << c.zone << " " << i;
        EXPECT_EQ(gSettings.MagneticZone, c.zone);
    }
}

TEST(StoredSettingsStartUp, InchesAndHiddenCrossHairs)
{
    ProgramSettings s = DefaultProgramSettings();
    s.UnitsMM = false;
    s.ShowCrossHairs = false;
    s.ShowRulers = false;
    auto form = StartWith(s);
    EXPECT_TRUE(form->mnuUnitIn->isChecked());
    EXPECT_FALSE(form->mnuUnitMM->isChecked());
    EXPECT_DOUBLE_EQ(form->UnitDivisor, 25.4);
    EXPECT_DOUBLE_EQ(gRulerStep, 2.54);
    EXPECT_FALSE(form->mnuFileRulers->isChecked());
    EXPECT_FALSE(form->mnuOptXHair->isChecked());
    // The cross-hair box is ticked all the same: both lines are shown.
    EXPECT_TRUE(form->CrossHairsChecked);
    // The layout boxes show inches: the width box is the label width / 25.4.
    const double shown = form->PanelLayout->txtLabLayout[2]->text().toDouble();
    EXPECT_NEAR(shown, gLabelWidth / 25.4, 0.005);
}

TEST(StoredSettingsStartUp, StoredPlacementAndFontNameWithBlanks)
{
    ProgramSettings s = DefaultProgramSettings();
    s.WindowLeft = 1500;
    s.WindowTop = 900;
    s.WindowWidth = 11000;
    s.WindowHeight = 8400;
    s.DefFontName = QStringLiteral("DejaVu Sans").leftJustified(50, QLatin1Char(' '));
    auto form = StartWith(s);
    EXPECT_EQ(form->frameGeometry().topLeft(), QPoint(100, 60));
    EXPECT_EQ(form->size(), QSize(733, 560));   // 11000 x 8400 twips at 96 dpi, cut to whole pixels
    if (form->cboFont->findText(QStringLiteral("DejaVu Sans")) >= 0) {
        EXPECT_EQ(form->cboFont->currentText(), QStringLiteral("DejaVu Sans"));
    }
}

TEST(StoredSettingsStartUp, TopOfExactly3900TwipsMeansNoPlacement)
{
    ProgramSettings s = DefaultProgramSettings();
    s.WindowLeft = 1500;
    s.WindowTop = 3900;
    s.WindowWidth = 6000;
    s.WindowHeight = 9000;
    auto form = StartWith(s);
    EXPECT_EQ(form->size(), QSize(1200, 800));   // the layout's own size
}
