// Writes the peg game's board file: classic peg-solitaire problems on the 33-hole cross, from
// easy to hard, each with the solution the designer's search finds for it. Boards 1, 4 and 6
// are the ones the three level buttons start.
//
//   pegboards <chess.DAT>
#include "games/pegjump/rules/Board.h"
#include "games/pegjump/rules/Search.h"
#include <QCoreApplication>
#include <QFile>
#include <cstdio>

namespace {

struct Problem {
  const char *name;
  // Seven rows of seven: 'o' a peg, '.' an empty hole, ' ' no hole (the corners).
  const char *rows[7];
};

const Problem Problems[] = {
    {"小十字", {"  ...  ", "  .o.  ", "..ooo..", "...o...", "...o...", "  ...  ", "  ...  "}},
    {"加號", {"  ...  ", "  .o.  ", "...o...", ".ooooo.", "...o...", "  .o.  ", "  ...  "}},
    {"壁爐", {"  ooo  ", "  ooo  ", "..ooo..", "..o.o..", ".......", "  ...  ", "  ...  "}},
    {"金字塔", {"  ...  ", "  .o.  ", "..ooo..", ".ooooo.", "ooooooo", "  ...  ", "  ...  "}},
    {"箭頭", {"  .o.  ", "  ooo  ", ".ooooo.", "...o...", "...o...", "  ooo  ", "  ooo  "}},
    {"菱形", {"  .o.  ", "  ooo  ", ".ooooo.", "ooo.ooo", ".ooooo.", "  ooo  ", "  .o.  "}},
    {"大十字", {"  ooo  ", "  ooo  ", "ooooooo", "ooo.ooo", "ooooooo", "  ...  ", "  ...  "}},
    {"全盤", {"  ooo  ", "  ooo  ", "ooooooo", "ooo.ooo", "ooooooo", "  ooo  ", "  ooo  "}},
};

pegjump::Cells CellsOf(const Problem &p) {
  pegjump::Cells cells{};
  for (int r = 0; r < 7; ++r)
    for (int c = 0; c < 7; ++c) {
      const char ch = p.rows[r][c];
      cells[size_t(r * 7 + c)] = ch == 'o' ? 1 : ch == '.' ? 0 : -1;
    }
  return cells;
}

} // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: pegboards <chess.DAT>\n");
    return 2;
  }
  const QString path = QString::fromLocal8Bit(argv[1]);
  QFile::remove(path);
  const pegjump::BoardFile file(path);
  int n = 0;
  for (const Problem &p : Problems) {
    const pegjump::Cells cells = CellsOf(p);
    for (int c = 0; c < pegjump::CellCount; ++c)
      if (pegjump::IsCorner(c) != (cells[size_t(c)] == -1)) {
        std::fprintf(stderr, "%s: cell %d does not follow the cross\n", p.name, c);
        return 1;
      }
    pegjump::Search search(cells);
    if (search.finish() != pegjump::SearchResult::Solved) {
      std::fprintf(stderr, "%s: the search finds no way down to one peg\n", p.name);
      return 1;
    }
    ++n;
    if (file.write(n, n - 1, pegjump::Board{cells, QString::fromUtf8(p.name)}, search.solution()) !=
        edu::RecordStatus::Ok) {
      std::fprintf(stderr, "cannot write %s\n", argv[1]);
      return 1;
    }
    std::printf("%d %s: %d pegs, %lld trials\n", n, p.name, pegjump::PegCount(cells), (long long)search.trials());
  }
  return 0;
}
