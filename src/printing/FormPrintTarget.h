#pragma once
// The main window's steps of a print run: the merge panel's source before each label, each
// label painted with RenderLabel on gDrawTarget (the printer, or the preview page), and the
// printer's sheets. A test may derive from it to record some steps and keep the others.
#include "printing/PrintTargets.h"

class frmMain;

class FormPrintTarget : public DesignPrintTarget {
public:
    explicit FormPrintTarget(frmMain& f);

protected:
    PaintReport paint(double x, double y) override;
    frmMain& m_f;
};
