#pragma once
// Replacing a file's whole content so that it is never seen half-written: the new content
// goes into a temporary file beside it, which is synced and then renamed over the old one.
// A crash, a full disk or any other failure before the rename leaves the old file exactly
// as it was (and no temporary file behind, short of a crash).
#include <QByteArray>
#include <QString>

namespace edu {

class AtomicFile {
public:
  // Prepares the replacement of path (a symbolic link is followed to its file). ok() is
  // false when path names something other than a file, a file that may not be written, or a
  // folder where no temporary file can be made.
  explicit AtomicFile(const QString &path);
  ~AtomicFile();  // without a successful commit the temporary file is removed
  AtomicFile(const AtomicFile &) = delete;
  AtomicFile &operator=(const AtomicFile &) = delete;

  bool ok() const { return ok_; }
  // The file that will be replaced (absolute, links followed).
  const QString &target() const { return target_; }

  // Appends bytes to the new content.
  bool write(const char *data, qint64 size);
  bool write(const QByteArray &bytes) { return write(bytes.constData(), bytes.size()); }
  // Appends size zero bytes.
  bool writeZeros(qint64 size);
  // Appends size bytes of the present file, starting at offset; where the present file ends
  // (or is missing) zeros are written instead.
  bool copyOld(qint64 offset, qint64 size);
  // Size of the present file (0 when it is missing).
  qint64 oldSize() const { return oldSize_; }

  // Syncs the new content and renames it over the file. False, with the file left as it was,
  // when anything failed on the way.
  bool commit();

private:
  QString target_;
  QByteArray tmp_, dest_;
  int fd_ = -1, oldFd_ = -1;
  qint64 oldSize_ = 0;
  unsigned oldMode_ = 0644;
  bool ok_ = false, committed_ = false, tmpMade_ = false;
};

} // namespace edu
