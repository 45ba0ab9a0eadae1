#pragma once
#include <QString>

// The file name part of a path: the text after the last "\" or "/". The last character is
// never looked at, so a path ending in a separator gives the last folder name with that
// separator; a bare name without any separator gives the empty text.
QString FileNameFromPath(const QString& path);
