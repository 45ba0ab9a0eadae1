#pragma once
// Gives a print run the merge panel's source: each copy opens it, reads a record before each
// label and closes it (OpenMergeSource, ReadNextMergeRecord, CloseMergeSource).
class frmMain;
struct MergeState;

// `state` must live as long as the window prints with it (the merge panel's own state).
void UseMergeSourceForPrinting(frmMain& form, MergeState& state);
