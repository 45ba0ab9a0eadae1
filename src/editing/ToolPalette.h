#pragma once
// The tool palette cmdTools(0..7) down the left of the main window: each button brings its
// property panel to the front, places or hides the shared font lists and arms its tool.
// Holding Zoom In or Zoom Out down opens the zoom fly-out picMag instead.
#include <QObject>

#include <cstdint>
#include <vector>

class QTimer;
class frmMain;

class ToolPalette : public QObject {
    Q_OBJECT
public:
    explicit ToolPalette(frmMain& form);

    void cmdTools_Click(int16_t Index);
    void cmdTools_MouseDown(int16_t Index, int Button);
    void cmdTools_MouseUp(int16_t Index, int Button);
    void tmrButtons_Timer();
    // The merge field list's double-click: arms the data-field tool.
    void lstFields_DblClick();

    QTimer* tmrButtons = nullptr;   // 70 ms while a zoom button is held
    int16_t HeldButton = 0;         // 101: a zoom button is held
    int16_t HoldTicks = 0;          // ticks since the press; 1000 after a completed hold

    static constexpr int kTickMs = 70;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Puts cboSize under cboFont with the same visibility and hides the fly-out.
    void PlaceSizeList();
    frmMain& f;
    // Set by the release that ends a completed hold, for the click it brings; nothing else
    // is swallowed (the keyboard arms a zoom tool whenever it presses the button).
    bool m_swallowClick = false;
    std::vector<QObject*> m_arrowAreas;   // where a mouse move gives the arrow back
};
