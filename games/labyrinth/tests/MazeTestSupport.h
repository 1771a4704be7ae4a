#pragma once
// Mazes drawn as text for the tests: '#' wall, '.' floor, 'S' start, 'E' exit, '*' hidden
// energy, 'a'..'d' keys of colours 0..3, 'A'..'D' doors of colours 0..3.
#include "games/labyrinth/rules/MazeFile.h"

#include <QHash>
#include <QPoint>
#include <QStringList>
#include <deque>
#include <map>
#include <tuple>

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

// The maze laid straight into a grid and shaped (also one that a stage file could not hold,
// such as a maze without a start).
inline MazeGrid GridOf(const QStringList &rows) {
  MazeGrid g;
  g.width = uint8_t(rows.first().size());
  g.height = uint8_t(rows.size());
  for (int r = 0; r < g.height; ++r)
    for (int c = 0; c < g.width; ++c) g.set(c, r, CellOf(rows[r][c]));
  ShapeWalls(g);
  return g;
}

// The fewest moves to an exit over (cell, keys taken, doors opened).
inline QString ShortestWay(const MazeGrid &g) {
  QHash<int, int> keyIndex, doorIndex;
  QPoint start;
  for (int r = 0; r < g.height; ++r)
    for (int c = 0; c < g.width; ++c) {
      const uint8_t b = g.at(c, r);
      if (b == Start) start = {c, r};
      if (KindOf(b) == Key) keyIndex.insert(r * GridSize + c, int(keyIndex.size()));
      if (KindOf(b) == Door) doorIndex.insert(r * GridSize + c, int(doorIndex.size()));
    }
  using State = std::tuple<int, int, uint32_t, uint32_t>;
  std::map<State, std::pair<State, char>> from;
  std::deque<State> q{{start.x(), start.y(), 0u, 0u}};
  from[q.front()] = {q.front(), 0};
  const struct { int dc, dr; char m; } moves[] = {{-1, 0, 'L'}, {1, 0, 'R'}, {0, -1, 'U'}, {0, 1, 'D'}};
  while (!q.empty()) {
    const State s = q.front();
    q.pop_front();
    const auto [c, r, taken, opened] = s;
    if (g.at(c, r) == Exit) {
      QString way;
      for (State t = s; from[t].second; t = from[t].first) way.prepend(from[t].second);
      return way;
    }
    for (const auto &m : moves) {
      const int nc = c + m.dc, nr = r + m.dr;
      if (!g.inside(nc, nr) || KindOf(g.at(nc, nr)) == Wall) continue;
      const uint8_t b = g.at(nc, nr);
      uint32_t t = taken, o = opened;
      const int at = nr * GridSize + nc;
      if (KindOf(b) == Key) t |= 1u << keyIndex[at];
      if (KindOf(b) == Door && !(o >> doorIndex[at] & 1)) {
        int have = 0;
        for (auto it = keyIndex.begin(); it != keyIndex.end(); ++it)
          if (t >> it.value() & 1 && HighOf(g.at(it.key() % GridSize, it.key() / GridSize)) == HighOf(b)) ++have;
        for (auto it = doorIndex.begin(); it != doorIndex.end(); ++it)
          if (o >> it.value() & 1 && HighOf(g.at(it.key() % GridSize, it.key() / GridSize)) == HighOf(b)) --have;
        if (have <= 0) continue;
        o |= 1u << doorIndex[at];
      }
      const State n{nc, nr, t, o};
      if (from.count(n)) continue;
      from[n] = {s, m.m};
      q.push_back(n);
    }
  }
  return QString();
}


} // namespace labyrinth::test
