#pragma once
// Reading and writing "progsettings.bpd" in the application folder.
#include <QString>

inline constexpr const char* kProgramSettingsFileName = "progsettings.bpd";

// Full path of the settings file (gAppFolder followed by its name).
QString ProgramSettingsPath();

// Fills gSettings from the settings file. Returns true when the file was read; false when
// the built-in defaults were applied (no file, or a file that is not exactly one record
// long or cannot be read). A field of a file that was read whose value the program could
// never have written takes its default (RepairProgramSettings); the rest is kept. Reports
// nothing.
bool LoadProgramSettings();

// Writes gSettings as one 1190-byte record, replacing the file atomically: a failed write
// leaves the old file whole. Reports nothing; returns whether the file was written.
bool SaveProgramSettings();
