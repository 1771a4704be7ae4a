/*
 * Sends made-up mouse input to shown controls and checks their geometry, their pixels and the
 * signal arguments that QSignalSpy records. Design rectangles are multiplied by a scale to give
 * widget pixels, and mouse positions are converted back before they are reported. The drag tests
 * start with BeginDrag, end with a release, DropAt or CancelDrag, and then look at which widget
 * signalled the drop. Controls on the stack are declared after their window, so they are destroyed
 * first and the window does not delete them as its children.
 */
#include "platform/Controls.h"
#include "platform/DragDrop.h"
#include "platform/testing/TestSupport.h"
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace edu;

TEST(Controls, OldButtonAndShiftValues) {
  EXPECT_EQ(OldButton(Qt::LeftButton), 1);
  EXPECT_EQ(OldButton(Qt::RightButton), 2);
  EXPECT_EQ(OldButton(Qt::MiddleButton), 4);
  // The values are bits that add up: left 1 and right 2 give 3.
  EXPECT_EQ(OldButton(Qt::LeftButton | Qt::RightButton), 3);
  EXPECT_EQ(OldShift(Qt::ShiftModifier), 1);
  // Control is 2 and Alt is 4, together 6.
  EXPECT_EQ(OldShift(Qt::ControlModifier | Qt::AltModifier), 6);
  EXPECT_EQ(OldShift(Qt::NoModifier), 0);
}

TEST(Controls, PictureBoxReportsMouseInItsUnits) {
  QWidget win;
  win.resize(800, 600);
  PictureBox box(&win);
  box.setDesignGeometry(QRectF(10, 20, 200, 100), 2.0);
  // Position and size both take the scale: 10 x 2 = 20 and 200 x 2 = 400. The drawing image has
  // the widget's pixel size, not the design size.
  EXPECT_EQ(box.geometry(), QRect(20, 40, 400, 200));
  EXPECT_EQ(box.image().size(), QSize(400, 200));
  box.setScaleTwips();
  win.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&win));

  // The spies must be there before the press, as they record only what is emitted after they are
  // made.
  QSignalSpy down(&box, &PictureBox::mouseDown), up(&box, &PictureBox::mouseUp), click(&box, &PictureBox::clicked);
  QTest::mousePress(&box, Qt::RightButton, Qt::ShiftModifier, QPoint(100, 50));
  QTest::mouseRelease(&box, Qt::RightButton, Qt::ShiftModifier, QPoint(100, 50));
  ASSERT_EQ(down.size(), 1);
  // The arguments are button, shift state, x and y; 2 is the right button and 1 is Shift.
  EXPECT_EQ(down[0][0].toInt(), 2);
  EXPECT_EQ(down[0][1].toInt(), 1);
  EXPECT_DOUBLE_EQ(down[0][2].toDouble(), 750);  // 50 design pixels = 750 twips
  // 50 widget pixels at scale 2 are 25 design pixels, and 25 x 15 = 375 twips.
  EXPECT_DOUBLE_EQ(down[0][3].toDouble(), 375);
  EXPECT_EQ(up.size(), 1);
  // The right button gives a click too.
  EXPECT_EQ(click.size(), 1);

  // Drawing shows on the widget.
  box.setScalePixels();
  // In design pixels this box covers the whole 200 x 100 area, so widget pixel (200, 100), the
  // middle, must be red.
  box.Line(0, 0, 199, 99, Qt::red, LineMode::FilledBox);
  box.repaint();
  // The mask drops the alpha byte, leaving red, green and blue.
  EXPECT_EQ(box.grab().toImage().pixel(200, 100) & 0xFFFFFF, 0xFF0000u);
}

TEST(Controls, ImageControlStretchesAndReportsDesignPixels) {
  QWidget win;
  win.resize(400, 300);
  ImageControl img(&win);
  // The index is the first argument of this control's mouse signals, so button, shift state, x and
  // y each stand one place later than in PictureBox.
  img.setIndex(3);
  img.setDesignGeometry(QRectF(10, 10, 40, 20), 2.5);
  EXPECT_EQ(img.geometry(), QRect(25, 25, 100, 50));
  QImage pic(4, 2, QImage::Format_RGB32);
  pic.fill(Qt::blue);
  // Each picture pixel becomes 25 x 25 widget pixels, so (3, 1) covers x 75 to 99 and y 25 to 49.
  // The check at (95, 45) falls well inside it.
  pic.setPixel(3, 1, qRgb(255, 0, 0));
  img.setPicture(pic);
  win.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&win));
  const QImage shot = img.grab().toImage();
  EXPECT_EQ(shot.size(), QSize(100, 50));
  EXPECT_EQ(shot.pixel(10, 10) & 0xFFFFFF, 0x0000FFu);
  EXPECT_EQ(shot.pixel(95, 45) & 0xFFFFFF, 0xFF0000u);  // stretched over the whole control

  QSignalSpy down(&img, &ImageControl::mouseDown), clicked(&img, &ImageControl::clicked);
  QTest::mouseClick(&img, Qt::LeftButton, Qt::ControlModifier, QPoint(50, 25));
  ASSERT_EQ(down.size(), 1);
  EXPECT_EQ(down[0][0].toInt(), 3);
  EXPECT_EQ(down[0][1].toInt(), 1);
  EXPECT_EQ(down[0][2].toInt(), 2);
  // Widget position (50, 25) divided by 2.5 is (20, 10) in design pixels.
  EXPECT_DOUBLE_EQ(down[0][3].toDouble(), 20);
  EXPECT_DOUBLE_EQ(down[0][4].toDouble(), 10);
  ASSERT_EQ(clicked.size(), 1);
  EXPECT_EQ(clicked[0][0].toInt(), 3);

  // Without stretching, the control takes the picture's size.
  img.setStretch(false);
  img.setPicture(pic);
  // The 4 x 2 picture sets the design size, and the scale of 2.5 still applies on the screen: 10 x
  // 5.
  EXPECT_EQ(img.designGeometry(), QRectF(10, 10, 4, 2));
  EXPECT_EQ(img.size(), QSize(10, 5));
}

TEST(Controls, DoubleClicksAndHandlersThatDeleteTheControl) {
  QWidget win;
  win.resize(400, 300);
  // Both controls are on the heap because handlers further down delete them.
  auto *img = new ImageControl(&win);
  img->setIndex(5);
  img->setDesignGeometry(QRectF(0, 0, 40, 40), 1);
  auto *box = new PictureBox(&win);
  box->setDesignGeometry(QRectF(100, 0, 40, 40), 1);
  win.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&win));

  // The stage icon opens its box on a double click; each press is still a mouse-down.
  QSignalSpy dbl(img, &ImageControl::dblClicked), down(img, &ImageControl::mouseDown);
  QSignalSpy clicked(img, &ImageControl::clicked);
  // (Through the window, as the system delivers it: press, release, double click, release.)
  QTest::mouseDClick(win.windowHandle(), Qt::LeftButton, {}, img->mapTo(&win, QPoint(5, 5)));
  ASSERT_EQ(dbl.size(), 1);
  EXPECT_EQ(dbl[0][0].toInt(), 5);
  EXPECT_EQ(down.size(), 2);
  // One click and one double click, as the old toolkit gave them.
  EXPECT_EQ(clicked.size(), 1);
  QSignalSpy boxDbl(box, &PictureBox::dblClicked);
  QSignalSpy boxDown(box, &PictureBox::mouseDown), boxClicked(box, &PictureBox::clicked);
  QTest::mouseDClick(win.windowHandle(), Qt::LeftButton, {}, box->mapTo(&win, QPoint(5, 5)));
  EXPECT_EQ(boxDbl.size(), 1);
  EXPECT_EQ(boxDown.size(), 2);
  EXPECT_EQ(boxClicked.size(), 1);

  // A handler that deletes the control it was called from ends the event safely.
  int ups = 0;
  // The lambda takes img by reference and does not touch it after the delete. The control must not
  // use its own members once this signal returns either.
  QObject::connect(img, &ImageControl::mouseUp, [&](int, int, int, double, double) {
    ++ups;
    delete img;
  });
  QObject::connect(box, &PictureBox::mouseUp, [&](int, int, double, double) {
    ++ups;
    delete box;
  });
  QTest::mouseClick(img, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(ups, 2);
  // No child is left, so both deletes really ran.
  EXPECT_TRUE(win.findChildren<QWidget *>().isEmpty());
}

TEST(DragDrop, DragAnImageOntoAPictureBoxWithTheMouse) {
  QWidget win;
  win.resize(600, 400);
  ImageControl piece(&win);
  piece.setDesignGeometry(QRectF(10, 10, 40, 40), 2);
  QImage pic(8, 8, QImage::Format_RGB32);
  pic.fill(Qt::darkGreen);
  piece.setPicture(pic);
  PictureBox board(&win);
  // The board covers 200 x 200 widget pixels, and with ten units each way a cell is 20 pixels wide
  // and high.
  board.setDesignGeometry(QRectF(100, 10, 100, 100), 2);
  board.setScale(0, 0, 10, 10);  // ten cells across
  win.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&win));

  // mouseDown reports design pixels but BeginDrag takes the grab point in widget pixels, so the
  // scale of 2 is put back: a press at (10, 10) arrives as (5, 5) and becomes (10, 10) again.
  QObject::connect(&piece, &ImageControl::mouseDown, [&](int, int, int, double x, double y) {
    BeginDrag(&piece, QPoint(int(x * 2), int(y * 2)));
  });
  QSignalSpy over(&board, &PictureBox::dragOver), drop(&board, &PictureBox::dragDrop);
  QSignalSpy pieceUp(&piece, &ImageControl::mouseUp), selfDrop(&piece, &ImageControl::dragDrop);

  QTest::mousePress(&piece, Qt::LeftButton, {}, QPoint(10, 10));
  ASSERT_TRUE(IsDragging());
  EXPECT_EQ(DragSource(), &piece);
  // The outline follows the pointer.
  QWidget *outline = nullptr;
  // The outline is found by its size, which equals the piece's; the piece and the board are ruled
  // out by address.
  for (QWidget *w : win.findChildren<QWidget *>())
    if (w != &piece && w != &board && w->size() == piece.size()) outline = w;
  ASSERT_NE(outline, nullptr);
  const QPoint target = board.mapTo(&win, QPoint(50, 130));  // board pixels (50, 130): cell (2.5, 6.5)
  // Both moves are over the board, so the first dragOver must carry the state for entering.
  QTest::mouseMove(&win, target - QPoint(20, 0));
  QTest::mouseMove(&win, target);
  // The outline keeps the grab point under the pointer, so its corner is 10 pixels left of and
  // above the target.
  EXPECT_EQ(outline->pos(), target - QPoint(10, 10));
  ASSERT_GE(over.size(), 1);
  EXPECT_EQ(over[0][0].value<QWidget *>(), &piece);
  EXPECT_EQ(over[0][3].toInt(), 0);  // entered
  QTest::mouseRelease(&win, Qt::LeftButton, {}, target);
  EXPECT_FALSE(IsDragging());
  ASSERT_EQ(drop.size(), 1);
  EXPECT_EQ(drop[0][0].value<QWidget *>(), &piece);
  EXPECT_DOUBLE_EQ(drop[0][1].toDouble(), 2.5);
  EXPECT_DOUBLE_EQ(drop[0][2].toDouble(), 6.5);
  EXPECT_EQ(pieceUp.size(), 0);  // the drag took the release
  EXPECT_EQ(selfDrop.size(), 0);
  EXPECT_TRUE(win.findChildren<QWidget *>().size() == 2);  // the outline is gone

  // Dropped where nothing takes it: the source's own drop. Cancelled: no drop at all.
  QTest::mousePress(&piece, Qt::LeftButton, {}, QPoint(10, 10));
  // (590, 390) is inside the window but on neither the piece nor the board.
  QTest::mouseRelease(&win, Qt::LeftButton, {}, QPoint(590, 390));
  EXPECT_EQ(selfDrop.size(), 1);
  BeginDrag(&piece, QPoint(0, 0));
  CancelDrag();
  EXPECT_FALSE(IsDragging());
  // With the drag cancelled, DropAt has nothing to drop and the count stays at 1.
  DropAt(&board, QPoint(1, 1));
  EXPECT_EQ(drop.size(), 1);

  // DropAt for tests, in target widget pixels.
  BeginDrag(&piece, QPoint(0, 0));
  DropAt(&board, QPoint(100, 40));
  ASSERT_EQ(drop.size(), 2);
  // At 20 pixels to the cell, (100, 40) is cell (5, 2).
  EXPECT_DOUBLE_EQ(drop[1][1].toDouble(), 5);
  EXPECT_DOUBLE_EQ(drop[1][2].toDouble(), 2);
}

namespace {
// A label that takes drops, as the board's empty cells do.
class DropLabel : public QWidget {
  Q_OBJECT
public:
  using QWidget::QWidget;
signals:
  // Having signals of these names is all that makes this plain QWidget a drop target. They need
  // Q_OBJECT, and with the class in a .cpp file the moc output has to be included at the end.
  void dragDrop(QWidget *source, double x, double y);
  void dragOver(QWidget *source, double x, double y, int state);
};
} // namespace

TEST(DragDrop, AnyWidgetWithTheSignalsTakesDrops) {
  QWidget win;
  win.resize(300, 200);
  ImageControl piece(&win);
  piece.setDesignGeometry(QRectF(0, 0, 20, 20), 1);
  PictureBox board(&win);
  board.setDesignGeometry(QRectF(100, 0, 150, 150), 1);
  DropLabel cell(&board);
  cell.setGeometry(30, 30, 40, 40);
  // Drop positions are divided by this property, which a widget that is not one of the platform's
  // controls has to carry itself.
  cell.setProperty("deviceScale", 2.0);
  QWidget plain(&board);  // no signals: the drop goes to the board beneath
  plain.setGeometry(90, 90, 40, 40);
  win.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&win));

  QSignalSpy cellDrop(&cell, &DropLabel::dragDrop), cellOver(&cell, &DropLabel::dragOver), boardDrop(&board, &PictureBox::dragDrop);
  BeginDrag(&piece, QPoint(5, 5));
  QTest::mouseMove(&win, board.mapTo(&win, QPoint(50, 50)));
  QTest::mouseRelease(&win, Qt::LeftButton, {}, board.mapTo(&win, QPoint(50, 50)));
  ASSERT_EQ(cellDrop.size(), 1);
  EXPECT_DOUBLE_EQ(cellDrop[0][1].toDouble(), 10);  // 20 widget pixels at scale 2
  // The move and the release at the same point give a single dragOver.
  EXPECT_EQ(cellOver.size(), 1);
  EXPECT_EQ(boardDrop.size(), 0);

  BeginDrag(&piece, QPoint(5, 5));
  // No move comes first here: the place of the release alone picks the target. The point lies on
  // plain, yet x and y are counted from the board's corner.
  QTest::mouseRelease(&win, Qt::LeftButton, {}, board.mapTo(&win, QPoint(100, 110)));
  ASSERT_EQ(boardDrop.size(), 1);
  EXPECT_DOUBLE_EQ(boardDrop[0][1].toDouble(), 100);
  EXPECT_DOUBLE_EQ(boardDrop[0][2].toDouble(), 110);

  // Released outside the window: nothing there takes it, the source gets its own drop.
  QSignalSpy pieceDrop(&piece, &ImageControl::dragDrop);
  BeginDrag(&piece, QPoint(5, 5));
  // (350, 250) is beyond the 300 x 200 window.
  QTest::mouseRelease(&win, Qt::LeftButton, {}, QPoint(350, 250));
  EXPECT_EQ(pieceDrop.size(), 1);
  EXPECT_EQ(boardDrop.size(), 1);

  {
    // Even when the window itself takes drops.
    DropLabel form;
    form.resize(200, 100);
    ImageControl token(&form);
    token.setDesignGeometry(QRectF(0, 0, 20, 20), 1);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QSignalSpy formDrop(&form, &DropLabel::dragDrop), tokenDrop(&token, &ImageControl::dragDrop);
    BeginDrag(&token, QPoint(5, 5));
    // (250, 150) is outside the 200 x 100 form, while (150, 50) below is inside it and clear of
    // the token.
    QTest::mouseRelease(&form, Qt::LeftButton, {}, QPoint(250, 150));
    EXPECT_EQ(formDrop.size(), 0);
    EXPECT_EQ(tokenDrop.size(), 1);
    BeginDrag(&token, QPoint(5, 5));
    QTest::mouseRelease(&form, Qt::LeftButton, {}, QPoint(150, 50));
    EXPECT_EQ(formDrop.size(), 1);
  }

  // A source with a drag icon drags that picture.
  QImage icon(4, 4, QImage::Format_ARGB32);
  icon.fill(Qt::magenta);
  piece.setProperty("DragIcon", icon);
  BeginDrag(&piece, QPoint(0, 0));
  QWidget *shown = nullptr;
  // Direct children only, since cell and plain belong to the board and would be mistaken for the
  // drag picture.
  for (QWidget *w : win.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
    if (w != &piece && w != &board) shown = w;
  ASSERT_NE(shown, nullptr);
  shown->move(0, 100);
  // The icon is just 4 x 4, so magenta at (10, 10) shows that it was drawn enlarged.
  EXPECT_EQ(shown->grab().toImage().pixel(10, 10) & 0xFFFFFF, 0xFF00FFu);
  CancelDrag();

  // After drags the mouse works as before.
  QSignalSpy clicked(&board, &PictureBox::clicked);
  QTest::mouseClick(&board, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(clicked.size(), 1);
}

TEST(DragDrop, ASourceThatGoesAwayEndsItsDrag) {
  QWidget win;
  win.resize(300, 200);
  // On the heap, so that it can be deleted in the middle of its drag.
  auto *piece = new ImageControl(&win);
  piece->setDesignGeometry(QRectF(0, 0, 20, 20), 1);
  PictureBox board(&win);
  board.setDesignGeometry(QRectF(100, 0, 150, 150), 1);
  win.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&win));
  QSignalSpy drop(&board, &PictureBox::dragDrop);
  BeginDrag(piece, QPoint(5, 5));
  // The pointer is over the board when the source goes, so a target has already been found.
  QTest::mouseMove(&win, board.mapTo(&win, QPoint(50, 50)));
  delete piece;
  EXPECT_FALSE(IsDragging());
  EXPECT_EQ(DragSource(), nullptr);
  EXPECT_EQ(win.findChildren<QWidget *>().size(), 1);  // no outline left behind
  // The drag ended with its source, so this release must not reach the board as a drop.
  QTest::mouseRelease(&win, Qt::LeftButton, {}, board.mapTo(&win, QPoint(50, 50)));
  EXPECT_EQ(drop.size(), 0);
  QSignalSpy clicked(&board, &PictureBox::clicked);
  QTest::mouseClick(&board, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(clicked.size(), 1);
  // A drag begun twice keeps one outline and the later source.
  ImageControl a(&win), b(&win);
  BeginDrag(&a, QPoint(0, 0));
  BeginDrag(&b, QPoint(0, 0));
  EXPECT_EQ(DragSource(), &b);
  // The board, a, b and one outline; a second outline would make five.
  EXPECT_EQ(win.findChildren<QWidget *>().size(), 4);
  CancelDrag();
  EXPECT_EQ(win.findChildren<QWidget *>().size(), 3);
}

#include "ControlsTest.moc"
