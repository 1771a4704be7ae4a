// The solver on the hardest built-in level: a shortest solution, legal move by move, and
// the same step list as the demonstration file kept with the game.
#include "games/slider/rules/Play.h"
#include "platform/testing/TestSupport.h"
#include "tools/slidersolver/Solver.h"
#include <gtest/gtest.h>

namespace {

slider::Board Hardest() {
  slider::Play play;
  EXPECT_TRUE(play.StartLevel(-3));
  return play.board;
}

TEST(SliderSolver, FindsTheKnownShortestSolutionOfTheClassicLayout) {
  const slidersolver::Result r = slidersolver::Solve(Hardest());
  ASSERT_TRUE(r.solved);
  EXPECT_EQ(r.moves.size(), 116u);
  EXPECT_GT(r.positions, r.positionsAtSolution);
  // Replayed one move at a time on the board rules, it ends at the exit.
  slider::Board b = Hardest();
  for (const auto &m : r.moves) ASSERT_TRUE(b.Step(m.piece, m.direction));
  EXPECT_TRUE(b.IsWon());
  // Only the pieces of the level take part.
  for (const auto &m : r.moves) EXPECT_LE(m.piece, 12);
}

TEST(SliderSolver, WritesTheStepListKeptWithTheGame) {
  const slidersolver::Result r = slidersolver::Solve(Hardest());
  slider::StepList fresh;
  for (const auto &m : r.moves) fresh.PushStep(m);
  slider::StepList kept;
  ASSERT_TRUE(kept.LoadSteps(edu::test::SourceDir() + "/games/slider/data/answer1.demo"));
  ASSERT_EQ(kept.StepCount(), fresh.StepCount());
  for (int i = 1; i <= kept.StepCount(); ++i) EXPECT_EQ(kept.GetStep(i), fresh.GetStep(i)) << "move " << i;
}

TEST(SliderSolver, AWonPositionNeedsNoMove) {
  slider::Board b = Hardest();
  // Swap in a position with the 2 x 2 at the exit: only it and the two free cells above it.
  b.visible.fill(false);
  b.visible[0] = true;
  b.pos[0] = slider::Cell{1, 3};
  const slidersolver::Result r = slidersolver::Solve(b);
  EXPECT_TRUE(r.solved);
  EXPECT_TRUE(r.moves.empty());
}

} // namespace
