/*
 * Converts between CP950 bytes and QString with tables filled from iconv, and reads and writes
 * whole text files on top of that. Reads go through ReadBytes, which enforces the size limit, then
 * through a decoder and, for the line readers, SplitLines. Writes go through AtomicFile and commit
 * only after all the bytes were accepted. Asc and Chr look up single characters in the same
 * tables.
 */
#include "platform/TextFile.h"
#include "platform/AtomicFile.h"
#include "platform/Paths.h"
#include <QFile>
#include <QStringDecoder>
#include <algorithm>
#include <cstring>
#include <iconv.h>
#include <unordered_map>
#include <vector>

namespace edu {

namespace {

// The CP950 table, built once from the C library's converter: the character of every
// double-byte code (0 where the code names none) and the reverse map.
struct Cp950Table {
  // Indexed by lead byte * 256 + trail byte; encode is indexed by the UTF-16 unit and holds a
  // one-byte or two-byte code. In all three tables 0 means no mapping.
  std::vector<char16_t> decode = std::vector<char16_t>(65536, 0);
  std::vector<uint16_t> encode = std::vector<uint16_t>(65536, 0);
  char16_t single[256] = {};

  Cp950Table() {
    iconv_t dec = iconv_open("UTF-16LE", "CP950");
    iconv_t enc = iconv_open("CP950", "UTF-16LE");
    // Without the converters the tables stay zero. ASCII still passes, because the callers handle
    // it before any lookup; other characters then decode to U+FFFD and encode to '?'.
    if (dec == iconv_t(-1) || enc == iconv_t(-1)) return;
    // Converts len bytes with cd; the output bytes, empty on failure.
    auto run = [](iconv_t cd, const char *in, size_t len) -> QByteArray {
      char inbuf[4] = {};
      std::memcpy(inbuf, in, len);
      char outbuf[8];
      char *ip = inbuf, *op = outbuf;
      size_t il = len, ol = sizeof outbuf;
      // Puts the converter back in its initial state, so that an earlier failed conversion cannot
      // affect this one.
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
      if (iconv(cd, &ip, &il, &op, &ol) == size_t(-1) || il != 0) return {};
      return QByteArray(outbuf, int(op - outbuf));
    };
    auto toChar = [&](const char *in, size_t len) -> char16_t {
      const QByteArray u = run(dec, in, len);
      if (u.size() != 2) return 0;  // nothing, or a character outside the basic plane
      return char16_t(uint8_t(u[0]) | (uint8_t(u[1]) << 8));
    };
    for (int b = 0; b < 256; ++b) {
      const char c = char(b);
      single[b] = b < 0x80 ? char16_t(b) : toChar(&c, 1);
    }
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
      for (int trail = 0x40; trail <= 0xFE; ++trail) {
        if (trail > 0x7E && trail < 0xA1) continue;
        const char pair[2] = {char(lead), char(trail)};
        if (const char16_t u = toChar(pair, 2)) decode[(lead << 8) | trail] = u;
      }
    }
    // The reverse map as the converter encodes: of two codes for one character it picks one.
    for (int code = 0x80; code < 0x10000; ++code) {
      const char16_t u = code < 0x100 ? single[code] : decode[code];
      // The first code met for a character settles its entry; later duplicates are skipped.
      if (!u || encode[u]) continue;
      const char in[2] = {char(u & 0xFF), char(u >> 8)};
      const QByteArray b = run(enc, in, 2);
      if (b.size() == 2) encode[u] = uint16_t((uint8_t(b[0]) << 8) | uint8_t(b[1]));
      else if (b.size() == 1 && uint8_t(b[0]) >= 0x80) encode[u] = uint8_t(b[0]);
      else encode[u] = uint16_t(code);
    }
    iconv_close(dec);
    iconv_close(enc);
  }
};

const Cp950Table &Table() {
  // Built at the first call, at the cost of thousands of conversions, and only read afterwards; a
  // local static is initialised once even when several threads arrive together.
  static const Cp950Table t;
  return t;
}

bool IsTrail(uint8_t b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0xA1 && b <= 0xFE); }

QByteArray ReadBytes(const QString &path, bool *ok, qint64 maxBytes) {
  QFile f(ResolveCase(path));
  // The size is checked before anything is read, and the reading stops one byte past the
  // limit for files whose size is not known beforehand.
  if (path.isEmpty() || !f.open(QIODevice::ReadOnly) || (!f.isSequential() && f.size() > maxBytes)) {
    if (ok) *ok = false;
    return {};
  }
  QByteArray b;
  b.reserve(qsizetype(std::min(f.size(), maxBytes) + 1));
  while (b.size() <= maxBytes) {
    const QByteArray chunk = f.read(std::min<qint64>(1 << 16, maxBytes + 1 - b.size()));
    if (chunk.isEmpty()) break;
    b += chunk;
  }
  // With maxBytes 10, a file of 10 bytes passes and one that yields an 11th is refused. A read
  // error also discards what was read so far.
  const bool read = f.error() == QFile::NoError && b.size() <= maxBytes;
  if (ok) *ok = read;
  return read ? b : QByteArray();
}

QByteArray Lines(const QStringList &lines) {
  QByteArray out;
  for (const QString &l : lines) out += EncodeCp950(l) + "\r\n";
  return out;
}

} // namespace

QString DecodeCp950(const QByteArray &bytes) {
  const Cp950Table &t = Table();
  QString out;
  out.reserve(bytes.size());
  const int n = int(bytes.size());
  for (int i = 0; i < n; ++i) {
    const uint8_t b = uint8_t(bytes[i]);
    if (b < 0x80) {
      out += QChar(b);
      continue;
    }
    // A lead byte without a valid trail byte is consumed alone, so a line end right after it
    // survives. The bytes A4 40 give index A440 and the character 一; a well-formed pair that names
    // no character gives one U+FFFD for both bytes.
    if (b >= 0x81 && b <= 0xFE && i + 1 < n && IsTrail(uint8_t(bytes[i + 1]))) {
      const char16_t u = t.decode[(b << 8) | uint8_t(bytes[i + 1])];
      out += u ? QChar(u) : QChar(QChar::ReplacementCharacter);
      ++i;
      continue;
    }
    out += t.single[b] ? QChar(t.single[b]) : QChar(QChar::ReplacementCharacter);
  }
  return out;
}

QByteArray EncodeCp950(const QString &text) {
  const Cp950Table &t = Table();
  QByteArray out;
  out.reserve(text.size() * 2);
  for (int i = 0; i < text.size(); ++i) {
    const char16_t u = text[i].unicode();
    if (u < 0x80) {
      out += char(u);
      continue;
    }
    // A surrogate pair is one character to the reader, so its second half is skipped and the pair
    // becomes a single '?'.
    if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
    const uint16_t code = QChar::isSurrogate(u) ? 0 : t.encode[u];
    if (!code) out += '?';
    else if (code < 0x100) out += char(code);
    else {
      out += char(code >> 8);
      out += char(code & 0xFF);
    }
  }
  return out;
}

QByteArray ReadFileBytes(const QString &path, bool *ok, qint64 maxBytes) { return ReadBytes(path, ok, maxBytes); }

QString ReadTextFile(const QString &path, bool *ok, qint64 maxBytes) {
  return DecodeCp950(ReadBytes(path, ok, maxBytes));
}

namespace {
// CR LF counts as one line end, and a lone CR or LF also ends a line. Blank lines are kept:
// "a\n\nb" gives three lines, "a\r\n" gives one, and an empty text gives none.
QStringList SplitLines(const QString &text) {
  QStringList lines;
  int start = 0;
  const int n = int(text.size());
  for (int i = 0; i < n; ++i) {
    if (text[i] == u'\r' || text[i] == u'\n') {
      lines << text.mid(start, i - start);
      if (text[i] == u'\r' && i + 1 < n && text[i + 1] == u'\n') ++i;
      start = i + 1;
    }
  }
  if (start < n) lines << text.mid(start);
  return lines;
}
} // namespace

QStringList ReadTextLines(const QString &path, bool *ok, qint64 maxBytes) {
  return SplitLines(ReadTextFile(path, ok, maxBytes));
}

QString DecodeUtf8OrCp950(const QByteArray &bytes, bool *utf8) {
  if (utf8) *utf8 = true;
  // The mark alone decides here: malformed bytes after it do not lead to CP950.
  if (bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes.mid(3));
  // Stateless makes a sequence cut off at the end of the bytes an error instead of leaving it
  // pending for a next call.
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = decoder.decode(bytes);
  if (!decoder.hasError()) return text;
  if (utf8) *utf8 = false;
  return DecodeCp950(bytes);
}

// A failed read arrives here as empty bytes, which are valid UTF-8, so utf8 is then true; only ok
// tells the failure.
QString ReadTextFileUtf8OrCp950(const QString &path, bool *ok, bool *utf8, qint64 maxBytes) {
  return DecodeUtf8OrCp950(ReadBytes(path, ok, maxBytes), utf8);
}

QStringList ReadTextLinesUtf8OrCp950(const QString &path, bool *ok, bool *utf8, qint64 maxBytes) {
  return SplitLines(DecodeUtf8OrCp950(ReadBytes(path, ok, maxBytes), utf8));
}

// Takes the path as given; the line writers resolve its case before calling.
bool WriteFileAtomic(const QString &path, const QByteArray &bytes) {
  AtomicFile f(path);
  return f.write(bytes) && f.commit();
}

bool WriteTextLines(const QString &path, const QStringList &lines) {
  if (path.isEmpty()) return false;
  return WriteFileAtomic(ResolveCase(path), Lines(lines));
}

bool WriteTextLinesUtf8(const QString &path, const QStringList &lines) {
  if (path.isEmpty()) return false;
  QByteArray out;
  for (const QString &l : lines) out += l.toUtf8() + "\r\n";
  return WriteFileAtomic(ResolveCase(path), out);
}

bool AppendTextLines(const QString &path, const QStringList &lines) {
  if (path.isEmpty()) return false;
  // The old content and the new lines go into a new file that replaces the old one whole.
  AtomicFile f(ResolveCase(path));
  // The order matters: old bytes first, copied undecoded, then the new lines; the first failure
  // stops the chain before the commit.
  return f.copyOld(0, f.oldSize()) && f.write(Lines(lines)) && f.commit();
}

int16_t Asc(QChar ch) {
  const char16_t u = ch.unicode();
  if (u < 0x80) return int16_t(u);
  const uint16_t code = ch.isSurrogate() ? 0 : Table().encode[u];
  if (!code) return 63;
  // Codes from 0x8000 up turn negative: A440 is 42048, and 42048 - 65536 = -23488.
  return int16_t(code);
}

QChar Chr(int code) {
  // The mask accepts the signed and the unsigned form alike: -23488 and 42048 both become A440. It
  // also keeps the index within the 65536 entries.
  const uint16_t c = uint16_t(code & 0xFFFF);
  if (c < 0x80) return QChar(c);
  const Cp950Table &t = Table();
  if (c < 0x100) return t.single[c] ? QChar(t.single[c]) : QChar(QChar::ReplacementCharacter);
  const char16_t u = t.decode[c];
  return u ? QChar(u) : QChar(QChar::ReplacementCharacter);
}

} // namespace edu
