#include "merge/PrintMergeSource.h"

#include "app/frmMain.h"
#include "merge/MergeSource.h"

void UseMergeSourceForPrinting(frmMain& form, MergeState& state)
{
    MergeState* s = &state;
    form.PrintMergeOpen = [s] { OpenMergeSource(*s); };
    form.PrintMergeRead = [s] { return ReadNextMergeRecord(*s); };
    form.PrintMergeClose = [s] { CloseMergeSource(*s); };
}
