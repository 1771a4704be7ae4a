/*
 * Turns a stage file's bytes into a MazeGrid and back: one byte each for width and height, then
 * one per cell, row by row. ReadMazeFile fetches the bytes and ReadMazeBytes checks them before
 * touching the grid. ShapeWalls then works on a loaded grid, adding each wall's neighbours to its
 * high four bits.
 */
#include "games/labyrinth/rules/MazeFile.h"

#include "platform/Paths.h"
#include "platform/Random.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace labyrinth {

namespace {
bool Fail(QString *error, const QString &text) {
  if (error) *error = text;
  return false;
}
} // namespace

// Writes to the grid only after every check has passed, so a failed read leaves the old stage
// whole. An 11 x 11 maze needs at least 2 + 121 = 123 bytes; extra ones are ignored.
bool ReadMazeBytes(const QByteArray &bytes, const QString &name, MazeGrid &grid, QString *error) {
  if (bytes.size() < 2) return Fail(error, QStringLiteral("關卡檔 %1 太短，無法載入。").arg(name));
  const int w = uint8_t(bytes[0]);
  const int h = uint8_t(bytes[1]);
  if (w < 1 || h < 1 || w > GridSize || h > GridSize)
    return Fail(error, QStringLiteral("關卡檔 %1 的大小 %2 x %3 不對，無法載入。").arg(name).arg(w).arg(h));
  if (bytes.size() < 2 + qint64(w) * h)
    return Fail(error, QStringLiteral("關卡檔 %1 太短，無法載入。").arg(name));
  for (int i = 0; i < w * h; ++i) {
    const uint8_t b = uint8_t(bytes[2 + i]);
    if ((KindOf(b) == Door || KindOf(b) == Key) && HighOf(b) > 3)
      return Fail(error, QStringLiteral("關卡檔 %1 有錯誤的門或鑰匙顏色，無法載入。").arg(name));
  }
  bool start = false;
  // Searches only the top left view, clipped for smaller mazes. The whole byte must equal Start,
  // so a cell with other bits set does not count.
  for (int r = 0; r < std::min(h, ViewCells); ++r)
    for (int c = 0; c < std::min(w, ViewCells); ++c) start |= uint8_t(bytes[2 + r * w + c]) == Start;
  if (!start)
    return Fail(error, QStringLiteral("關卡檔 %1 在開始的畫面裡沒有起點，無法載入。").arg(name));
  grid.width = uint8_t(w);
  grid.height = uint8_t(h);
  for (int r = 0; r < h; ++r)
    for (int c = 0; c < w; ++c) grid.set(c, r, uint8_t(bytes[2 + r * w + c]));
  return true;
}

bool ReadMazeFile(const QString &path, MazeGrid &grid, QString *error) {
  const QString name = QFileInfo(path).fileName();
  // The header and at most a full grid of cells; bytes behind the cells are left unread.
  QFile file(edu::ResolveCase(path));
  QByteArray bytes;
  if (!path.isEmpty() && file.open(QIODevice::ReadOnly)) bytes = file.read(MazeFileLimit);
  // An empty path is never opened and so ends here too, as does a read that breaks off with an
  // error.
  if (!file.isOpen() || file.error() != QFile::NoError)
    return Fail(error, QStringLiteral("找不到或無法讀取關卡檔 %1。").arg(name));
  return ReadMazeBytes(bytes, name, grid, error);
}

void ShapeWalls(MazeGrid &grid) {
  auto isWall = [&](int c, int r) { return grid.inside(c, r) && KindOf(grid.at(c, r)) == Wall; };
  for (int c = 0; c < grid.width; ++c)
    for (int r = 0; r < grid.height; ++r) {
      if (!isWall(c, r)) continue;
      int m = 0;
      if (isWall(c - 1, r)) m += WallLeft;
      if (isWall(c + 1, r)) m += WallRight;
      if (isWall(c, r + 1)) m += WallBelow;
      if (isWall(c, r - 1)) m += WallAbove;
      // Neighbours already shaped still count as walls, because the kind stays in the low bits.
      // The OR never clears old shape bits, so shaping expects freshly read cells.
      grid.set(c, r, uint8_t((m << 4) | grid.at(c, r)));
    }
}

QString StageFileName(int group, int variant) {
  // Group 11 with variant 3 gives Game1103.Maz; the zero is a fixed prefix, not padding.
  return QStringLiteral("Game%1%2.Maz").arg(group).arg(QStringLiteral("0%1").arg(variant));
}

// A draw from 0 up to but not including 1 gives 1, 2 or 3: 0.5 becomes 2.5 and is cut to 2.
int DrawVariant(edu::Random &random) { return int(3.0 * double(random.next()) + 1.0); }

// Writes the layout ReadMazeBytes takes in; on a shaped grid the walls' shape bits are written
// along with their kind.
QByteArray MazeBytes(const MazeGrid &grid) {
  QByteArray out;
  out.append(char(grid.width));
  out.append(char(grid.height));
  for (int r = 0; r < grid.height; ++r)
    for (int c = 0; c < grid.width; ++c) out.append(char(grid.at(c, r)));
  return out;
}

} // namespace labyrinth
