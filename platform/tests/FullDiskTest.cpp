// Writes on a disk that is really full. The super-user gets a small memory file system of its
// own (mounted in a mount namespace of this test program alone, so nothing outside sees it),
// which runs out of room with ENOSPC; elsewhere a file-size limit of the process makes every
// write past it fail with EFBIG. Either way the failure comes from the kernel in the middle
// of the writer's own calls.
#include "platform/RecordFile.h"
#include "platform/TextFile.h"
#include "platform/testing/TestSupport.h"
#include <QDir>
#include <QFile>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

using namespace edu;

namespace {

class TinyDisk {
public:
  TinyDisk() {
    folder_ = test::NewTempFolder("disk");
    mounted_ = ::unshare(CLONE_NEWNS) == 0 &&
               ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
               ::mount("tmpfs", QFile::encodeName(folder_).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                       "size=512k,mode=0700") == 0;
    if (!mounted_) {
      std::signal(SIGXFSZ, SIG_IGN);
      ::getrlimit(RLIMIT_FSIZE, &saved_);
    }
  }
  ~TinyDisk() {
    if (mounted_) ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
    else ::setrlimit(RLIMIT_FSIZE, &saved_);
  }
  const QString &folder() const { return folder_; }
  const char *kind() const { return mounted_ ? "a full file system" : "a file-size limit"; }

  // From now on a new file can take about `bytes` bytes before writing fails (the memory
  // file system counts in pages of 4 KiB, so keep clear of exact boundaries).
  void leaveRoom(qint64 bytes) {
    if (!mounted_) {
      const struct rlimit cap{rlim_t(bytes), saved_.rlim_max};
      ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &cap), 0);
      return;
    }
    const QByteArray filler = QFile::encodeName(folder_ + "/.filler");
    ::unlink(filler.constData());
    struct statvfs fs;
    ASSERT_EQ(::statvfs(QFile::encodeName(folder_).constData(), &fs), 0);
    const qint64 page = qint64(fs.f_frsize), freePages = qint64(fs.f_bavail), keep = bytes / page;
    if (freePages <= keep) return;
    const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::posix_fallocate(fd, 0, off_t((freePages - keep) * page)), 0);
    ::close(fd);
  }
  void plentyOfRoom() {
    if (mounted_) ::unlink(QFile::encodeName(folder_ + "/.filler").constData());
    else ::setrlimit(RLIMIT_FSIZE, &saved_);
  }

private:
  QString folder_;
  bool mounted_ = false;
  struct rlimit saved_{};
};

QByteArray FileBytes(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The files in the folder, hidden ones too, but not the filler.
QStringList Files(const QString &dir) {
  QStringList names = QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name);
  names.removeAll(".filler");
  return names;
}

} // namespace

TEST(FullDisk, EveryWriterLeavesItsFileAsItWas) {
  TinyDisk disk;
  SCOPED_TRACE(disk.kind());
  const QString game = disk.folder() + "/game.KPZ", board = disk.folder() + "/chess.DAT";
  // A saved game of 6 pages of 4 KiB but 5 bytes: the history lines of many moves. The end
  // of its last page has no room for the board block.
  QStringList history;
  qint64 size = 0;
  for (int i = 0; size < 24000; ++i) {
    history << QStringLiteral(" %1").arg(i % 19) << " 1";
    size += history[history.size() - 2].size() + history.back().size() + 4;
  }
  history << QString(6 * 4096 - 5 - size - 2, u'0');
  const QStringList block = {"C", " 0 , 1 , 0", "N", "SCORE", "1000", " 3", " 0", QStringLiteral("初級")};
  const RecordFile boards(board, 302);
  Record record(302);
  record.setInt16(0, -1);

  struct Case {
    const char *what;
    QString file;
    std::function<bool()> write;
  };
  const Case cases[] = {
      {"append the board block", game, [&] { return AppendTextLines(game, block); }},
      {"replace the saved game", game, [&] { return WriteTextLines(game, history + history.mid(0, 10)); }},
      {"write a board", board, [&] { return boards.write(60, record) == RecordStatus::Ok; }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    disk.plentyOfRoom();
    ASSERT_TRUE(WriteTextLines(game, history));
    ASSERT_EQ(boards.write(40, record), RecordStatus::Ok);
    const QByteArray before = FileBytes(c.file);
    // No room at all, room for a part of the new file (the write fails half-way), room for
    // the old file and a few bytes more.
    for (const qint64 room : {qint64(0), before.size() / 2, before.size() + 10}) {
      disk.leaveRoom(room);
      EXPECT_FALSE(c.write()) << room;
      disk.plentyOfRoom();
      EXPECT_EQ(FileBytes(c.file), before) << room;
      EXPECT_EQ(Files(disk.folder()), QStringList({"chess.DAT", "game.KPZ"})) << room;
    }
    disk.leaveRoom(before.size() + 64 * 1024);
    EXPECT_TRUE(c.write());
    disk.plentyOfRoom();
    EXPECT_NE(FileBytes(c.file), before);
    EXPECT_EQ(Files(disk.folder()), QStringList({"chess.DAT", "game.KPZ"}));
  }
  // What the successful append wrote is the whole block behind the history.
  ASSERT_TRUE(WriteTextLines(game, history));
  ASSERT_TRUE(AppendTextLines(game, block));
  EXPECT_EQ(ReadTextLines(game), history + block);
}
