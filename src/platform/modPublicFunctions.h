#pragma once
// Small routines the whole program shares: typed numbers (platform/ParseNumber.h), the
// numeric key filter (platform/KeyFilter.h), the type-ahead combo box
// (platform/ComboTypeAhead.h) and opening a document or web page. (The barcode type list is
// FillBarcodeList, barcode/BarcodeList.h.)
//
// The numeric text box: its key-press handler (OnKeyPress, platform/Controls.h) replaces the
// typed code by FilterKey(code, false, false, false, true, false, box); 0 drops the key.
#include "platform/ComboTypeAhead.h"
#include "platform/KeyFilter.h"
#include "platform/ParseNumber.h"

#include <QString>
#include <cstdint>

// Opens a web address (http, https) in the browser or an existing document with its
// application. Anything else (a command, a program, a missing path) is refused and nothing
// runs. Returns above 32 on success, else 2 (no such file) or 5 (refused), as the shell's
// codes go. `ShowCmd` is accepted for the callers' sake; the desktop decides the window.
int32_t ShellOpen(const QString& Target, int32_t ShowCmd);
