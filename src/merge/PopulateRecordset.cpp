#include "merge/PopulateRecordset.h"

#include "platform/AccessDatabase.h"

bool PopulateRecordset(AccessRecordset& records)
{
    if (records.recordCount() < 0) return false;
    // On an empty record set both moves fail; that is not an error here.
    records.moveLast(nullptr);
    records.moveFirst(nullptr);
    return true;
}
