#include "merge/MergeSource.h"

#include "model/Globals.h"
#include "model/MergeGlobals.h"
#include "platform/AnsiText.h"
#include "platform/AppFolder.h"
#include "platform/AtomicFile.h"
#include "platform/DialogService.h"
#include "merge/PopulateRecordset.h"

#include <QDateTime>
#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace {

QString RecordsCaption(int32_t count)
{
    return QStringLiteral("Records: ") + QString::number(count);
}

int32_t ClampCount(int64_t count)
{
    return int32_t(std::min<int64_t>(count, std::numeric_limits<int32_t>::max()));
}

char SeparatorFor(const QString& separator)
{
    return separator == QStringLiteral("\t") ? '\t' : ',';
}

// Field names into gMergeFields; the upper index is the last name's, -1 without names.
void StoreFieldNames(const QStringList& names)
{
    const int count = std::min<int>(int(names.size()), kMergeFieldCount);
    for (int i = 0; i < count; ++i) gMergeFields[size_t(i)] = names.at(i);
    gMergeFieldUpper = int16_t(count - 1);
}

void FileStamp(const QString& path, qint64* size, qint64* time)
{
    const QFileInfo info(path);
    *size = info.exists() ? info.size() : -1;
    *time = info.exists() ? info.lastModified().toMSecsSinceEpoch() : -1;
}

void RememberScan(MergeState& state, const QString& path, TextEncoding encoding, qint64 size, qint64 time)
{
    state.scannedPath = path;
    state.scannedSize = size;
    state.scannedTime = time;
    state.scannedEncoding = encoding;
}

// A text source's records: the lines after line 1, and line 1 itself unless it only names the
// fields.
void CountTextRecords(MergeState& state)
{
    state.importRecordCount = ClampCount(state.linesAfterNames + (state.firstRow ? 0 : 1));
    state.recordCountText = RecordsCaption(state.importRecordCount);
}

void ShowReadError(MergeState& state, const QString& message)
{
    state.readError = message;
    MsgBox(message, vbOKOnly);
}

}   // namespace

QString MergeFileFilter(int importType)
{
    switch (importType) {
    case mitAccess: return QStringLiteral("Microsoft Access 97 Database *.mdb|*.mdb");
    case mitComma: return QStringLiteral("Comma Separated Text *.csv;*.txt|*.csv;*.txt");
    case mitTab: return QStringLiteral("Tab delimited Text *.txt|*.txt");
    default: return QString();
    }
}

void ChooseImportType(MergeState& state, int importType)
{
    if (importType < mitAccess || importType > mitTab) return;
    if (gLoadingProject) {
        // The project loader restores the source itself.
        state.importType = importType;
        return;
    }
    LoadMergeFile(state, importType);
}

bool LoadMergeFile(MergeState& state, int importType)
{
    if (importType < mitAccess || importType > mitTab) return false;
    FileDialogRequest request;
    request.filter = MergeFileFilter(importType);
    const auto chosen = Dialogs().openFile(request);
    if (!chosen || chosen->fileName.isEmpty()) return false;
    const QString path = chosen->fileName;
    if (importType == mitAccess) return ImportAccessDatabase(state, path);
    return ImportTextFile(state, path, importType == mitComma);
}

bool ImportAccessDatabase(MergeState& state, const QString& path)
{
    DbError error;
    QString password;
    std::shared_ptr<AccessDatabase> db = AccessDatabase::Open(path, QString(), &error);
    if (!db && error.number == dbErrInvalidPassword) {
        bool cancelled = false;
        password = InputBox(QStringLiteral("Please enter Password"), QString(), QString(), true, &cancelled);
        if (cancelled || password.isEmpty()) return false;
        db = AccessDatabase::Open(path, password, &error);
        if (!db && error.number == dbErrInvalidPassword) {
            password.fill(QChar(0));
            password.clear();
            MsgBox(QStringLiteral("Not a Valid Password"), vbOKOnly);
            return false;
        }
    }
    if (!db) {
        MsgBox(error.text(), vbOKOnly);
        return false;
    }

    // Success: the new database replaces the previous source.
    state.importType = mitAccess;
    state.importDatabase = db;
    state.importRecordset.reset();
    state.tableNames = db->tableNames();
    state.tableIndex = -1;
    state.tableListVisible = true;
    state.textOptionsVisible = false;
    state.fileName = path;
    gImportFile = path;
    gImportPassword = password;
    gImportTable.clear();
    gMergeFieldUpper = -1;   // until a table is chosen; the field list keeps what it shows
    return true;
}

namespace {

// Reads a text file's field names and counts its records into `state`: the import of Load
// File and of a project's restored source. False with `error` set when the file cannot be
// used; `state` and the merge globals are then unchanged.
bool ReadTextSource(MergeState& state, const QString& path, bool isComma, QString* error)
{
    DelimitedScan scan;
    qint64 size = -1, time = -1;
    FileStamp(path, &size, &time);
    if (!DelimitedTextReader::Scan(path, &scan, error)) return false;
    if (!scan.hasNameLine) {
        *error = QStringLiteral("The file '%1' holds no field names: its first line must name the fields.")
                     .arg(QFileInfo(path).fileName());
        return false;
    }
    const char separator = isComma ? ',' : '\t';
    DelimitedTextReader reader;
    std::string_view line;
    if (!reader.open(path, scan.encoding, error)) return false;
    if (reader.nextLine(&line) != DelimitedTextReader::Result::Line) {
        *error = reader.errorText();
        return false;
    }
    // The name line is split as it stands: names keep their quotes.
    std::vector<std::string_view> fields;
    std::string scratch;
    DelimitedTextReader::SplitLine(line, separator, false, &fields, &scratch);
    QStringList names;
    for (const auto& f : fields) names.append(reader.decode(f));

    state.importType = isComma ? mitComma : mitTab;
    state.tableListVisible = false;   // the table list keeps its contents and the database stays open
    state.textOptionsVisible = true;
    state.importSeparator = isComma ? QStringLiteral(",") : QStringLiteral("\t");
    state.linesAfterNames = scan.records;
    CountTextRecords(state);
    state.fileName = path;
    RememberScan(state, path, scan.encoding, size, time);
    gImportFile = path;
    StoreFieldNames(names);
    FillFieldList(state);
    return true;
}

// A project load replaces the whole source: nothing of the previous design's data stays.
void ForgetMergeSource(MergeState& state)
{
    CloseMergeSource(state);
    // The two boxes keep what they show: the loader sets them afterwards, without their
    // change events when the value stays.
    MergeState fresh;
    fresh.firstRow = state.firstRow;
    fresh.removeQuotes = state.removeQuotes;
    state = std::move(fresh);
    gImportFile.clear();
    gImportTable.clear();
    gMergeFieldUpper = -1;
}

}   // namespace

bool ImportTextFile(MergeState& state, const QString& path, bool isComma)
{
    QString error;
    if (ReadTextSource(state, path, isComma, &error)) return true;
    MsgBox(error, vbOKOnly);
    return false;
}

bool ChooseMergeTable(MergeState& state, int tableIndex)
{
    if (tableIndex < 0) return false;
    if (!state.importDatabase || tableIndex >= state.tableNames.size()) return false;
    const QString table = state.tableNames.at(tableIndex);
    DbError error;
    std::shared_ptr<AccessRecordset> rs = state.importDatabase->openRecordset(table, &error);
    if (!rs) {
        MsgBox(error.text(), vbOKOnly);
        return false;
    }
    const int32_t count = PopulateRecordset(*rs) ? rs->recordCount() : 0;

    state.tableIndex = tableIndex;
    state.importRecordset = rs;
    state.importRecordCount = count;
    state.recordCountText = RecordsCaption(count);
    gImportTable = table;
    StoreFieldNames(rs->fieldNames());
    FillFieldList(state);
    return true;
}

void FillFieldList(MergeState& state)
{
    state.fieldList.clear();
    for (int i = 0; i <= gMergeFieldUpper && i < kMergeFieldCount; ++i) state.fieldList.append(gMergeFields[size_t(i)]);
}

void SetFirstRowNames(MergeState& state, bool firstRow)
{
    state.firstRow = firstRow;
    // A text file that was read; a database's count is its table's.
    if ((state.importType == mitComma || state.importType == mitTab) && !state.recordCountText.isEmpty())
        CountTextRecords(state);
}

std::shared_ptr<AccessDatabase> OpenMergeDatabaseAsking(const QString& path, QString& password)
{
    DbError error;
    std::shared_ptr<AccessDatabase> db = AccessDatabase::Open(path, password, &error);
    if (db || error.number != dbErrInvalidPassword) {
        if (!db) ReportStepError(error.number, error.description);
        return db;
    }
    bool cancelled = false;
    const QString answer = InputBox(QStringLiteral("Please enter Password"), QString(), QString(), true, &cancelled);
    if (cancelled || answer.isEmpty()) return nullptr;
    db = AccessDatabase::Open(path, answer, &error);
    if (db) {
        password = answer;
        return db;
    }
    if (error.number == dbErrInvalidPassword) MsgBox(QStringLiteral("Not a valid Password"), vbOKOnly);
    else ReportStepError(error.number, error.description);
    return nullptr;
}

void RestoreMergeSource(MergeState& state, int importType, const QString& path, const QString& storedPassword,
                        int tableIndex)
{
    ForgetMergeSource(state);
    gImportPassword = TrimBlanks(storedPassword);
    state.fileName = path;
    // No source chosen: the path is shown as stored, and nothing is read from it.
    if (importType < mitAccess || importType > mitTab) return;
    if (importType == mitAccess) {
        QString password = gImportPassword;
        std::shared_ptr<AccessDatabase> db = path.isEmpty() ? nullptr : OpenMergeDatabaseAsking(path, password);
        if (db) {
            gImportPassword = password;
            gImportFile = path;
        }
        state.importDatabase = db;
        state.tableNames = db ? db->tableNames() : QStringList();
        state.tableListVisible = true;
        state.textOptionsVisible = false;
    } else {
        state.tableListVisible = false;
        state.textOptionsVisible = true;
        state.importSeparator = importType == mitComma ? QStringLiteral(",") : QStringLiteral("\t");
        // Read as Load File reads it: the field names, the record count. A file that is gone has
        // been asked about by the loader; one that cannot be read gives its message, and the
        // design opens without its fields.
        QString error;
        if (IsRegularFile(path) && !ReadTextSource(state, path, importType == mitComma, &error))
            MsgBox(error, vbOKOnly);
    }
    const bool loading = gLoadingProject;
    gLoadingProject = true;
    ChooseImportType(state, importType);
    gLoadingProject = loading;
    if (tableIndex != -1 && ChooseMergeTable(state, tableIndex)) gImportTable = state.tableNames.value(tableIndex);
}

bool OpenMergeSource(MergeState& state)
{
    CloseMergeSource(state);
    state.readError.clear();
    state.firstReadPending = false;
    state.knownEmptyFrom = kMergeFieldCount;
    if (state.importType == mitAccess) {
        DbError error;
        std::shared_ptr<AccessDatabase> db = AccessDatabase::Open(state.fileName, gImportPassword, &error);
        if (!db) {
            ShowReadError(state, error.text());
            return false;
        }
        const QString table = state.tableNames.value(state.tableIndex);
        std::shared_ptr<AccessRecordset> rs = db->openRecordset(table, &error);
        if (!rs) {
            ShowReadError(state, table.isEmpty() ? QStringLiteral("No table of the database is chosen.") : error.text());
            return false;
        }
        PopulateRecordset(*rs);
        state.importDatabase = db;
        state.importRecordset = rs;
        state.firstReadPending = true;
        return true;
    }
    if (state.importType == mitComma || state.importType == mitTab) {
        state.importSeparator = state.importType == mitComma ? QStringLiteral(",") : QStringLiteral("\t");
        QString error;
        qint64 size = -1, time = -1;
        FileStamp(state.fileName, &size, &time);
        if (state.scannedPath != state.fileName || state.scannedSize != size || state.scannedTime != time ||
            size < 0) {
            DelimitedScan scan;
            if (!DelimitedTextReader::Scan(state.fileName, &scan, &error)) {
                ShowReadError(state, error);
                return false;
            }
            RememberScan(state, state.fileName, scan.encoding, size, time);
        }
        auto reader = std::make_shared<DelimitedTextReader>();
        std::string_view names;
        if (!reader->open(state.fileName, state.scannedEncoding, &error)) {
            ShowReadError(state, error);
            return false;
        }
        // Line 1 is a record too unless it only names the fields.
        if (state.firstRow && reader->nextLine(&names) == DelimitedTextReader::Result::Error) {
            ShowReadError(state, reader->errorText());
            return false;
        }
        state.textSource = reader;
        return true;
    }
    return false;
}

bool ReadNextMergeRecord(MergeState& state)
{
    if (!state.readError.isEmpty()) return false;
    if (state.importType == mitAccess) {
        AccessRecordset* rs = state.importRecordset.get();
        if (!rs) return false;
        DbError error;
        if (state.firstReadPending) state.firstReadPending = false;
        else if (!rs->eof() && !rs->moveNext(&error)) {
            ShowReadError(state, error.text());
            return false;
        }
        if (rs->eof()) return false;
        const int count = std::min(rs->fieldCount(), kMergeFieldCount);
        for (int i = 0; i < count; ++i) {
            if (!rs->value(i, &gMergeFields[size_t(i)], &error)) {
                ShowReadError(state, error.text());
                return false;
            }
        }
        return true;
    }
    DelimitedTextReader* reader = state.textSource.get();
    if (!reader || !reader->isOpen()) return false;
    std::string_view line;
    switch (reader->nextLine(&line)) {
    case DelimitedTextReader::Result::End: return false;
    case DelimitedTextReader::Result::Error: ShowReadError(state, reader->errorText()); return false;
    case DelimitedTextReader::Result::Line: break;
    }
    // Spaces around the whole line go (tabs stay); the fields themselves are not trimmed.
    size_t b = 0, e = line.size();
    while (b < e && line[b] == ' ') ++b;
    while (e > b && line[e - 1] == ' ') --e;
    line = line.substr(b, e - b);
    static std::vector<std::string_view> fields;   // one thread reads merge data
    static std::string scratch;
    DelimitedTextReader::SplitLine(line, SeparatorFor(state.importSeparator), state.removeQuotes, &fields, &scratch);
    // Every entry gets this record's value; a field the record lacks is empty.
    const size_t count = std::min(fields.size(), size_t(kMergeFieldCount));
    for (size_t i = 0; i < count; ++i) reader->decodeInto(fields[i], &gMergeFields[i]);
    // Entries from `knownEmptyFrom` on were emptied by the previous read of this pass.
    for (size_t i = count; i < state.knownEmptyFrom; ++i) gMergeFields[i].clear();
    state.knownEmptyFrom = count;
    gMergeFieldUpper = int16_t(int(count) - 1);   // the index of this record's last field
    return true;
}

void CloseMergeSource(MergeState& state)
{
    if (state.textSource) {
        state.textSource->close();
        state.textSource.reset();
    }
}
