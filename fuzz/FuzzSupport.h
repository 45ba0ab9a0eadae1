#pragma once
// Shared pieces of the fuzz targets that read files: a file to hand the readers, rewritten for
// every input, and a dialog service that answers every question at once and counts messages.
#include "platform/DialogService.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace fuzz {

inline void Check(bool condition)
{
    if (!condition) std::abort();
}

// Writes the input to one file in a private folder (made once) and returns its path.
QString WriteInput(const char* name, const uint8_t* data, size_t size);

class QuietDialogs final : public DialogService {
public:
    int messages = 0;
    int messageBox(const QString&, int, const QString&) override
    {
        ++messages;
        return vbOK;
    }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&, bool) override
    {
        return std::nullopt;
    }
    std::optional<FileDialogResult> openFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<FileDialogResult> saveFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<uint32_t> chooseColor(uint32_t) override { return std::nullopt; }
};

// Installs a QuietDialogs once, and returns it with its count reset.
QuietDialogs& Quiet();

}   // namespace fuzz
