#pragma once
// The Help menu's targets: the help page (platform/HelpFile.h) and the maker's web page.
#include "platform/HelpFile.h"

// The maker's web page, opened by Help > Tavolin Website.
inline constexpr const char* kMakerWebPage = "https://www.tavolin.example/pelmora/";
