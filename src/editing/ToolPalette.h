#pragma once
// The tool palette cmdTools(0..7) down the left of the main window: each button brings its
// property panel to the front, places or hides the shared font lists and arms its tool.
// Holding Zoom In or Zoom Out down opens the zoom fly-out picMag instead.
#include "editing/EditingCommands.h"
#include "model/DesignNames.h"

#include <QObject>

#include <array>
#include <cstdint>
#include <vector>

class QListWidget;
class QTimer;
class QToolButton;
class QWidget;

// The window's controls the palette works with.
struct PaletteControls {
    const std::array<QToolButton*, 8>& cmdTools;   // the palette's buttons, in the window's region picTools
    QWidget* picTools = nullptr;
    QWidget* picProperties = nullptr;              // the label layout panel, the select tool's
    QListWidget* lstFields = nullptr;              // the merge panel's field list
    std::vector<QWidget*> arrowAreas;              // where a mouse move gives the arrow back
};

class ToolPalette : public QObject, public DesignNames {
    Q_OBJECT
public:
    // The panels come from the editing commands, as do the board and the window they reach.
    ToolPalette(QObject* parent, EditingCommands& editing, PaletteControls controls);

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
    EditingHost& Host;
    DesignBoard* const Board;
    const EditingPanels Panels;
    const PaletteControls Controls;
    // Set by the release that ends a completed hold, for the click it brings; nothing else
    // is swallowed (the keyboard arms a zoom tool whenever it presses the button).
    bool m_swallowClick = false;
    std::vector<QObject*> m_arrowAreas;   // where a mouse move gives the arrow back
};
