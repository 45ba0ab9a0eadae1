#pragma once
#include <QByteArray>
#include <QString>

#include <stdexcept>

// Points XDG_DATA_HOME (and the other XDG folders) at a fresh temporary folder, so that the
// application folder of a test program never touches the user's own files.
void IsolateUserFolders();

// The folder XDG_DATA_HOME points at for this test program.
QString IsolatedDataHome();

// Empties the application folder and sets gAppFolder to it (created anew).
QString ResetAppFolder();

// Path of a file in the fixtures folder (tests/fixtures). A fixture that is missing or empty
// ends the test that asks for it: FixturePath throws MissingFixture, which the test runner
// reports as that test's one failure, naming the file.
QString FixturePath(const QString& relative);

// The whole content of a fixture (never empty: a missing or empty one throws MissingFixture).
QByteArray FixtureBytes(const QString& relative);

class MissingFixture : public std::runtime_error {
public:
    explicit MissingFixture(const QString& path);
};

// Path of a tool built beside the tests (build/tests/NAME).
QString ToolPath(const QString& name);
