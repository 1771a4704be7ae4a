/*
 * Turns the table Rows into lists of defaults, loaded paths and stored settings; position i in a
 * list always belongs to Rows[i].
 */
#include "launcher/folders/SharedFolders.h"
#include "platform/Settings.h"

namespace folders {

const std::array<FolderRow, RowCount> Rows = {{
    {"注音表", edu::ShareSection::Phone},
    {"語音檔", edu::ShareSection::Wav},
    {"音效檔", edu::ShareSection::Wave},
    {"音樂檔", edu::ShareSection::Midi},
    {"MP3檔", edu::ShareSection::Mp3},
    {"迷宮檔", edu::ShareSection::Maze},
}};

namespace {
QString SectionName(const FolderRow &row) { return QLatin1String(edu::ShareFolderOf(row.section).name); }
} // namespace

QStringList DefaultRows(const QString &programFolder) {
  QStringList rows;
  for (const FolderRow &row : Rows) rows << edu::ShareFolderDefault(row.section, programFolder);
  return rows;
}

QStringList LoadRows(const QString &programFolder) {
  QStringList rows;
  for (const FolderRow &row : Rows) rows << edu::ShareFolder(row.section, programFolder);
  return rows;
}

bool SaveRows(const QStringList &rows) {
  bool ok = true;
  for (int i = 0; i < RowCount; ++i) {
    // A missing row is stored as an empty path.
    const QString value = i < rows.size() ? rows[i] : QString();
    // SaveSetting stands left of && so that it runs for each row even after one has failed; with
    // ok first, the first failure would skip the remaining rows.
    ok = edu::SaveSetting(QLatin1String(edu::ShareApp), SectionName(Rows[size_t(i)]), QLatin1String(edu::ShareKey), value) &&
         ok;
  }
  return ok;
}

} // namespace folders
