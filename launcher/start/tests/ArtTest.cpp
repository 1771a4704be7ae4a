#include "launcher/start/MapArt.h"
#include "resources/start/StartResources.h"
#include <QDir>
#include <QSvgRenderer>
#include <gtest/gtest.h>

namespace start {
namespace {

// Share of pixels that are not transparent.
double Covered(const QImage &img) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += qAlpha(img.pixel(x, y)) > 0;
  return double(n) / (img.width() * img.height());
}

TEST(Art, EveryPictureIsAValidDrawing) {
  InitStartResources();
  const QStringList names = QDir(QStringLiteral(":/start")).entryList({QStringLiteral("*.svg")});
  // twelve places, the two frames, the exit, the pointer, the icon and the decorations
  EXPECT_GE(names.size(), 28);
  EXPECT_EQ(names.filter(QStringLiteral("place")).size(), 12);
  for (const QString &file : names) {
    SCOPED_TRACE(file.toStdString());
    QSvgRenderer svg(QStringLiteral(":/start/") + file);
    ASSERT_TRUE(svg.isValid());
    const QImage img = RenderArt(file.chopped(4), QSize(64, 64));
    EXPECT_GT(Covered(img), 0.05);
  }
}

TEST(Art, FiguresFramesDiffer) {
  const QImage a = RenderFigure(0, QSize(47, 85)), b = RenderFigure(1, QSize(47, 85));
  EXPECT_GT(Covered(a), 0.2);
  EXPECT_NE(a, b);
}

} // namespace
} // namespace start
