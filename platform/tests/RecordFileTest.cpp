#include "platform/RecordFile.h"
#include "platform/TextFile.h"
#include "platform/testing/TestSupport.h"
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace edu;

namespace {

// A board of the peg game as its file holds it: 49 cells, the move count, two lists of 48
// moves and a name of five characters, 151 values in 302 bytes.
struct Board {
  static constexpr int Length = 302;
  static constexpr Int16Array Cells{0, 49};
  static constexpr Int16Field MoveCount{98};
  static constexpr Int16Array MoveFrom{100, 48};
  static constexpr Int16Array MoveJumped{196, 48};
  static constexpr CharCodes Name{292, 5};
};

QByteArray FileBytes(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void SetBytes(const QString &path, const QByteArray &bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

} // namespace

TEST(RecordFile, CountRoundsPartRecordsHalfToEven) {
  const QString path = test::NewTempFolder("count") + "/chess.DAT";
  const RecordFile file(path, Board::Length);
  EXPECT_EQ(file.count(), 0);  // missing
  EXPECT_FALSE(QFile::exists(path));
  struct Case {
    int bytes;
    qint64 boards;
  };
  const Case cases[] = {{0, 0},   {151, 0}, {152, 1}, {302, 1}, {453, 2},
                        {604, 2}, {755, 2}, {756, 3}, {906, 3}, {1057, 4}};
  for (const Case &c : cases) {
    SetBytes(path, QByteArray(c.bytes, '\x01'));
    RecordStatus status = RecordStatus::CannotRead;
    EXPECT_EQ(file.count(&status), c.boards) << c.bytes;
    EXPECT_EQ(status, RecordStatus::Ok);
  }
  RecordStatus status = RecordStatus::Ok;
  EXPECT_EQ(RecordFile(test::NewTempFolder("dir"), 302).count(&status), 0);
  EXPECT_EQ(status, RecordStatus::CannotRead);
}

TEST(RecordFile, BoardRecordFieldsAreLittleEndianAndNamesSkipZeros) {
  Record r(Board::Length);
  for (int c = 0; c < 49; ++c) Board::Cells.set(r, c, int16_t(c % 3 - 1));
  Board::MoveCount.set(r, 2);
  Board::MoveFrom.set(r, 0, 30);
  Board::MoveJumped.set(r, 47, -2);
  Board::Name.set(r, QStringLiteral("甲乙丙"));
  const QByteArray &b = r.bytes();
  ASSERT_EQ(b.size(), 302);
  EXPECT_EQ(b.mid(0, 4), QByteArray("\xff\xff\x00\x00", 4));   // -1, 0
  EXPECT_EQ(b.mid(98, 2), QByteArray("\x02\x00", 2));
  EXPECT_EQ(b.mid(100, 2), QByteArray("\x1e\x00", 2));
  EXPECT_EQ(b.mid(290, 2), QByteArray("\xfe\xff", 2));         // the last jumped cell
  // Three characters as their codes (甲 A5D2, 乙 A441, 丙 A4FE), then two zeros.
  EXPECT_EQ(b.mid(292, 10), QByteArray("\xd2\xa5\x41\xa4\xfe\xa4\x00\x00\x00\x00", 10));
  EXPECT_EQ(Board::Name.get(r), QStringLiteral("甲乙丙"));
  EXPECT_EQ(Board::Cells.get(r, 47), 1);

  // Zeros between the characters are skipped and the order kept; a longer name is cut.
  Record z(Board::Length);
  Board::Name.set(z, QStringLiteral("x甲"));
  Board::Name.set(z, QString());
  z.setInt16(294, Asc(QStringLiteral("甲")[0]));
  z.setInt16(298, Asc(QStringLiteral("乙")[0]));
  EXPECT_EQ(Board::Name.get(z), QStringLiteral("甲乙"));
  Board::Name.set(z, QStringLiteral("一二三四五六"));
  EXPECT_EQ(Board::Name.get(z), QStringLiteral("一二三四五"));

  // Indices outside a field, and offsets outside the record, read 0 and write nothing.
  Board::Cells.set(z, 49, 7);
  Board::Cells.set(z, -1, 7);
  EXPECT_EQ(Board::Cells.get(z, 49), 0);
  EXPECT_EQ(Board::MoveCount.get(z), 0);
  Record edge(Board::Length);
  edge.setInt16(301, 5);
  EXPECT_EQ(edge.int16(301), 0);
  EXPECT_EQ(edge.bytes(), QByteArray(302, '\0'));
}

TEST(RecordFile, FixedTextIsBlankFilledCp950) {
  constexpr FixedText title{2, 7};
  Record r(10);
  title.set(r, QStringLiteral("注音ab"));
  EXPECT_EQ(r.bytes().mid(2, 7), EncodeCp950(QStringLiteral("注音ab")) + ' ');
  EXPECT_EQ(title.get(r), QStringLiteral("注音ab"));
  title.set(r, QStringLiteral("abcd注音"));   // the last character does not fit whole
  EXPECT_EQ(title.get(r), QStringLiteral("abcd注"));
  EXPECT_EQ(r.bytes().mid(2, 7), EncodeCp950(QStringLiteral("abcd注")) + " ");
  EXPECT_EQ(r.bytes().at(9), '\0');
}

TEST(RecordFile, ReadsZerosPastTheEndAndWritesWholeRecords) {
  const QString dir = test::NewTempFolder("records");
  const RecordFile file(dir + "/chess.DAT", Board::Length);
  // A missing file reads as zeros and is not made by reading.
  RecordStatus status = RecordStatus::CannotRead;
  EXPECT_EQ(file.read(4, &status).bytes(), QByteArray(302, '\0'));
  EXPECT_EQ(status, RecordStatus::Ok);
  EXPECT_FALSE(QFile::exists(dir + "/chess.DAT"));

  Record one(Board::Length), three(Board::Length);
  Board::Name.set(one, QStringLiteral("一"));
  Board::Name.set(three, QStringLiteral("三"));
  Board::Cells.set(three, 24, 1);
  ASSERT_EQ(file.write(1, one), RecordStatus::Ok);
  EXPECT_EQ(FileBytes(dir + "/chess.DAT"), one.bytes());
  // Record 3 of a file of one record: record 2 comes in between as zeros. The name is
  // written in another spelling: the same file.
  ASSERT_EQ(RecordFile(dir + "/Chess.Dat", Board::Length).write(3, three), RecordStatus::Ok);
  EXPECT_EQ(file.count(), 3);
  EXPECT_EQ(FileBytes(dir + "/chess.DAT"), one.bytes() + QByteArray(302, '\0') + three.bytes());
  EXPECT_EQ(Board::Name.get(file.read(3)), QStringLiteral("三"));
  EXPECT_EQ(Board::Cells.get(file.read(3), 24), 1);
  EXPECT_EQ(file.read(2).bytes(), QByteArray(302, '\0'));
  EXPECT_EQ(file.read(9).bytes(), QByteArray(302, '\0'));

  // Rewriting a record in the middle keeps the others; a part record at the end is read
  // with zeros behind it and kept by a write before it.
  QByteArray bytes = FileBytes(dir + "/chess.DAT") + QByteArray(200, '\x07');
  SetBytes(dir + "/chess.DAT", bytes);
  EXPECT_EQ(file.count(), 4);
  EXPECT_EQ(file.read(4).bytes(), QByteArray(200, '\x07') + QByteArray(102, '\0'));
  ASSERT_EQ(file.write(2, three), RecordStatus::Ok);
  bytes.replace(302, 302, three.bytes());
  EXPECT_EQ(FileBytes(dir + "/chess.DAT"), bytes);

  // Refused: bad numbers and lengths; the file stays as it was and nothing is left beside it.
  struct Case {
    qint64 n;
    int length;
    RecordStatus expected;
  };
  const Case refused[] = {{0, 302, RecordStatus::BadNumber}, {-1, 302, RecordStatus::BadNumber},
                          {32768, 302, RecordStatus::BadNumber}, {1, 301, RecordStatus::BadLength},
                          {1, 303, RecordStatus::BadLength}};
  for (const Case &c : refused) {
    EXPECT_EQ(file.write(c.n, Record(c.length)), c.expected) << c.n << " " << c.length;
    if (c.length == 302) {
      file.read(c.n, &status);
      EXPECT_EQ(status, RecordStatus::BadNumber) << c.n;
    }
  }
  EXPECT_EQ(FileBytes(dir + "/chess.DAT"), bytes);
  EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList{"chess.DAT"});
}

TEST(RecordFile, UnwritableFileIsReportedAndKept) {
  const QString dir = test::NewTempFolder("locked");
  const RecordFile file(dir + "/chess.DAT", Board::Length);
  ASSERT_EQ(file.write(1, Record(302)), RecordStatus::Ok);
  // A folder in place of the file, and a file in a folder that cannot be written.
  EXPECT_EQ(RecordFile(dir, 302).write(1, Record(302)), RecordStatus::CannotWrite);
  EXPECT_EQ(RecordFile(dir + "/none/chess.DAT", 302).write(1, Record(302)), RecordStatus::CannotWrite);
  QFile::setPermissions(dir, QFile::ReadOwner | QFile::ExeOwner);
  if (::geteuid() != 0) {   // the super-user writes anyway
    EXPECT_EQ(file.write(2, Record(302)), RecordStatus::CannotWrite);
    EXPECT_EQ(file.count(), 1);
  }
  QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
