#pragma once
// Text files in the Traditional Chinese code page CP950 (Big5 with the Microsoft extensions).
// Reading accepts CR LF or LF line ends; invalid bytes become U+FFFD. Writing ends lines with CR LF.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace edu {

QString DecodeCp950(const QByteArray &bytes);
// Characters without a CP950 code become '?'.
QByteArray EncodeCp950(const QString &text);

// The largest text file read when the reader names no limit of its own: far above any text
// file of the suite, so that only a file that is not what it claims to be is refused.
inline constexpr qint64 TextFileLimit = 8 << 20;

// Reads a whole file (path resolved without regard to case). ok is false when it cannot be
// read, and also when it holds more than maxBytes bytes: such a file is refused unread, like
// a damaged one, and the result is empty.
QString ReadTextFile(const QString &path, bool *ok = nullptr, qint64 maxBytes = TextFileLimit);
// The file split into lines (line ends removed; a last line without line end counts).
QStringList ReadTextLines(const QString &path, bool *ok = nullptr, qint64 maxBytes = TextFileLimit);
// The bytes of a file of at most maxBytes bytes (the same refusals as ReadTextFile).
QByteArray ReadFileBytes(const QString &path, bool *ok = nullptr, qint64 maxBytes = TextFileLimit);
// Writes the lines, each ended by CR LF, in CP950. False when the file could not be written.
bool WriteTextLines(const QString &path, const QStringList &lines);
// Replaces a file's bytes atomically: a new file beside it, written in full and synced, then
// renamed over it. On failure the old file is left as it was and false is returned.
bool WriteFileAtomic(const QString &path, const QByteArray &bytes);
// Adds the lines at the end of the file (made when missing). All of them are written or, when
// false is returned (a full disk, no permission), none: the file is then exactly as it was.
bool AppendTextLines(const QString &path, const QStringList &lines);

// Text that a person may have saved from an editor in either code: UTF-8 when it starts with
// a byte-order mark or is valid UTF-8 throughout, else CP950. utf8 tells which was taken.
QString DecodeUtf8OrCp950(const QByteArray &bytes, bool *utf8 = nullptr);
// A text file read that way, whole, and split into lines as ReadTextLines does.
QString ReadTextFileUtf8OrCp950(const QString &path, bool *ok = nullptr, bool *utf8 = nullptr,
                                qint64 maxBytes = TextFileLimit);
QStringList ReadTextLinesUtf8OrCp950(const QString &path, bool *ok = nullptr, bool *utf8 = nullptr,
                                     qint64 maxBytes = TextFileLimit);
// Writes the lines, each ended by CR LF, in UTF-8 (without a byte-order mark).
bool WriteTextLinesUtf8(const QString &path, const QStringList &lines);

// A character's code as the old runtime's Asc gave it: the CP950 double-byte code as a
// signed 16-bit value (A440 -> -23488), or the byte value for single-byte characters;
// 63 ('?') for characters outside the code page.
int16_t Asc(QChar ch);
// The reverse of Asc: Chr(-23488) is 一. Codes that name no character give U+FFFD.
QChar Chr(int code);

} // namespace edu
