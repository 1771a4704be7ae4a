// Cutting a question into its pieces at the 4 x 4 grid on a 1920 x 1080 screen: the question
// picture drawn and the sixteen slot pictures cut from it, as each question does.
#include "games/phonics/FrmMain.h"
#include "games/phonics/Pieces.h"
#include "platform/Design.h"
#include <benchmark/benchmark.h>

static void BM_PhonicsCutQuestion4x4(benchmark::State &state) {
  const double scale =
      edu::DesignScale(QSizeF(phonics::DesignWidthTwips, phonics::DesignHeightTwips), QSize(1920, 1080)).scale();
  const phonics::GridLayout grid = phonics::LayoutFor(2, float(phonics::PicTextWidth), float(phonics::PicTextHeight));
  std::array<int16_t, 16> tags{};
  for (int i = 0; i < 16; ++i) tags[size_t(i)] = int16_t(15 - i);
  for (auto _ : state) {
    const QImage question = phonics::QuestionPicture(QChar(u'學'), scale);
    auto pieces = phonics::CutPieces(question, grid, tags, scale);
    benchmark::DoNotOptimize(pieces);
  }
}
BENCHMARK(BM_PhonicsCutQuestion4x4)->Unit(benchmark::kMillisecond);
