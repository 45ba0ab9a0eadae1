#pragma once
// The names the handlers give to the design, to the board's view of it and to the editor's
// mode, each field under its handler name. Every class that works on the design (the window,
// the board, the editing commands, the panels) binds the same three by reference and so
// reads `Objects`, `SelectedIndex`, `Zoom` and `ActiveTool` as the handlers do.
#include "model/EditorMode.h"
#include "model/LabelDocument.h"
#include "model/LabelView.h"

struct DesignNames {
    DesignNames(LabelDocument& design, LabelView& view, EditorMode& mode) : Document(design), View(view), Mode(mode) {}
    DesignNames(const DesignNames& other) : DesignNames(other.Document, other.View, other.Mode) {}
    DesignNames& operator=(const DesignNames&) = delete;

    LabelDocument& Document;
    LabelView& View;
    EditorMode& Mode;

    ObjectTable& Objects = Document.Objects;          // paint order; index 0 first
    int ObjectUpper() const { return Document.ObjectUpper(); }
    QString& ProjectPath = Document.ProjectPath;
    int16_t& SelectedIndex = View.SelectedIndex;      // single selection, -1 none
    std::vector<int16_t>& GroupList = View.GroupList; // group members in entries 0..GroupUpper
    int16_t& GroupUpper = View.GroupUpper;            // -1 no group

    double& Zoom = View.Zoom;
    double& OriginX = View.OriginX;
    double& OriginY = View.OriginY;
    int16_t& SkipDrawIndex = View.SkipDrawIndex;
    double& UnitDivisor = View.UnitDivisor;
    double& MagLineX = View.MagLineX;
    double& MagLineY = View.MagLineY;
    double& ZoomBoxLeft = View.ZoomBoxLeft;
    double& ZoomBoxTop = View.ZoomBoxTop;

    int16_t& ActiveTool = Mode.ActiveTool;
    int16_t& ToolPointer = Mode.ToolPointer;
    bool& FormActivated = Mode.FormActivated;
    bool& RedrawSuspended = Mode.RedrawSuspended;
    bool& LoadingProps = Mode.LoadingProps;
    bool& TextEntryActive = Mode.TextEntryActive;
    bool& TypedSinceFocus = Mode.TypedSinceFocus;
    bool& CtrlDown = Mode.CtrlDown;
    bool& ModifierDown = Mode.ModifierDown;
};

// The view and the mode of the program's one editor of MainDesign(). A new main window
// begins them afresh.
LabelView& MainView();
EditorMode& MainEditorMode();
