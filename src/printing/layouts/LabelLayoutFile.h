#pragma once
// The layout file "label.dta" in the application folder: a run of 61-byte layout records,
// no header.
#include <QString>
#include <vector>

struct LabelLayout;

inline constexpr const char* kLabelLayoutFileName = "label.dta";
inline constexpr const char* kLabelLayoutBackupName = "label.dta.bak";

QString LabelLayoutFilePath();

// Fills gLabelLayouts at start-up:
// - no file: the fourteen built-in layouts, and the file is created with them;
// - a file holding at least one whole record: its whole records (a trailing partial record
//   is ignored), each damaged field replaced as RepairLabelLayout says; the file itself is
//   not rewritten;
// - a file without one whole record: it is kept beside as "label.dta.bak" and the built-in
//   layouts are written in its place;
// - a file that cannot be read: the built-in layouts in memory, the file left as it is.
// Reports nothing.
void LoadLabelLayouts();

// Writes gLabelLayouts to the layout file, replacing it atomically. Returns false (the old
// file left whole) when the file cannot be written.
bool SaveLabelLayouts(QString* error = nullptr);
// The same for a table that is not (yet) gLabelLayouts.
bool SaveLabelLayouts(const std::vector<LabelLayout>& layouts, QString* error = nullptr);
