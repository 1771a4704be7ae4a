// Bold text of the Ming and Kai faces (which have no bold weight of their own) is as bold in
// large titles as in small text: in labels and on drawing surfaces.
#include "platform/Fonts.h"
#include "platform/Surface.h"
#include "platform/testing/TestSupport.h"
#include <QLabel>
#include <QPixmap>
#include <gtest/gtest.h>

using namespace edu;

namespace {

// Ink on a white picture: the sum of the darkness of its pixels, in whole black pixels.
double Ink(const QImage &img) {
  double sum = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) sum += 255 - qGray(img.pixel(x, y));
  return sum / 255;
}

// The box of the pixels with ink.
QRect InkBox(const QImage &img) {
  QRect box;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (qGray(img.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
  return box;
}

QImage LabelPicture(const QString &family, int pixels, bool bold, const QString &text, bool styleSheet = false) {
  QLabel label(text);
  if (styleSheet) label.setStyleSheet(QStringLiteral("QLabel { color: black; background: white; }"));
  QFont f = MakeFont(family, 9, bold);
  f.setPixelSize(pixels);
  label.setFont(f);
  QPalette pal = label.palette();
  pal.setColor(QPalette::Window, Qt::white);
  pal.setColor(QPalette::WindowText, Qt::black);
  label.setPalette(pal);
  label.setAutoFillBackground(true);
  label.setAlignment(Qt::AlignCenter);
  label.resize(pixels * int(text.size() + 2), pixels * 2);
  return label.grab().toImage();
}

QImage SurfacePicture(const QString &family, int pixels, bool bold, const QString &text, double *advance = nullptr,
                      double *measured = nullptr) {
  Surface s(QSizeF(pixels * (text.size() + 2), pixels * 2), 1.0);
  s.BackColor = Qt::white;
  s.Cls();
  s.SetFontName(family);
  s.SetFontSize(pixels * 0.75);  // points of 20 twips, 15 twips to the pixel
  s.SetFontBold(bold);
  s.CurrentX = pixels;
  s.CurrentY = pixels / 2.0;
  if (measured) *measured = s.TextWidth(text);
  s.Print(text);
  if (advance) *advance = s.CurrentX - pixels;
  return s.image();
}

struct Face {
  const char *family;
  const char *text;
};
const Face Faces[] = {{"細明體", "猜謎遊戲"}, {"標楷體", "困龍關"}, {"新細明體", "第 3 關 Level"}};
// Small text, the largest the font engine makes bold itself, and titles above it.
const int Sizes[] = {28, 63, 64, 65, 108, 200};

} // namespace

TEST(BoldText, LargeBoldLabelsAreAsBoldAsSmallOnes) {
  for (const Face &face : Faces) {
    const QString family = QString::fromUtf8(face.family), text = QString::fromUtf8(face.text);
    double smallRatio = 0;
    for (int px : Sizes) {
      SCOPED_TRACE(QStringLiteral("%1 %2 px").arg(family).arg(px).toStdString());
      const QImage regular = LabelPicture(family, px, false, text), bold = LabelPicture(family, px, true, text);
      const double ratio = Ink(bold) / Ink(regular);
      if (px == Sizes[0]) {
        smallRatio = ratio;
        EXPECT_GT(ratio, 1.3);
      }
      // Stroke for stroke as much thicker as small bold text is.
      EXPECT_NEAR(ratio, smallRatio, smallRatio * 0.08);
      // In the same place: the strokes are a 24th of the em thicker (the font engine widens
      // small glyphs to the right by as much again), and a pixel for the smoothing.
      const QRect r = InkBox(regular), b = InkBox(bold);
      const int grow = px / 12 + 2;
      EXPECT_NEAR(b.left(), r.left(), grow);
      EXPECT_NEAR(b.right(), r.right(), grow);
      EXPECT_NEAR(b.top(), r.top(), grow);
      EXPECT_NEAR(b.bottom(), r.bottom(), grow);
      // Labels with a style sheet of their own alike.
      EXPECT_NEAR(Ink(LabelPicture(family, px, true, text, true)) / Ink(LabelPicture(family, px, false, text, true)),
                  smallRatio, smallRatio * 0.08);
      if (px == 108) {
        test::SaveScreenshot(bold, QStringLiteral("bold-label-%1-%2").arg(family).arg(px));
        test::SaveScreenshot(regular, QStringLiteral("regular-label-%1-%2").arg(family).arg(px));
      }
    }
  }
}

TEST(BoldText, LargeBoldPrintOnSurfacesIsAsBoldAsSmall) {
  for (const Face &face : Faces) {
    const QString family = QString::fromUtf8(face.family), text = QString::fromUtf8(face.text);
    double smallRatio = 0;
    for (int px : Sizes) {
      SCOPED_TRACE(QStringLiteral("%1 %2 px").arg(family).arg(px).toStdString());
      double advance = 0, measured = 0;
      const QImage regular = SurfacePicture(family, px, false, text);
      const QImage bold = SurfacePicture(family, px, true, text, &advance, &measured);
      const double ratio = Ink(bold) / Ink(regular);
      if (px == Sizes[0]) smallRatio = ratio;
      EXPECT_NEAR(ratio, smallRatio, smallRatio * 0.08);
      EXPECT_GT(ratio, 1.3);
      // The text advances the current position by its measured width.
      EXPECT_DOUBLE_EQ(advance, measured);
      const QRect r = InkBox(regular), b = InkBox(bold);
      const int grow = px / 12 + 2;
      EXPECT_NEAR(b.left(), r.left(), grow);
      EXPECT_NEAR(b.right(), r.right(), grow);
      EXPECT_NEAR(b.top(), r.top(), grow);
      EXPECT_NEAR(b.bottom(), r.bottom(), grow);
      if (px == 108) test::SaveScreenshot(bold, QStringLiteral("bold-surface-%1-%2").arg(family).arg(px));
    }
  }
}
