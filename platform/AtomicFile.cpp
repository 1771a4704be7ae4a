/*
 * Builds a file's new content in a temporary file and puts it in place by rename. The constructor
 * resolves the target and opens the temporary file, the write methods append to it in call order,
 * and commit ends the sequence. They share ok_, which a failure turns false for good, so checking
 * the result of commit is enough.
 */
#include "platform/AtomicFile.h"
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace edu {

namespace {

bool WriteAll(int fd, const char *p, qint64 left) {
  while (left > 0) {
    // A write may take fewer bytes than asked, so the loop continues from where it stopped.
    const ssize_t n = ::write(fd, p, size_t(std::min<qint64>(left, 1 << 20)));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    left -= n;
  }
  return true;
}

} // namespace

AtomicFile::AtomicFile(const QString &path) {
  if (path.isEmpty()) return;
  const QFileInfo link(path);
  // A rename onto a symbolic link would replace the link itself.
  const QFileInfo info(link.isSymLink() ? link.symLinkTarget() : path);
  if (info.isDir()) return;
  target_ = info.absoluteFilePath();
  dest_ = QFile::encodeName(target_);
  struct stat st;
  if (::stat(dest_.constData(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) return;  // a device or a pipe is not replaced
    if (::access(dest_.constData(), W_OK) != 0) return;  // nor a file we may not write
    oldSize_ = st.st_size;
    oldMode_ = st.st_mode & 07777;
  } else if (errno != ENOENT) {
    return;
  }
  // The same folder is used because rename cannot cross file systems.
  tmp_ = QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
  fd_ = ::mkostemp(tmp_.data(), O_CLOEXEC);
  ok_ = tmpMade_ = fd_ >= 0;
}

AtomicFile::~AtomicFile() {
  if (fd_ >= 0) ::close(fd_);
  if (oldFd_ >= 0) ::close(oldFd_);
  if (tmpMade_) ::unlink(tmp_.constData());
}

bool AtomicFile::write(const char *data, qint64 size) {
  if (ok_ && !WriteAll(fd_, data, size)) ok_ = false;
  return ok_;
}

bool AtomicFile::writeZeros(qint64 size) {
  static const char zeros[65536] = {};
  while (ok_ && size > 0) {
    const qint64 n = std::min<qint64>(size, sizeof zeros);
    write(zeros, n);
    size -= n;
  }
  return ok_;
}

bool AtomicFile::copyOld(qint64 offset, qint64 size) {
  if (ok_ && size > 0 && offset < oldSize_ && oldFd_ < 0) {
    oldFd_ = ::open(dest_.constData(), O_RDONLY | O_CLOEXEC);
    if (oldFd_ < 0) return ok_ = false;
  }
  char buf[65536];
  // With an old size of 100, offset 90 and size 30, this copies 10 bytes and leaves 20 for
  // writeZeros.
  while (ok_ && size > 0 && offset < oldSize_) {
    const qint64 want = std::min<qint64>({size, qint64(sizeof buf), oldSize_ - offset});
    const ssize_t n = ::pread(oldFd_, buf, size_t(want), off_t(offset));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return ok_ = false;
    write(buf, n);
    offset += n;
    size -= n;
  }
  return writeZeros(size);
}

bool AtomicFile::commit() {
  if (!ok_ || committed_) return false;
  // mkostemp creates the file with mode 0600, so the old permission bits, or 0644 for a new file,
  // are set here.
  bool done = ::fchmod(fd_, oldMode_) == 0 && ::fsync(fd_) == 0;
  if (::close(fd_) != 0) done = false;
  // Cleared even if close failed, so the destructor does not close the descriptor again.
  fd_ = -1;
  if (done) done = ::rename(tmp_.constData(), dest_.constData()) == 0;
  if (!done) {
    ok_ = false;
    return false;  // the temporary file goes with this object
  }
  committed_ = true;
  tmpMade_ = false;
  // The new name itself is made durable with its folder.
  const QByteArray folder = QFile::encodeName(QFileInfo(target_).absolutePath());
  const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

} // namespace edu
