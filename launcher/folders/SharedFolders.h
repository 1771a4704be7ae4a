#pragma once
// The six folders of the shared resources, as kept in the settings store under application
// "_Share", a section per folder, key "Path". Values are kept exactly as typed.
#include <QString>
#include <QStringList>
#include <array>

namespace folders {

constexpr int RowCount = 6;

struct FolderRow {
  const char *label;    // the row's label in the window
  const char *section;  // its section under "_Share"
  const char *sub;      // the subfolder "預設值" proposes (none for the phonetic tables)
};
extern const std::array<FolderRow, RowCount> Rows;

inline constexpr const char *ShareApp = "_Share";
inline constexpr const char *PathKey = "Path";

// What the rows show when the window opens: the stored values, else the program's folder
// followed by "..", "_share" (the same for all six rows).
QStringList LoadRows(const QString &programFolder);

// The folders "預設值" proposes: the folder "_Share" beside the program's folder (the root
// folder itself when the program lies in a root folder), and its subfolders.
QStringList DefaultRows(const QString &programFolder);

// Stores the six rows in the order of Rows, as they stand. False when one could not be stored.
bool SaveRows(const QStringList &rows);

} // namespace folders
