#pragma once
#include <QString>

// Points XDG_DATA_HOME (and the other XDG folders) at a fresh temporary folder, so that the
// application folder of a test program never touches the user's own files.
void IsolateUserFolders();

// The folder XDG_DATA_HOME points at for this test program.
QString IsolatedDataHome();

// Empties the application folder and sets gAppFolder to it (created anew).
QString ResetAppFolder();

// Path of a file in the shared fixtures folder.
QString FixturePath(const QString& relative);

// Path of a tool built beside the tests (build/tests/NAME).
QString ToolPath(const QString& name);
