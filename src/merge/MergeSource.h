#pragma once
// The merge data source: importing an Access 97 table or a delimited text file (field names
// into gMergeFields, the record count), and reading it record by record while printing.
//
// The merge panel holds a MergeState and mirrors it: after every call below it shows
// `importType` in cboImportType, `fileName` in lblFileName, `tableNames`/`tableIndex` in
// cboRSet, the visibility flags on cboRSet with lblFName(1) and on chkFirstRow/chkQuote,
// `fieldList` in lstFields and `recordCountText` in lblRCount. It copies chkQuote into
// `removeQuotes` and chkFirstRow into `firstRow` when they change. A command that fails
// changes neither the state nor the merge globals, so re-showing the state puts the panel
// back as it was.
#include "model/MergeGlobals.h"
#include "platform/AccessDatabase.h"
#include "merge/DelimitedTextReader.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

// The import type: cboImportType's index, the same code at print time and in the project file.
enum MergeImportType : int { mitNone = -1, mitAccess = 0, mitComma = 1, mitTab = 2 };

struct MergeState {
    // What the panel shows.
    int importType = mitNone;
    QString fileName;
    QStringList tableNames;
    int tableIndex = -1;
    bool tableListVisible = false;     // cboRSet and its caption lblFName(1)
    bool textOptionsVisible = false;   // chkFirstRow and chkQuote
    // chkFirstRow, stored with the project. Line 1 of a text file always gives the field list its
    // names; ticked, it is only that, unticked it is the first record too.
    bool firstRow = false;
    bool removeQuotes = false;         // chkQuote
    QStringList fieldList;             // lstFields
    QString recordCountText;           // lblRCount

    // The source.
    std::shared_ptr<AccessDatabase> importDatabase;
    std::shared_ptr<AccessRecordset> importRecordset;
    QString importSeparator;           // "," or one Tab
    int32_t importRecordCount = 0;     // the records a print run reads
    int64_t linesAfterNames = 0;       // a text file's non-blank lines after line 1

    // Reading while printing.
    std::shared_ptr<DelimitedTextReader> textSource;
    // The encoding found by the last scan of the text file, kept while the file is unchanged
    // (same path, size and modification time), so that each copy need not scan it again.
    QString scannedPath;
    qint64 scannedSize = -1;
    qint64 scannedTime = -1;
    TextEncoding scannedEncoding = TextEncoding::Utf8;
    bool firstReadPending = false;
    size_t knownEmptyFrom = kMergeFieldCount;   // gMergeFields entries from here on are empty during a text pass
    // Set when the source could not be opened or a record could not be read (the message has
    // been shown); empty after a pass that ended at the end of the data.
    QString readError;
};

// The open dialog's filter for an import type.
QString MergeFileFilter(int importType);

// cboImportType_Click: with an index chosen, runs Load File for that type, unless a project is
// loading (gLoadingProject), in which case it only records the type for the loader.
void ChooseImportType(MergeState& state, int importType);

// cmdBrowse_Click ("Load File"): the open dialog for `importType`, then the import. Returns
// true when a new source was imported; a cancelled dialog or a failed import changes nothing.
bool LoadMergeFile(MergeState& state, int importType);

// The two imports behind Load File, for a file already chosen. Each shows one message when it
// fails (none for a cancelled password prompt) and then changes nothing.
bool ImportAccessDatabase(MergeState& state, const QString& path);
bool ImportTextFile(MergeState& state, const QString& path, bool isComma);

// cboRSet_Click: opens the table at `tableIndex` of the imported database: its field names,
// its record set and its record count. -1 does nothing; a failure shows a message and changes
// nothing.
bool ChooseMergeTable(MergeState& state, int tableIndex);

// lstFields: gMergeFields from 0 to gMergeFieldUpper.
void FillFieldList(MergeState& state);

// chkFirstRow_Click: whether line 1 of a text file is only the field names (ticked) or the
// first record too; the record count of a text source follows.
void SetFirstRowNames(MergeState& state, bool firstRow);

// Opens a database for the project loader: with `password` when it is not empty, and when the
// database refuses, asks "Please enter Password" once; a refused answer shows "Not a valid
// Password". On success `password` holds the password that opened it.
std::shared_ptr<AccessDatabase> OpenMergeDatabaseAsking(const QString& path, QString& password);

// Project loading: restores a saved source through the same state, with no file dialog. A
// database is opened with `storedPassword` (asking once when it is refused) and its tables
// listed; `tableIndex` (-1 for none) is then chosen as cboRSet_Click would. The field names of a
// text source are not read again.
void RestoreMergeSource(MergeState& state, int importType, const QString& path, const QString& storedPassword,
                        int tableIndex);

// Reading, once per printed copy: OpenMergeSource, then ReadNextMergeRecord before each label
// until it gives false, then CloseMergeSource. ReadNextMergeRecord gives false at the end of
// the data and when the source fails; in the second case `state.readError` holds the message,
// which has been shown once.
bool OpenMergeSource(MergeState& state);
bool ReadNextMergeRecord(MergeState& state);
void CloseMergeSource(MergeState& state);
