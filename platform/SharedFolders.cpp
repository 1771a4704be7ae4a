/*
 * A section is looked up in ShareFolderTable, its folder read from the settings store or built
 * beside the program's folder, and a file name joined to it; nothing is kept between calls, so a
 * changed setting takes effect at the next one.
 */
#include "platform/SharedFolders.h"
#include "platform/Paths.h"
#include "platform/Settings.h"

namespace edu {

const ShareFolderEntry &ShareFolderOf(ShareSection section) {
  for (const ShareFolderEntry &e : ShareFolderTable)
    if (e.section == section) return e;
  // A value outside the table gets the Phone entry, so the reference is valid for any input.
  return ShareFolderTable.front();
}

QString ShareFolderDefault(ShareSection section, const QString &programFolder) {
  return JoinPath(programFolder, QStringLiteral("..\\%1\\%2")
                                     .arg(QLatin1String(ShareRoot), QLatin1String(ShareFolderOf(section).subfolder)));
}

QString ShareFolder(ShareSection section, const QString &programFolder) {
  // The default serves only when the key is absent: a stored empty text comes back as an empty
  // folder.
  return GetSetting(QLatin1String(ShareApp), QLatin1String(ShareFolderOf(section).name), QLatin1String(ShareKey),
                    ShareFolderDefault(section, programFolder));
}

QString ShareFolder(ShareSection section) { return ShareFolder(section, AppPath()); }

QString DocFolder(const QString &programFolder) {
  return JoinPath(programFolder, QStringLiteral("..\\%1").arg(QLatin1String(DocRoot)));
}

QString DocFolder() { return DocFolder(AppPath()); }

QString FileInFolder(const QString &folder, const QString &fileName) {
  QString name = fileName;
  name.replace(QLatin1Char('\\'), QLatin1Char('/'));
  while (name.startsWith(QLatin1Char('/'))) name.remove(0, 1);
  QString f = NativePath(folder);
  while (f.endsWith(QLatin1Char('/'))) f.chop(1);
  // A folder of slashes alone was chopped to nothing and gets one slash back here.
  return ResolveCase(f + QLatin1Char('/') + name);
}

QString ShareFile(ShareSection section, const QString &fileName) {
  return FileInFolder(ShareFolder(section), fileName);
}

} // namespace edu
