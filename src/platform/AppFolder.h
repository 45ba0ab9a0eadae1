#pragma once
// The application folder: the per-user data folder that holds the settings file, the
// layout file and the error marker file. Always ends in "/".
#include <QString>

extern QString gAppFolder;

// Sets gAppFolder from the platform's per-user data location and creates the folder.
void InitAppFolder();

// The error convention: a failed step reports "number - description" in a message box
// only when the marker file exists in the application folder; the work then goes on.
bool ErrorMarkerPresent();
void ReportStepError(int number, const QString& description);

inline constexpr const char* kErrorMarkerFile = "quorvel.com";
