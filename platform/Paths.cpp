#include "platform/Paths.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <unistd.h>

namespace edu {

namespace {

QString EnvFolder(const char *name, const char *fallbackBelowHome) {
  const QString v = QString::fromLocal8Bit(qgetenv(name));
  if (!v.isEmpty() && QDir::isAbsolutePath(v)) return QDir::cleanPath(v);
  return QDir::cleanPath(QDir::homePath() + QLatin1Char('/') + QLatin1String(fallbackBelowHome));
}

bool SameName(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The entry of folder whose name equals name without regard to case ("" when none).
QString FindEntry(const QString &folder, const QString &name) {
  if (QFileInfo::exists(folder + QLatin1Char('/') + name)) return name;
  const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  QString best;
  for (const QString &e : entries)
    if (SameName(e, name) && (best.isEmpty() || e < best)) best = e;
  return best;
}

} // namespace

// Cleans a path; ".." above the root stays at the root.
static QString Clean(const QString &p) {
  QString c = QDir::cleanPath(p);
  while (c.startsWith(QLatin1String("/../")) || c == QLatin1String("/..")) c = c.size() == 3 ? QStringLiteral("/") : c.mid(3);
  return c;
}

QString AppPath() {
  if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
  return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2);
}

QString NativePath(const QString &path) {
  QString p = path;
  p.replace(QLatin1Char('\\'), QLatin1Char('/'));
  // A drive letter: C:\AutoSave stands for the play-log folder; other drive paths become
  // paths from the root.
  if (p.size() >= 2 && p[1] == u':' && p[0].isLetter() && p[0].unicode() < 128) {
    QString rest = p.mid(2);
    while (rest.startsWith(QLatin1Char('/'))) rest.remove(0, 1);
    const QString first = rest.section(QLatin1Char('/'), 0, 0);
    if (SameName(first, QStringLiteral("AutoSave"))) {
      const QString tail = rest.section(QLatin1Char('/'), 1);
      return tail.isEmpty() ? AutoSaveFolder() : QDir::cleanPath(AutoSaveFolder() + QLatin1Char('/') + tail);
    }
    return Clean(QLatin1Char('/') + rest);
  }
  return p.isEmpty() ? p : Clean(p);
}

QString JoinPath(const QString &base, const QString &relative) {
  // "/x" is a path of its own; "/../x" and "/./x" are taken from the base.
  const bool dotted = relative.startsWith(QLatin1String("/..")) || relative.startsWith(QLatin1String("/./"));
  if ((relative.startsWith(QLatin1Char('/')) && !dotted) ||
      (relative.size() >= 2 && relative[1] == u':' && relative[0].isLetter() && relative[0].unicode() < 128))
    return NativePath(relative);
  QString rel = relative;
  rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
  while (rel.startsWith(QLatin1Char('/'))) rel.remove(0, 1);
  const QString b = NativePath(base);
  if (rel.isEmpty()) return b;
  if (b.isEmpty()) return Clean(rel);
  return Clean(b + QLatin1Char('/') + rel);
}

QString ResolveCase(const QString &path) {
  const QString p = NativePath(path);
  if (p.isEmpty() || QFileInfo::exists(p)) return p;
  const bool absolute = p.startsWith(QLatin1Char('/'));
  const QStringList parts = p.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  QString cur = absolute ? QStringLiteral("/") : QString();
  for (int i = 0; i < parts.size(); ++i) {
    const QString &part = parts[i];
    const QString folder = cur.isEmpty() ? QStringLiteral(".") : cur;
    QString found = (part == QLatin1String(".") || part == QLatin1String("..")) ? part : FindEntry(folder, part);
    // Nothing matches from here on: the rest as given, below the part that was found, so a
    // new file goes into the existing folder of another spelling.
    if (found.isEmpty()) {
      const QString rest = parts.mid(i).join(QLatin1Char('/'));
      if (cur.isEmpty()) return rest;
      return cur.endsWith(QLatin1Char('/')) ? cur + rest : cur + QLatin1Char('/') + rest;
    }
    if (cur.isEmpty()) cur = found;
    else if (cur.endsWith(QLatin1Char('/'))) cur += found;
    else cur += QLatin1Char('/') + found;
  }
  return cur;
}

bool FileExists(const QString &path) {
  if (path.isEmpty()) return false;
  return QFileInfo::exists(ResolveCase(path));
}

bool FolderExists(const QString &path) {
  if (path.isEmpty()) return false;
  return QFileInfo(ResolveCase(path)).isDir();
}

// A wildcard pattern (* any run, ? one character) as a case-insensitive expression.
static QRegularExpression WildcardExpression(const QString &pattern) {
  QString rx;
  for (QChar c : pattern) {
    if (c == u'*') rx += QLatin1String(".*");
    else if (c == u'?') rx += QLatin1Char('.');
    else rx += QRegularExpression::escape(QString(c));
  }
  return QRegularExpression(QRegularExpression::anchoredPattern(rx), QRegularExpression::CaseInsensitiveOption);
}

QStringList Dir(const QString &folder, const QString &pattern) {
  const QString f = ResolveCase(folder);
  if (f.isEmpty() || !QFileInfo(f).isDir()) return {};
  QString pat = pattern.isEmpty() ? QStringLiteral("*") : pattern;
  if (pat == QLatin1String("*.*")) pat = QStringLiteral("*");
  const QRegularExpression rx = WildcardExpression(pat);
  QStringList out;
  for (const QString &e : QDir(f).entryList(QDir::Files | QDir::Hidden | QDir::System))
    if (rx.match(e).hasMatch()) out << e;
  std::sort(out.begin(), out.end(), [](const QString &a, const QString &b) {
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
  });
  return out;
}

// The executable file named name (case ignored) in folder, or "".
static QString ProgramIn(const QString &folder, const QString &name) {
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) return {};
  const QString found = FindEntry(folder, name);
  if (found.isEmpty()) return {};
  const QFileInfo fi(folder + QLatin1Char('/') + found);
  if (fi.isFile() && fi.isExecutable()) return fi.absoluteFilePath();
  // The build keeps each program in a folder of its own name.
  if (fi.isDir()) {
    const QString inner = FindEntry(fi.absoluteFilePath(), name);
    const QFileInfo gi(fi.absoluteFilePath() + QLatin1Char('/') + inner);
    if (!inner.isEmpty() && gi.isFile() && gi.isExecutable()) return gi.absoluteFilePath();
  }
  return {};
}

QString ProgramFile(const QString &path) {
  if (path.trimmed().isEmpty()) return {};
  QString p = NativePath(path.trimmed());
  if (!p.startsWith(QLatin1Char('/'))) p = JoinPath(AppPath(), p);
  QString name = p.section(QLatin1Char('/'), -1);
  if (name.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) name.chop(4);
  if (name.isEmpty()) return {};
  const QString folder = ResolveCase(p.section(QLatin1Char('/'), 0, -2));
  QString found = ProgramIn(folder, name);
  if (!found.isEmpty()) return found;
  // A program named in another program's folder lives in its own folder beside it.
  const QString suite = QFileInfo(folder).absolutePath();
  return ProgramIn(suite, name);
}

QString UserDataFolder() { return EnvFolder("XDG_DATA_HOME", ".local/share") + QStringLiteral("/edusuite"); }

QString AutoSaveFolder() { return UserDataFolder() + QStringLiteral("/AutoSave"); }

namespace {
FolderWritableCheck &WritableCheck() {
  static FolderWritableCheck check;
  return check;
}
bool FolderWritable(const QString &folder) {
  if (WritableCheck()) return WritableCheck()(folder);
  return ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}
} // namespace

void SetFolderWritableCheck(FolderWritableCheck check) { WritableCheck() = std::move(check); }

QString ProgramDataFile(const QString &program, const QString &name, const QString &programFolder) {
  const QString folder = ResolveCase(NativePath(programFolder));
  const QString installed = ResolveCase(folder + QLatin1Char('/') + name);
  if (FolderWritable(folder)) return installed;
  const QString userFolder = UserDataFolder() + QLatin1Char('/') + program;
  const QString own = ResolveCase(userFolder + QLatin1Char('/') + name);
  if (QFileInfo::exists(own) || !QFileInfo(installed).isFile()) return own;
  // The first time: the user's copy starts as the installed file, and is the user's to write.
  // Where no copy can be made the installed file is still read (storing then fails, and says so).
  if (!MakeFolder(userFolder) || !QFile::copy(installed, own)) return installed;
  QFile::setPermissions(own, QFile::permissions(own) | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  return own;
}

bool MakeFolder(const QString &path) {
  if (path.isEmpty()) return false;
  const QString p = ResolveCase(path);
  return QDir().mkpath(p) && QFileInfo(p).isDir();
}

} // namespace edu
