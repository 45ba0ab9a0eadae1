#pragma once
// Comma or tab delimited merge files, read as a stream with a bounded buffer.
//
// - Lines end in LF or CR LF; blank lines (nothing but spaces) are skipped everywhere.
// - The first non-blank line holds the field names; every later line is one record, and so is
//   the first line when the merge source says it is (MergeSource).
// - Quotes follow RFC 4180 within a line: a field that begins with a double quote runs to the
//   matching closing quote, separators inside it do not split, and "" inside it is one quote.
//   With quote removal off a field keeps its text exactly as written, quotes included.
// - At most 101 fields (indexes 0 to 100) are kept; later fields are ignored.
// - A file that begins with a UTF-8 byte order mark is UTF-8: the mark is dropped and bytes
//   that are not UTF-8 read as replacement characters. Without a mark the text is UTF-8 when
//   the whole file is valid UTF-8, Windows-1252 otherwise.
// - A line longer than kMaxLineBytes, a NUL byte, a read error or a file that ends before the
//   size it had when it was opened is an error with a message, never taken for the end.
#include <QFile>
#include <QString>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class TextEncoding { Utf8, Windows1252 };

struct DelimitedScan {
    TextEncoding encoding = TextEncoding::Utf8;
    bool hasNameLine = false;   // a non-blank line exists
    int64_t records = 0;        // non-blank lines after the first one
};

class DelimitedTextReader {
public:
    static constexpr qsizetype kMaxLineBytes = qsizetype(1) << 20;   // 1 MiB
    static constexpr int kMaxFields = 101;

    enum class Result { Line, End, Error };

    // One pass over the whole file: its encoding and its record count. False with `error`
    // set when the file cannot be read or is not a text file.
    static bool Scan(const QString& path, DelimitedScan* scan, QString* error);

    // Splits one line into at most kMaxFields fields. `line` is neither trimmed nor stripped
    // here. The views point into `line` or into `scratch`.
    static void SplitLine(std::string_view line, char separator, bool removeQuotes,
                          std::vector<std::string_view>* fields, std::string* scratch);

    bool open(const QString& path, TextEncoding encoding, QString* error);
    void close();
    bool isOpen() const { return m_file.isOpen(); }

    // The next non-blank line, without its line end. The view stays valid until the next call.
    Result nextLine(std::string_view* line);
    // Decodes bytes of the file to text in the file's encoding.
    QString decode(std::string_view bytes) const;
    void decodeInto(std::string_view bytes, QString* out) const;

    const QString& errorText() const { return m_error; }
    int64_t lineNumber() const { return m_lineNumber; }

private:
    bool fill();   // reads more bytes; false at the end or on error (m_error set)
    Result fail(const QString& message);

    QFile m_file;
    QString m_name;
    TextEncoding m_encoding = TextEncoding::Utf8;
    std::vector<char> m_buffer;
    size_t m_begin = 0, m_end = 0;
    qint64 m_expectedSize = 0, m_bytesRead = 0;
    bool m_atEnd = false;
    bool m_failed = false;
    bool m_first = true;
    int64_t m_lineNumber = 0;
    QString m_error;
};
