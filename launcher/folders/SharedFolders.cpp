#include "launcher/folders/SharedFolders.h"
#include "platform/Settings.h"

namespace folders {

const std::array<FolderRow, RowCount> Rows = {{
    {"注音表", "Phone", ""},
    {"語音檔", "Wav", "Wav"},
    {"音效檔", "Wave", "Wave"},
    {"音樂檔", "Midi", "Midi"},
    {"MP3檔", "Mp3", "Mp3"},
    {"迷宮檔", "Maze", "Maze"},
}};

namespace {

// Folders written in the old form (C:\Suite\Setup) keep backslashes; this system's own
// folders get its own separator.
QChar SeparatorOf(const QString &folder) {
  return folder.contains(QLatin1Char('\\')) && !folder.contains(QLatin1Char('/')) ? QLatin1Char('\\')
                                                                                   : QLatin1Char('/');
}

} // namespace

QStringList LoadRows(const QString &programFolder) {
  const QChar sep = SeparatorOf(programFolder);
  const QString def = programFolder + sep + QStringLiteral("..") + sep + QStringLiteral("_share");
  QStringList rows;
  for (const FolderRow &row : Rows)
    rows << edu::GetSetting(QString::fromLatin1(ShareApp), QString::fromLatin1(row.section),
                            QString::fromLatin1(PathKey), def);
  return rows;
}

QStringList DefaultRows(const QString &programFolder) {
  const QChar sep = SeparatorOf(programFolder);
  QString base = programFolder;
  // Beside the program's folder, unless the program lies in a root folder.
  if (!base.endsWith(sep)) base = base.left(base.lastIndexOf(sep) + 1) + QStringLiteral("_Share");
  QStringList rows;
  for (const FolderRow &row : Rows) {
    const QString sub = QString::fromLatin1(row.sub);
    rows << (sub.isEmpty() ? base : base + sep + sub);
  }
  return rows;
}

bool SaveRows(const QStringList &rows) {
  bool ok = true;
  for (int i = 0; i < RowCount; ++i) {
    const QString value = i < rows.size() ? rows[i] : QString();
    ok = edu::SaveSetting(QString::fromLatin1(ShareApp), QString::fromLatin1(Rows[size_t(i)].section),
                          QString::fromLatin1(PathKey), value) && ok;
  }
  return ok;
}

} // namespace folders
