// libFuzzer target for Access 97 files: the bytes are opened as a database through the
// database layer (which checks the header and every table's page map before libmdb reads
// them), its tables are listed, and every table is opened and read to its end as the merge
// import and a print run read it. Whatever the bytes: a refused file gives an error with a
// number and a text; an opened one lists at least one table and reads values only while it
// stands on a record.
#include "FuzzSupport.h"

#include "merge/PopulateRecordset.h"
#include "platform/AccessDatabase.h"

#include <algorithm>

using fuzz::Check;

namespace {

constexpr int kMaxTables = 16;
constexpr int kMaxRows = 2000;

void ReadTable(const AccessDatabase& db, const QString& table)
{
    DbError error;
    std::unique_ptr<AccessRecordset> rs = db.openRecordset(table, &error);
    if (!rs) {
        Check(error.number != dbErrNone && !error.description.isEmpty());
        return;
    }
    Check(PopulateRecordset(*rs));
    Check(rs->recordCount() >= 0);
    QString value;
    for (int row = 0; row < kMaxRows && !rs->eof(); ++row) {
        for (int i = 0; i < rs->fieldCount(); ++i) Check(rs->value(i, &value, &error));
        Check(!rs->value(rs->fieldCount(), &value, &error));
        Check(rs->moveNext(&error));
    }
    if (rs->eof()) Check(!rs->value(0, &value, &error) && error.number == dbErrNoCurrentRecord);
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzz::WriteInput("input.mdb", data, size);
    DbError error;
    std::shared_ptr<AccessDatabase> db = AccessDatabase::Open(path, QString(), &error);
    if (!db) {
        Check(error.number != dbErrNone && !error.description.isEmpty());
        return 0;
    }
    Check(!db->tableNames().isEmpty());
    const int tables = std::min<int>(int(db->tableNames().size()), kMaxTables);
    for (int t = 0; t < tables; ++t) ReadTable(*db, db->tableNames().at(t));
    // A name that is no table is refused.
    Check(!db->openRecordset(QStringLiteral("no such table \x01"), &error) && error.number == dbErrTableNotFound);
    return 0;
}
