#pragma once
// The Help menu's targets.
#include <QString>

// The maker's web page, opened by Help > Tavolin Website.
inline constexpr const char* kMakerWebPage = "https://www.tavolin.example/pelmora/";
inline constexpr const char* kHelpFileName = "tavlabel.chm";

// The help file in the application folder.
QString HelpFilePath();
// Opens the help file with the desktop's default viewer when it exists; returns whether
// it was handed to the desktop.
bool OpenHelpFile();
