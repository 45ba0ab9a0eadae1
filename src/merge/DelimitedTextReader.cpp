#include "merge/DelimitedTextReader.h"

#include "platform/AnsiText.h"

#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <cstring>

namespace {

constexpr size_t kChunk = 64 * 1024;

QString FileLabel(const QString& path)
{
    return QStringLiteral("'") + QFileInfo(path).fileName() + QStringLiteral("'");
}

QString TooLongMessage(const QString& name, int64_t line)
{
    return QStringLiteral("Line %1 of %2 is longer than %3 MB: the file cannot be used as merge data.")
        .arg(line)
        .arg(name)
        .arg(DelimitedTextReader::kMaxLineBytes / (1024 * 1024));
}

QString NulMessage(const QString& name, int64_t line)
{
    return QStringLiteral("%1 holds NUL bytes (line %2): it is not a text file.").arg(name).arg(line);
}

// Incremental UTF-8 validation (no overlong forms, no surrogates, nothing above U+10FFFF).
class Utf8Validator {
public:
    void feed(const unsigned char* p, size_t n)
    {
        size_t i = 0;
        while (i < n && m_valid) {
            if (m_need == 0) {
                // Fast path over plain ASCII, eight bytes at a time.
                while (i + 8 <= n) {
                    uint64_t w;
                    std::memcpy(&w, p + i, 8);
                    if (w & 0x8080808080808080ull) break;
                    i += 8;
                }
                if (i >= n) break;
                const unsigned char c = p[i++];
                if (c < 0x80) continue;
                if (c >= 0xC2 && c <= 0xDF) { m_need = 1; m_lo = 0x80; m_hi = 0xBF; }
                else if (c == 0xE0) { m_need = 2; m_lo = 0xA0; m_hi = 0xBF; }
                else if (c == 0xED) { m_need = 2; m_lo = 0x80; m_hi = 0x9F; }
                else if (c >= 0xE1 && c <= 0xEF) { m_need = 2; m_lo = 0x80; m_hi = 0xBF; }
                else if (c == 0xF0) { m_need = 3; m_lo = 0x90; m_hi = 0xBF; }
                else if (c >= 0xF1 && c <= 0xF3) { m_need = 3; m_lo = 0x80; m_hi = 0xBF; }
                else if (c == 0xF4) { m_need = 3; m_lo = 0x80; m_hi = 0x8F; }
                else m_valid = false;
            } else {
                const unsigned char c = p[i++];
                if (c < m_lo || c > m_hi) { m_valid = false; break; }
                m_lo = 0x80; m_hi = 0xBF;
                --m_need;
            }
        }
    }
    bool valid() const { return m_valid && m_need == 0; }

private:
    int m_need = 0;
    unsigned char m_lo = 0x80, m_hi = 0xBF;
    bool m_valid = true;
};

bool IsBlank(const char* p, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        if (p[i] != ' ' && p[i] != '\r') return false;
    return true;
}

}   // namespace

bool DelimitedTextReader::Scan(const QString& path, DelimitedScan* scan, QString* error)
{
    const QString name = FileLabel(path);
    QFile file(path);
    if (!QFileInfo(path).isFile()) {
        if (error) *error = QStringLiteral("Could not find file %1.").arg(name);
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("Could not open file %1: %2.").arg(name, file.errorString());
        return false;
    }
    const qint64 expected = file.size();
    std::vector<char> buf(kChunk);
    Utf8Validator utf8;
    DelimitedScan out;
    qint64 total = 0;
    int64_t line = 1;
    qsizetype lineLength = 0;
    bool lineHasText = false;
    bool first = true;
    bool byteOrderMark = false;
    auto endLine = [&]() {
        if (lineHasText) {
            if (out.hasNameLine) ++out.records;
            else out.hasNameLine = true;
        }
        ++line;
        lineLength = 0;
        lineHasText = false;
    };
    for (;;) {
        const qint64 got = file.read(buf.data(), qint64(buf.size()));
        if (got < 0) {
            if (error) *error = QStringLiteral("The file %1 could not be read: %2.").arg(name, file.errorString());
            return false;
        }
        if (got == 0) break;
        const char* p = buf.data();
        size_t n = size_t(got);
        if (first) {
            first = false;
            if (n >= 3 && std::memcmp(p, "\xEF\xBB\xBF", 3) == 0) {
                byteOrderMark = true;
                p += 3;
                n -= 3;
            }
        }
        total += got;
        if (std::memchr(p, 0, n)) {
            // Find the line for the message.
            const char* nul = static_cast<const char*>(std::memchr(p, 0, n));
            int64_t at = line;
            for (const char* q = p; q < nul; ++q) at += (*q == '\n');
            if (error) *error = NulMessage(name, at);
            return false;
        }
        utf8.feed(reinterpret_cast<const unsigned char*>(p), n);
        size_t pos = 0;
        while (pos < n) {
            const char* nl = static_cast<const char*>(std::memchr(p + pos, '\n', n - pos));
            const size_t stop = nl ? size_t(nl - p) : n;
            const size_t len = stop - pos;
            if (!lineHasText && !IsBlank(p + pos, len)) lineHasText = true;
            lineLength += qsizetype(len);
            if (lineLength > kMaxLineBytes) {
                if (error) *error = TooLongMessage(name, line);
                return false;
            }
            if (!nl) break;
            endLine();
            pos = stop + 1;
        }
    }
    if (total < expected) {
        if (error) *error = QStringLiteral("The file %1 ended early while it was read.").arg(name);
        return false;
    }
    if (lineLength > 0) endLine();
    // A byte order mark says UTF-8, whatever follows it: bytes that are not UTF-8 then read as
    // replacement characters.
    out.encoding = byteOrderMark || utf8.valid() ? TextEncoding::Utf8 : TextEncoding::Windows1252;
    if (scan) *scan = out;
    return true;
}

void DelimitedTextReader::SplitLine(std::string_view line, char separator, bool removeQuotes,
                                    std::vector<std::string_view>* fields, std::string* scratch)
{
    fields->clear();
    scratch->clear();
    // Reserve once, so that views into the scratch text stay valid while it grows.
    scratch->reserve(line.size());
    const char* p = line.data();
    const size_t n = line.size();
    size_t i = 0;
    for (;;) {
        const size_t start = i;
        if (i < n && p[i] == '"') {
            // Quoted field: up to the closing quote; "" is one quote.
            const size_t valueStart = scratch->size();
            size_t j = i + 1;
            bool closed = false;
            while (j < n) {
                const char* q = static_cast<const char*>(std::memchr(p + j, '"', n - j));
                if (!q) {
                    scratch->append(p + j, n - j);
                    j = n;
                    break;
                }
                scratch->append(p + j, size_t(q - (p + j)));
                j = size_t(q - p) + 1;
                if (j < n && p[j] == '"') {
                    scratch->push_back('"');
                    ++j;
                } else {
                    closed = true;
                    break;
                }
            }
            // Text after the closing quote, up to the separator, is kept as it stands.
            size_t k = j;
            if (closed) {
                const char* s = k < n ? static_cast<const char*>(std::memchr(p + k, separator, n - k)) : nullptr;
                const size_t stop = s ? size_t(s - p) : n;
                scratch->append(p + k, stop - k);
                k = stop;
            }
            if (int(fields->size()) < kMaxFields) {
                if (removeQuotes)
                    fields->emplace_back(scratch->data() + valueStart, scratch->size() - valueStart);
                else
                    fields->emplace_back(p + start, k - start);
            }
            if (k >= n) return;
            i = k + 1;   // p[k] is the separator
        } else {
            const char* s = i < n ? static_cast<const char*>(std::memchr(p + i, separator, n - i)) : nullptr;
            const size_t stop = s ? size_t(s - p) : n;
            if (int(fields->size()) < kMaxFields) fields->emplace_back(p + start, stop - start);
            if (!s) return;
            i = stop + 1;
        }
        if (int(fields->size()) >= kMaxFields) return;   // later fields are ignored
    }
}

bool DelimitedTextReader::open(const QString& path, TextEncoding encoding, QString* error)
{
    close();
    m_name = FileLabel(path);
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("Could not open file %1: %2.").arg(m_name, m_file.errorString());
        if (error) *error = m_error;
        return false;
    }
    m_encoding = encoding;
    m_expectedSize = m_file.size();
    m_buffer.assign(kChunk, 0);
    return true;
}

void DelimitedTextReader::close()
{
    if (m_file.isOpen()) m_file.close();
    m_buffer.clear();
    m_buffer.shrink_to_fit();
    m_begin = m_end = 0;
    m_expectedSize = m_bytesRead = 0;
    m_atEnd = m_failed = false;
    m_first = true;
    m_lineNumber = 0;
    m_error.clear();
}

DelimitedTextReader::Result DelimitedTextReader::fail(const QString& message)
{
    m_failed = true;
    m_error = message;
    return Result::Error;
}

bool DelimitedTextReader::fill()
{
    if (m_atEnd) return false;
    // Keep the unread part at the front, then grow the buffer if it is full.
    if (m_begin > 0) {
        std::memmove(m_buffer.data(), m_buffer.data() + m_begin, m_end - m_begin);
        m_end -= m_begin;
        m_begin = 0;
    }
    if (m_end == m_buffer.size()) m_buffer.resize(std::min(m_buffer.size() * 2, size_t(kMaxLineBytes) + kChunk));
    const qint64 got = m_file.read(m_buffer.data() + m_end, qint64(m_buffer.size() - m_end));
    if (got < 0) {
        fail(QStringLiteral("The file %1 could not be read: %2.").arg(m_name, m_file.errorString()));
        return false;
    }
    if (got == 0) {
        m_atEnd = true;
        if (m_bytesRead < m_expectedSize) {
            fail(QStringLiteral("The file %1 ended early: it was shortened while it was read.").arg(m_name));
            return false;
        }
        return false;
    }
    if (m_first) {
        m_first = false;
        // The mark is dropped, and the file read as UTF-8, as the scan takes it.
        if (got >= 3 && std::memcmp(m_buffer.data() + m_end, "\xEF\xBB\xBF", 3) == 0) {
            m_encoding = TextEncoding::Utf8;
            std::memmove(m_buffer.data() + m_end, m_buffer.data() + m_end + 3, size_t(got - 3));
            m_end += size_t(got - 3);
            m_bytesRead += got;
            return true;
        }
    }
    m_end += size_t(got);
    m_bytesRead += got;
    return true;
}

DelimitedTextReader::Result DelimitedTextReader::nextLine(std::string_view* line)
{
    if (m_failed) return Result::Error;
    if (!m_file.isOpen()) return Result::End;
    for (;;) {
        size_t scanFrom = m_begin;
        const char* nl = nullptr;
        for (;;) {
            nl = static_cast<const char*>(std::memchr(m_buffer.data() + scanFrom, '\n', m_end - scanFrom));
            if (nl) break;
            if (m_end - m_begin > size_t(kMaxLineBytes)) return fail(TooLongMessage(m_name, m_lineNumber + 1));
            const size_t scanned = m_end - m_begin;
            if (!fill()) {
                if (m_failed) return Result::Error;
                break;
            }
            scanFrom = m_begin + scanned;
        }
        const char* start = m_buffer.data() + m_begin;
        size_t len;
        if (nl) {
            len = size_t(nl - start);
            m_begin += len + 1;
        } else {
            len = m_end - m_begin;
            if (len == 0) return Result::End;
            m_begin = m_end;
        }
        ++m_lineNumber;
        if (len > size_t(kMaxLineBytes)) return fail(TooLongMessage(m_name, m_lineNumber));
        if (len > 0 && start[len - 1] == '\r') --len;
        if (std::memchr(start, 0, len)) return fail(NulMessage(m_name, m_lineNumber));
        if (IsBlank(start, len)) continue;
        *line = std::string_view(start, len);
        return Result::Line;
    }
}

void DelimitedTextReader::decodeInto(std::string_view bytes, QString* out) const
{
    // Writes into the text's own storage, which is reused when it is not shared: no
    // allocation per field once the entries have grown.
    const qsizetype n = qsizetype(bytes.size());
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    out->resize(n);
    char16_t* d = reinterpret_cast<char16_t*>(out->data());
    qsizetype i = 0;
    for (; i < n && p[i] < 0x80; ++i) d[i] = char16_t(p[i]);
    if (i == n) return;
    if (m_encoding == TextEncoding::Windows1252) {
        for (; i < n; ++i) d[i] = FromAnsiChar(p[i]).unicode();
        return;
    }
    // UTF-8 never needs more UTF-16 units than it has bytes.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QChar* start = out->data();
    QChar* end = decoder.appendToBuffer(start + i, QByteArrayView(bytes.data() + i, n - i));
    out->truncate(qsizetype(end - start));
}

QString DelimitedTextReader::decode(std::string_view bytes) const
{
    QString out;
    decodeInto(bytes, &out);
    return out;
}
