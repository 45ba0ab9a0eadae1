#include "app/modPublicFunctions.h"

#include "barcode/BarcodeType.h"

#include "platform/Locales.h"
#include "platform/AnsiText.h"
#include "platform/Controls.h"
#include "platform/LocaleServices.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QUrl>

namespace {
constexpr int32_t kShellOk = 33;
constexpr int32_t kShellFileNotFound = 2;
constexpr int32_t kShellAccessDenied = 5;

// Upper or lower case of an ANSI code, when that form is an ANSI character too.
int16_t ansiCase(int16_t code, bool upper)
{
    if (code <= 0 || code > 255) return code;
    const QChar c = FromAnsiChar(static_cast<unsigned char>(code));
    const QChar changed = upper ? c.toUpper() : c.toLower();
    if (changed == c || !IsAnsiRepresentable(changed)) return code;
    return static_cast<int16_t>(static_cast<unsigned char>(ToAnsiChar(changed)));
}

QString ansiText(const char* latin1) { return QString::fromLatin1(latin1); }
} // namespace

int32_t ShellOpen(const QString& Target, int32_t /*ShowCmd*/)
{
    const QString target = Target.trimmed();
    if (target.isEmpty()) return kShellFileNotFound;

    const QUrl url(target, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))) {
        if (url.host().isEmpty()) return kShellAccessDenied;
        return QDesktopServices::openUrl(url) ? kShellOk : kShellAccessDenied;
    }

    // Otherwise only a local document: an existing regular file that is neither a program
    // nor a launcher. (A one-letter "scheme" is a drive-style path, not a URL.)
    QString path = target;
    if (url.isValid() && scheme == QLatin1String("file")) path = url.toLocalFile();
    else if (url.isValid() && scheme.size() > 1) return kShellAccessDenied;
    const QFileInfo info(path);
    if (!info.exists()) return kShellFileNotFound;
    if (!info.isFile() || info.isExecutable() || info.suffix().compare(QLatin1String("desktop"), Qt::CaseInsensitive) == 0)
        return kShellAccessDenied;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath())) ? kShellOk : kShellAccessDenied;
}

void FillBarcodeList(QComboBox* list) { AddListItems(list, BarcodeTypeCaptions()); }
void FillBarcodeList(QListWidget* list) { AddListItems(list, BarcodeTypeCaptions()); }

int16_t FilterKey(int16_t& KeyAscii, bool ForceUpper, bool ForceLower, bool AllowLetters, bool AllowNumbers,
                  bool AllowMath, QLineEdit* Box)
{
    if (KeyAscii == 8) return 8;
    if (ForceUpper) KeyAscii = ansiCase(KeyAscii, true);
    if (ForceLower) KeyAscii = ansiCase(KeyAscii, false);
    const int16_t key = KeyAscii;

    const QString text = Box ? Box->text() : QString();
    if (key == '.' && text.isEmpty()) return key;

    const QString separator = GetLocaleValue(LOCALE_SDECIMAL);
    const QString digits = QStringLiteral("0123456789-") + separator;
    QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ_");
    for (int code = 192; code <= 221; ++code) letters += FromAnsiChar(static_cast<unsigned char>(code));
    for (int code = 140; code <= 144; ++code) letters += FromAnsiChar(static_cast<unsigned char>(code));
    const QString operators = ansiText("+-/*%");

    QString allowed;
    if (AllowLetters && AllowNumbers) allowed = digits + letters;
    else if (AllowNumbers) allowed = digits;
    else if (AllowLetters) allowed = letters;

    const QChar typed = (key > 0 && key <= 255) ? FromAnsiChar(static_cast<unsigned char>(key)) : QChar();
    if (AllowNumbers && !AllowLetters) {
        if (!separator.isEmpty() && typed == separator.at(0)) {
            if (text.isEmpty()) return 0;
            if (!text.contains(separator)) return key;
            if (Box && Box->selectedText().contains(separator)) return key;
            // A second separator belongs to a second operand, which only a box that takes
            // arithmetic can hold.
            if (AllowMath)
                for (QChar op : operators)
                    if (text.contains(op)) return key;
            return 0;
        }
        if (!AllowMath && typed == QLatin1Char('-') && !text.isEmpty()) return 0;
    }
    if (AllowMath) allowed += operators;

    if (typed.isNull()) return 0;
    const int16_t upper = ansiCase(key, true);
    const QChar upperChar = FromAnsiChar(static_cast<unsigned char>(upper));
    return allowed.contains(upperChar) ? key : 0;
}
