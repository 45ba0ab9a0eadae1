#pragma once
// Where the help page is and how it is opened: the Help menu, F1 and the layout editor's own
// Help menu open it.
#include <QString>
#include <QStringList>

// The help page, an HTML file with its pictures beside it in a folder of its own.
inline constexpr const char* kHelpFileName = "pelmora.html";

// The folder of the program file, where the help is looked for; empty means the running
// program's own folder. (Tests point it at a build or an install of the program.)
extern QString gProgramFolder;

// The places the help page may be, in the order they are looked at: beside the program, as
// a build leaves it ("help/" in the program's folder), then where an install puts it
// ("../share/pelmora/help/" from the program's folder, as the install's folders go).
QStringList HelpFileCandidates(const QString& programFolder);
// The first of those places that holds the help page; when none does, the first place.
QString HelpFilePath();
// Opens the help page with the desktop's default viewer when it exists; returns whether
// it was handed to the desktop.
bool OpenHelpFile();
