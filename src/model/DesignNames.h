#pragma once
// The names the handlers give to the design and to the board's view of it: a design (the
// one given) and a view of its own, and each field under its handler name. The main window
// is one; so is anything else that paints a design the way the window does.
#include "model/LabelDocument.h"
#include "model/LabelView.h"

struct DesignNames {
    explicit DesignNames(LabelDocument& design) : Document(design) {}
    DesignNames(const DesignNames&) = delete;
    DesignNames& operator=(const DesignNames&) = delete;

    LabelDocument& Document;
    LabelView View;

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
};
