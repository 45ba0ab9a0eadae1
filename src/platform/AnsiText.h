#pragma once
// Windows-1252 ("ANSI") text for the stored fixed-width fields of the program's files.
// All 256 byte values map to a character and back: the five bytes that code page 1252
// leaves unassigned map to the C1 control characters of the same value.
#include <QByteArray>
#include <QString>

QByteArray ToAnsi(const QString& text);          // unmappable characters become '?'
QString FromAnsi(const QByteArray& bytes);
QString FromAnsi(const char* bytes, int length);
bool IsAnsiRepresentable(QChar c);
char ToAnsiChar(QChar c);                        // '?' when unmappable
QChar FromAnsiChar(unsigned char byte);

// A fixed text field: cut to `length` bytes, padded on the right with spaces.
QByteArray FixedAnsi(const QString& text, int length);
// The run time's Trim: leading and trailing spaces only.
QString TrimBlanks(const QString& text);
