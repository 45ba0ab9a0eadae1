#pragma once
// The main window's steps of a print run: the merge panel's source before each label, each
// label painted with RenderLabel on gDrawTarget (the printer, or the preview page), and the
// printer's sheets. A test may derive from it to record some steps and keep the others.
#include "printing/PrintLoop.h"
#include "printing/PrintTargets.h"

class frmMain;

class FormPrintTarget : public PrintRunTarget {
public:
    explicit FormPrintTarget(frmMain& f);

    void openMergeSource() override;
    bool readNextMergeRecord() override;
    void closeMergeSource() override;
    LabelPaintResult paintLabel(double x, double y) override;
    bool pageBreak() override;

protected:
    frmMain& m_f;

private:
    SurfaceSheets m_sheets;
};
