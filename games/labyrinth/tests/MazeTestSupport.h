#pragma once
// Mazes drawn as text for the tests: '#' wall, '.' floor, 'S' start, 'E' exit, '*' hidden
// energy, 'a'..'d' keys of colours 0..3, 'A'..'D' doors of colours 0..3.
#include "games/labyrinth/rules/MazeFile.h"

#include <QStringList>

namespace labyrinth::test {

inline uint8_t CellOf(QChar ch) {
  const char c = ch.toLatin1();
  if (c >= 'a' && c <= 'd') return uint8_t(Key | (c - 'a') << 4);
  if (c >= 'A' && c <= 'D') return uint8_t(Door | (c - 'A') << 4);
  switch (c) {
  case '#': return Wall;
  case 'S': return Start;
  case 'E': return Exit;
  case '*': return Energy;
  default: return Floor;
  }
}

inline QByteArray MazeText(const QStringList &rows) {
  QByteArray out;
  out.append(char(rows.first().size()));
  out.append(char(rows.size()));
  for (const QString &row : rows)
    for (QChar ch : row) out.append(char(CellOf(ch)));
  return out;
}

inline MazeGrid GridOf(const QStringList &rows) {
  MazeGrid g;
  ReadMazeBytes(MazeText(rows), QStringLiteral("test"), g);
  ShapeWalls(g);
  return g;
}

} // namespace labyrinth::test
