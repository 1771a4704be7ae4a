// Windows declared once in design units and laid out again at each size.
#include "platform/Layout.h"
#include "platform/Controls.h"
#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>
#include <cmath>

using namespace edu;

namespace {

int Round(double v) { return int(std::lround(v)); }

// A 640 x 480 design (9600 x 7200 twips): a title, two labels side by side, a bar panel that
// measures in pixels of 12 twips with a button and a label in it, and a page with a label.
struct Form {
  QWidget window;
  QLabel *title = new QLabel(&window);
  QLabel *left = new QLabel(&window);
  QLabel *right = new QLabel(&window);
  PictureBox *panel = new PictureBox(&window);
  ImageControl *button = new ImageControl(panel);
  QLabel *inPanel = new QLabel(panel);
  QWidget *page = new QWidget(&window);
  QLabel *onPage = new QLabel(page);
  DesignLayout layout{&window, QSizeF(9600, 7200)};

  Form() {
    panel->setTwipsPerDesignPixel(12);
    layout.place(title, {480, 480, 3588, 816}, {QStringLiteral("標楷體"), 36, true});
    layout.place(left, {300, 1320, 1092, 492});
    layout.place(right, {1392, 1320, 1092, 492});
    layout.place(panel, {5916, 480, 3240, 6288});
    layout.placePx(button, {95, 10, 80, 80});
    layout.place(inPanel, {120, 1680, 972, 3972});
    layout.place(page, {210, 720, 5595, 3450});
    layout.place(onPage, {240, 360, 372, 252});
  }
};

} // namespace

TEST(Layout, EveryControlFollowsTheWindowsSizeWithOneScale) {
  Form f;
  f.panel->setScalePixels();
  for (const QSize size : {QSize(640, 480), QSize(1280, 800), QSize(1920, 1080), QSize(1000, 750)}) {
    f.window.resize(size);
    f.layout.LayOut();
    const DesignScale d(QSizeF(9600, 7200), size);
    const double s = d.scale();
    EXPECT_EQ(f.layout.scale().scale(), s);
    EXPECT_EQ(f.title->geometry(), d.rect(480, 480, 3588, 816)) << size.width();
    EXPECT_EQ(f.title->font().pixelSize(), Round(d.fontPixels(36)));
    EXPECT_TRUE(f.title->font().bold());
    EXPECT_EQ(f.left->geometry().right() + 1, f.right->geometry().left()) << "neighbours stay neighbours";

    // The panel: at its place on the window, measuring 3240 x 6288 twips in 12-twip pixels.
    EXPECT_EQ(f.panel->geometry().topLeft(), d.rect(5916, 480, 0, 0).topLeft());
    EXPECT_DOUBLE_EQ(f.panel->ScaleWidth(), 270);
    EXPECT_DOUBLE_EQ(f.panel->ScaleHeight(), 524);
    EXPECT_DOUBLE_EQ(f.panel->deviceScale(), s * 12 / 15);
    // In the panel: the button in its pixels, the label in twips from its corner.
    const double k = s * 12 / 15;
    EXPECT_EQ(f.button->designGeometry(), QRectF(95, 10, 80, 80));
    EXPECT_EQ(f.button->geometry(), QRect(Round(95 * k), Round(10 * k), Round(175 * k) - Round(95 * k), Round(90 * k) - Round(10 * k)));
    EXPECT_EQ(f.inPanel->geometry().topLeft(), QPoint(Round(120 / 15.0 * s), Round(1680 / 15.0 * s)));
    EXPECT_EQ(f.inPanel->geometry().bottom() + 1, Round((1680 + 3972) / 15.0 * s));
    // On the page: from the page's corner, without the window's offset.
    EXPECT_EQ(f.onPage->geometry().topLeft(), QPoint(Round(240 / 15.0 * s), Round(360 / 15.0 * s)));
  }
}

TEST(Layout, ADialogAtAFixedScaleTakesTheDesignsSize) {
  QWidget dialog;
  auto *ok = new QLabel(&dialog);
  DesignLayout layout(&dialog, QSizeF(6144, 4920));
  layout.place(ok, {2490, 4455, 1215, 375}, {QStringLiteral("新細明體"), 12});
  for (const double scale : {1.0, 1.6, 1.8}) {
    layout.setFixedScale(scale);
    layout.LayOut();
    const auto px = [&](double twips) { return Round(twips / 15 * scale); };
    EXPECT_EQ(dialog.size(), QSize(px(6144), px(4920)));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_EQ(ok->geometry(), QRect(px(2490), px(4455), px(2490 + 1215) - px(2490), px(4455 + 375) - px(4455)));
    EXPECT_EQ(ok->font().pixelSize(), px(240));
  }
}
