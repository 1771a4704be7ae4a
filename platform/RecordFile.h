#pragma once
// Random-access files of fixed-size records without header: record n (from 1) lies at byte
// (n - 1) x length. Records hold little-endian fields; Record and the field types below read
// and write them, so a record layout is declared in a few lines:
//
//   struct BoardRecord {
//     static constexpr int Length = 302;
//     static constexpr edu::Int16Array Cells{0, 49};
//     static constexpr edu::Int16Field MoveCount{98};
//     static constexpr edu::CharCodes Name{292, 5};
//   };
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace edu {

// The bytes of one record, zeros where nothing was set.
class Record {
public:
  explicit Record(int length = 0) : bytes_(qsizetype(length < 0 ? 0 : length), '\0') {}
  int length() const { return int(bytes_.size()); }
  const QByteArray &bytes() const { return bytes_; }
  // Takes bytes into the record: as many as fit, the rest of the record zeros.
  void assign(const QByteArray &bytes);

  // A 16-bit value at a byte offset; outside the record reads 0 and writes nothing.
  int16_t int16(int offset) const;
  void setInt16(int offset, int16_t value);

private:
  QByteArray bytes_;
};

// One signed 16-bit value.
struct Int16Field {
  int offset;
  int16_t get(const Record &r) const { return r.int16(offset); }
  void set(Record &r, int16_t v) const { r.setInt16(offset, v); }
};

// count 16-bit values one after the other, numbered from 0; an index outside them reads 0
// and writes nothing.
struct Int16Array {
  int offset, count;
  int16_t get(const Record &r, int i) const { return i >= 0 && i < count ? r.int16(offset + 2 * i) : 0; }
  void set(Record &r, int i, int16_t v) const {
    if (i >= 0 && i < count) r.setInt16(offset + 2 * i, v);
  }
};

// A text of at most count characters kept as their CP950 codes (Asc), one 16-bit value each,
// 0 where there is no character. Reading skips zero values wherever they stand; writing puts
// the first count characters and zeros behind them.
struct CharCodes {
  int offset, count;
  QString get(const Record &r) const;
  void set(Record &r, const QString &text) const;
};

// A text of a fixed number of bytes in CP950, filled up with blanks (the old fixed-length
// strings). Reading drops the filling blanks and anything from a zero byte on; writing cuts a
// longer text at a whole character.
struct FixedText {
  int offset, size;
  QString get(const Record &r) const;
  void set(Record &r, const QString &text) const;
};

enum class RecordStatus {
  Ok,
  BadNumber,    // a record number below 1, or above the file's largest
  BadLength,    // a record of another length than the file's
  CannotRead,   // the file is there but cannot be read
  CannotWrite,  // the file could not be replaced (full disk, no permission); it is unchanged
};

class RecordFile {
public:
  // The file at path (found without regard to letter case), with records of recordLength
  // bytes and record numbers 1..maxRecords.
  RecordFile(const QString &path, int recordLength, qint64 maxRecords = 32767);

  int recordLength() const { return length_; }
  qint64 maxRecords() const { return max_; }

  // The number of records: the file's length divided by the record length, rounded to the
  // nearest whole number with halves to the even neighbour, so that a part record at the end
  // counts when more than half of it is there, or exactly half after an odd number of whole
  // records. A missing file counts 0 (and is not made).
  qint64 count(RecordStatus *status = nullptr) const;

  // Record n. Bytes past the end of the file read as zeros, so a record beyond the end (or of
  // a missing file) is all zeros. On a failure the record is zeros too.
  Record read(qint64 n, RecordStatus *status = nullptr) const;

  // Writes record n; a record beyond the end lengthens the file, the records between reading
  // as zeros. The file is replaced whole (written beside it, synced, renamed), so it is never
  // left half-written: on any failure it stays exactly as it was.
  RecordStatus write(qint64 n, const Record &record) const;

private:
  QString path_;
  int length_;
  qint64 max_;
};

} // namespace edu
