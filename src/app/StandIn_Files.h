#pragma once
// STAND-IN, deleted when the settings, recent-file and layout code lands on main.
// Just enough of gSettings, the settings file and the layout table for the main window to
// start: the built-in defaults, no file reading.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class QAction;
class QMenu;

struct ProgramSettings {
    QString DefFontName = QString(50, QChar(0));
    double DefFontSize = 0;
    int16_t DefNumericBarcode = 0;
    int16_t DefAlphaBarcode = 0;
    double DefBarcodeFontSize = 0;
    int16_t PrintOffsetX = 0;
    int16_t PrintOffsetY = 0;
    bool ShowRulers = false;
    bool UnitsMM = false;
    bool ShowCrossHairs = false;
    double WindowLeft = 0;
    double WindowTop = 0;
    double WindowWidth = 0;
    double WindowHeight = 0;
    double MagneticZone = 0;
    bool HasStoredPlacement() const;
};
ProgramSettings DefaultProgramSettings();
extern ProgramSettings gSettings;
bool LoadProgramSettings();

struct LabelLayout {
    QString Title;
    int16_t PaperSize = 0;
    float LabelWidth = 0, LabelHeight = 0, LeftMargin = 0, TopMargin = 0;
    int16_t NumAcross = 0, NumDown = 0;
    float HorizGutter = 0, VertGutter = 0;
    int16_t IsDefault = 0;
    bool isDefault() const { return IsDefault != 0; }
};
extern std::vector<LabelLayout> gLabelLayouts;
inline int gLabelLayoutUpper() { return static_cast<int>(gLabelLayouts.size()) - 1; }
void LoadLabelLayouts();

class RecentFilesMenu : public QObject {
    Q_OBJECT
public:
    explicit RecentFilesMenu(QObject* parent = nullptr);
    void AddToMenu(QMenu* menu, QAction* before = nullptr);
    void LoadRecentFiles() {}
    void AddRecentFile(const QString&) {}
    int16_t RecentUpper = -1;
    QAction* mnuFileBar4 = nullptr;
    std::array<QAction*, 6> mnuFileOld{};
signals:
    void mnuFileOld_Click(int Index);
};
