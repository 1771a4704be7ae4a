/*
 * Reads and writes records by number, going to the disk anew on each call and keeping no contents
 * in between. RecordFile moves whole records between the file and a Record, whose bytes the field
 * types then decode and encode. To change one field, read the record, set the field and write the
 * record back; write rebuilds the file around that one record.
 */
#include "platform/RecordFile.h"
#include "platform/AtomicFile.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace edu {

void Record::assign(const QByteArray &bytes) {
  const qsizetype n = std::min(bytes.size(), bytes_.size());
  std::copy_n(bytes.constData(), n, bytes_.data());
  std::fill(bytes_.begin() + n, bytes_.end(), '\0');
}

int16_t Record::int16(int offset) const {
  if (offset < 0 || offset + 2 > length()) return 0;
  // The uint8_t casts keep a low byte above 7F from being sign-extended: bytes F0 01 give 496,
  // where a signed F0 would turn the result into -16.
  return int16_t(uint8_t(bytes_[offset]) | (uint8_t(bytes_[offset + 1]) << 8));
}

void Record::setInt16(int offset, int16_t value) {
  if (offset < 0 || offset + 2 > length()) return;
  bytes_[offset] = char(uint16_t(value) & 0xFF);
  bytes_[offset + 1] = char(uint16_t(value) >> 8);
}

QString CharCodes::get(const Record &r) const {
  QString text;
  for (int k = 0; k < count; ++k) {
    if (const int16_t code = r.int16(offset + 2 * k)) text += Chr(code);
  }
  return text;
}

void CharCodes::set(Record &r, const QString &text) const {
  for (int k = 0; k < count; ++k) r.setInt16(offset + 2 * k, k < text.size() ? Asc(text[k]) : 0);
}

QString FixedText::get(const Record &r) const {
  QByteArray b = r.bytes().mid(offset, std::max(0, size));
  // The cut at the zero comes first, so blanks standing before it are trimmed too.
  if (const qsizetype zero = b.indexOf('\0'); zero >= 0) b.truncate(zero);
  while (b.endsWith(' ')) b.chop(1);
  return DecodeCp950(b);
}

void FixedText::set(Record &r, const QString &text) const {
  if (offset < 0 || size <= 0 || offset + size > r.length()) return;
  QByteArray b;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // A surrogate pair is encoded as one character. With size 5 and three characters of two bytes,
    // two go in and a blank fills the fifth byte.
    const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QByteArray c = EncodeCp950(text.mid(i, n));
    if (b.size() + c.size() > size) break;
    b += c;
    i += n - 1;
  }
  b.append(QByteArray(size - b.size(), ' '));
  QByteArray all = r.bytes();
  all.replace(offset, size, b);
  r.assign(all);
}

RecordFile::RecordFile(const QString &path, int recordLength, qint64 maxRecords)
    : path_(path), length_(std::max(1, recordLength)), max_(std::max<qint64>(0, maxRecords)) {}

qint64 RecordFile::count(RecordStatus *status) const {
  if (status) *status = RecordStatus::Ok;
  const QFileInfo info(ResolveCase(path_));
  if (!info.exists()) return 0;
  if (!info.isFile()) {
    if (status) *status = RecordStatus::CannotRead;
    return 0;
  }
  const qint64 size = info.size(), whole = size / length_, part = size % length_;
  // With records of 100 bytes, a file of 150 counts 2, one of 250 also counts 2, and one of 251
  // counts 3.
  if (2 * part > length_ || (2 * part == length_ && whole % 2 == 1)) return whole + 1;
  return whole;
}

Record RecordFile::read(qint64 n, RecordStatus *status) const {
  Record record(length_);
  auto result = [&](RecordStatus s) {
    if (status) *status = s;
    return s == RecordStatus::Ok ? record : Record(length_);
  };
  if (n < 1 || n > max_) return result(RecordStatus::BadNumber);
  QFile f(ResolveCase(path_));
  if (!f.exists()) return result(RecordStatus::Ok);
  if (!f.open(QIODevice::ReadOnly) || f.isSequential()) return result(RecordStatus::CannotRead);
  const qint64 at = (n - 1) * length_;
  if (at >= f.size()) return result(RecordStatus::Ok);
  if (!f.seek(at)) return result(RecordStatus::CannotRead);
  const QByteArray bytes = f.read(length_);
  if (f.error() != QFile::NoError) return result(RecordStatus::CannotRead);
  record.assign(bytes);
  return result(RecordStatus::Ok);
}

RecordStatus RecordFile::write(qint64 n, const Record &record) const {
  if (n < 1 || n > max_) return RecordStatus::BadNumber;
  if (record.length() != length_) return RecordStatus::BadLength;
  AtomicFile f(ResolveCase(path_));
  // Record 3 of length 10 in a file of 15 bytes: 20 bytes come first, the last 5 of them zeros,
  // then the record at 20 to 29, and nothing after it, as 15 - 30 is held at 0. The chain stops at
  // the first step that fails, so commit runs only on complete contents.
  const qint64 at = (n - 1) * length_, end = at + length_;
  // The records before it (zeros where the file is shorter), the record, and what follows.
  const bool written = f.copyOld(0, at) && f.write(record.bytes()) &&
                       f.copyOld(end, std::max<qint64>(0, f.oldSize() - end)) && f.commit();
  return written ? RecordStatus::Ok : RecordStatus::CannotWrite;
}

} // namespace edu
