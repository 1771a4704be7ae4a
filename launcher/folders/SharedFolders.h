#pragma once
// The six rows of the folder tool: the shared folders of the suite as kept in the settings
// store (application "_Share", a section per folder, key "Path"), exactly as typed. The
// sections and each reader's default come from the one table of the shared folders.
#include "platform/SharedFolders.h"
#include <QString>
#include <QStringList>
#include <array>

namespace folders {

constexpr int RowCount = 6;

struct FolderRow {
  const char *label;          // the row's label in the window
  edu::ShareSection section;  // the folder it stands for
};
extern const std::array<FolderRow, RowCount> Rows;

// The folder each row's reader uses when nothing is stored, subfolder included
// ("<program folder>/../_share/phone" for the Zhuyin tables): what "預設值" proposes and what
// a row shows when nothing is stored, so that "確定" at once leaves every game finding its files.
QStringList DefaultRows(const QString &programFolder);

// What the rows show when the window opens: the stored values, else the defaults.
QStringList LoadRows(const QString &programFolder);

// Stores the six rows in the order of Rows, as they stand. False when one could not be stored.
bool SaveRows(const QStringList &rows);

} // namespace folders
