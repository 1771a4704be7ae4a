// slidersolver: finds a shortest solution of the puzzle's hardest built-in level, one cell
// per move, and writes it as the step list that the game demonstrates and prints.
//   slidersolver [output file]     (default: answer1.demo in the current folder)
#include "games/slider/rules/Play.h"
#include "tools/slidersolver/Solver.h"
#include <QCoreApplication>
#include <chrono>
#include <cstdio>

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("answer1.demo");

  slider::Play play;
  if (!play.StartLevel(-3)) {
    std::fprintf(stderr, "slidersolver: the level cannot be laid out\n");
    return 1;
  }
  const auto t0 = std::chrono::steady_clock::now();
  const slidersolver::Result result = slidersolver::Solve(play.board);
  const auto t1 = std::chrono::steady_clock::now();
  const double ms = std::chrono::duration<double, std::milli>(t1 - t0).count();

  std::printf("positions reached: %lld\n", static_cast<long long>(result.positions));
  std::printf("positions reached when the first solution was found: %lld\n",
              static_cast<long long>(result.positionsAtSolution));
  std::printf("search time: %.1f ms\n", ms);
  if (!result.solved) {
    std::fprintf(stderr, "slidersolver: no solution\n");
    return 1;
  }
  std::printf("solution length: %zu moves\n", result.moves.size());

  for (const slider::StepRecord &m : result.moves) play.steps.PushStep(m);
  if (!play.steps.SaveSteps(out)) {
    std::fprintf(stderr, "slidersolver: cannot write %s\n", qPrintable(out));
    return 1;
  }
  std::printf("written: %s\n", qPrintable(out));
  return 0;
}
