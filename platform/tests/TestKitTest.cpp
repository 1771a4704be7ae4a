// The test kit itself: modal windows are answered each time they show, by the first handler
// that takes them, and the pixel checks name what they found.
#include "platform/testing/ModalAnswers.h"
#include "platform/testing/Pixels.h"
#include <QDialog>
#include <QImage>
#include <QApplication>
#include <gtest/gtest.h>

namespace {

class NamedDialog : public QDialog {};

TEST(ModalAnswers, EveryShowIsAnsweredByTheFirstHandlerThatTakesIt) {
  edu::test::ModalAnswers answers;
  QStringList seen;
  answers.on<NamedDialog>([&](NamedDialog *d) {
    seen << "named";
    d->accept();
  });
  answers.on<QDialog>([&](QDialog *d) {
    seen << "dialog";
    d->reject();
  });
  NamedDialog named;
  QDialog plain;
  // The same window shown again is answered again; the general handler leaves it to the first.
  EXPECT_EQ(named.exec(), QDialog::Accepted);
  EXPECT_EQ(named.exec(), QDialog::Accepted);
  EXPECT_EQ(plain.exec(), QDialog::Rejected);
  // next() goes before every handler, once.
  answers.next([&](QWidget *w) {
    seen << "next";
    static_cast<QDialog *>(w)->done(5);
  });
  EXPECT_EQ(named.exec(), 5);
  EXPECT_EQ(named.exec(), QDialog::Accepted);
  // A handler given again replaces the first in its place.
  answers.on<NamedDialog>([&](NamedDialog *d) {
    seen << "named again";
    d->done(7);
  });
  EXPECT_EQ(named.exec(), 7);
  EXPECT_EQ(seen, (QStringList{"named", "named", "dialog", "next", "named", "named again"}));
  EXPECT_EQ(answers.answered(), 6);
  // A window shown without being modal is left alone.
  plain.show();
  QApplication::processEvents();
  EXPECT_TRUE(plain.isVisible());
  EXPECT_EQ(answers.answered(), 6);
}

TEST(Pixels, AColourAtAPlaceAndInAnArea) {
  QImage img(20, 10, QImage::Format_RGB32);
  img.fill(Qt::black);
  img.setPixelColor(5, 5, QColor(250, 10, 10));
  EXPECT_TRUE(edu::test::ColourAt(img, QPoint(5, 5), Qt::red, 10));
  const auto wrong = edu::test::ColourAt(img, QPoint(5, 5), Qt::red, 4);
  EXPECT_FALSE(wrong);
  EXPECT_NE(std::string(wrong.message()).find("#fa0a0a"), std::string::npos) << wrong.message();
  EXPECT_FALSE(edu::test::ColourAt(img, QPoint(20, 5), Qt::black));   // outside the picture
  EXPECT_TRUE(edu::test::ColourIn(img, QRect(0, 0, 10, 10), Qt::red, 10));
  EXPECT_FALSE(edu::test::ColourIn(img, QRect(6, 0, 14, 10), Qt::red, 10));
  EXPECT_TRUE(edu::test::NoColourIn(img, QRect(6, 0, 100, 100), Qt::red, 10));
  EXPECT_EQ(edu::test::CountColour(img, QRect(-5, -5, 100, 100), Qt::black), 199);
}

} // namespace
