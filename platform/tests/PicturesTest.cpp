/*
 * Checks reading, drawing and grouping of pictures against files that each test writes into its
 * own temporary folder. Small helpers make the test pictures from flat colours and encode them as
 * bitmap formats or SVG text, so a sampled pixel tells whether the right part landed in the right
 * place. Calls that may tell the user about a fault run while a recorder stands in for the message
 * box, and the tests then count the boxes and look into their text.
 */
#include "platform/Pictures.h"
#include "platform/Dialogs.h"
#include "platform/testing/TestSupport.h"
#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <gtest/gtest.h>

using namespace edu;

namespace {

// Replaces the file's whole content; the folder must exist already, as QFile makes none. A failed
// ASSERT_TRUE returns from this helper only, so the calling test goes on.
void Write(const QString &path, const QByteArray &bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
  f.write(bytes);
}

// A picture with a colour of its own in each quarter.
QImage Quarters(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  QPainter p(&img);
  p.fillRect(0, 0, w / 2, h / 2, QColor(255, 0, 0));
  // The right and lower parts take the remainder, so odd sizes are covered too: a width of 5
  // splits into 2 and 3. An RGB32 image starts with undefined pixels, so no gap may stay.
  p.fillRect(w / 2, 0, w - w / 2, h / 2, QColor(0, 0, 255));
  p.fillRect(0, h / 2, w / 2, h - h / 2, QColor(0, 160, 0));
  p.fillRect(w / 2, h / 2, w - w / 2, h - h / 2, QColor(255, 255, 0));
  return img;
}

QByteArray Encoded(const QImage &img, const char *format) {
  QByteArray bytes;
  QBuffer buf(&bytes);
  buf.open(QIODevice::WriteOnly);
  // A buffer has no file name to take the format from, so it is passed in. EXPECT is used because
  // ASSERT cannot stand in a function that returns a value.
  EXPECT_TRUE(img.save(&buf, format)) << format;
  return bytes;
}

// A GIF of 2 x 1 pixels, red and blue (no GIF writer comes with the toolkit): a two-colour
// table and the LZW codes clear, 0, 1, end.
QByteArray RedBlueGif() {
  return QByteArray::fromHex("474946383961" "02000100" "800000" "ff0000" "0000ff"
                             "2c" "00000000" "02000100" "00"
                             "02" "02" "440a" "00" "3b");
}

// Gives no width or height, so the drawing's own size comes from the viewBox alone.
QByteArray Svg(const char *viewBox, const char *body) {
  return QByteArray("<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"") + viewBox +
         "\">" + body + "</svg>";
}

// Compares channel by channel, since JPEG does not keep colours exactly. With the tolerance of 40,
// a green of 130 passes for 160, while 255 is 95 away and fails.
bool Near(QRgb a, QColor b, int tolerance = 40) {
  return std::abs(qRed(a) - b.red()) <= tolerance && std::abs(qGreen(a) - b.green()) <= tolerance &&
         std::abs(qBlue(a) - b.blue()) <= tolerance;
}

// Every message box the code under test shows, answered with OK.
class Boxes {
public:
  // The hook holds this object's address, so the destructor has to take it out again. It leaves no
  // hook at all rather than an earlier one, so two recorders must not overlap.
  Boxes() {
    SetMsgBoxHook([this](const QString &text, MsgButtons, MsgIcon icon, const QString &) {
      texts << text;
      icons << icon;
      return MsgResult::Ok;
    });
  }
  ~Boxes() { SetMsgBoxHook({}); }
  QStringList texts;
  QList<MsgIcon> icons;
};

} // namespace

TEST(Pictures, EveryKindIsReadByItsContentAndFoundInAnyLetterCase) {
  const QString dir = test::NewTempFolder("kinds");
  const QImage q = Quarters(40, 20);
  struct Case { const char *onDisk, *asked; QByteArray bytes; };
  const Case cases[] = {
      {"Tile.BMP", "tile.bmp", Encoded(q, "BMP")},
      {"stone01.JPG", "Stone01.jpg", Encoded(q, "JPG")},
      {"PIECE.png", "piece.PNG", Encoded(q, "PNG")},
      {"named.jpg", "NAMED.JPG", Encoded(q, "PNG")},     // the name is not what counts
      {"Art.Svg", "art.svg", Svg("0 0 40 20",
           "<rect width='20' height='10' fill='#f00'/><rect x='20' width='20' height='10' fill='#00f'/>"
           "<rect y='10' width='20' height='10' fill='#00a000'/><rect x='20' y='10' width='20' height='10' fill='#ff0'/>")},
  };
  for (const Case &c : cases) {
    Write(dir + "/" + c.onDisk, c.bytes);
    // Starts as a fault, so the check for None passes only if ReadPicture really sets it.
    PictureFault fault = PictureFault::Unreadable;
    const QImage img = ReadPicture(dir + "/" + c.asked, &fault);
    ASSERT_EQ(fault, PictureFault::None) << c.onDisk;
    ASSERT_EQ(img.size(), QSize(40, 20)) << c.onDisk;
    // The quarters are 20 x 10 pixels, and each sample lies about 5 pixels from the inner borders,
    // away from JPEG's blurred edges.
    EXPECT_TRUE(Near(img.pixel(5, 5), QColor(255, 0, 0))) << c.onDisk;
    EXPECT_TRUE(Near(img.pixel(35, 5), QColor(0, 0, 255))) << c.onDisk;
    EXPECT_TRUE(Near(img.pixel(5, 15), QColor(0, 160, 0))) << c.onDisk;
    EXPECT_TRUE(Near(img.pixel(35, 15), QColor(255, 255, 0))) << c.onDisk;
  }
  // A GIF gives its pixels; a drawing can be asked for at another size.
  Write(dir + "/Walk.gif", RedBlueGif());
  const QImage gif = ReadPicture(dir + "/WALK.GIF");
  ASSERT_EQ(gif.size(), QSize(2, 1));
  EXPECT_EQ(QColor(gif.pixel(0, 0)), QColor(255, 0, 0));
  EXPECT_EQ(QColor(gif.pixel(1, 0)), QColor(0, 0, 255));
  // Ten times the drawing's own 40 x 20, so the pixel at (390, 190) falls on (39, 19) of the
  // drawing, in the yellow quarter.
  const QImage big = ReadPicture(dir + "/art.svg", nullptr, QSize(400, 200));
  ASSERT_EQ(big.size(), QSize(400, 200));
  EXPECT_TRUE(Near(big.pixel(390, 190), QColor(255, 255, 0)));
}

TEST(Pictures, MissingOrDamagedPictureIsToldInChineseAndTheProgramGoesOn) {
  const QString dir = test::NewTempFolder("faults");
  const QByteArray png = Encoded(Quarters(40, 20), "PNG");
  // The half that is kept still begins with the PNG signature, so the file is recognised as a PNG
  // but ends too early.
  Write(dir + "/cut.png", png.left(png.size() / 2));
  Write(dir + "/empty.bmp", "");
  Write(dir + "/text.jpg", "this is no picture at all");
  Write(dir + "/broken.svg", "<svg xmlns='http://www.w3.org/2000/svg'><rect");
  // A folder bearing a picture's name counts as missing, not as unreadable.
  QDir().mkpath(dir + "/folder.png");
  struct Case { const char *name; PictureFault fault; const char *says; };
  const Case cases[] = {
      {"nothing.png", PictureFault::Missing, "找不到圖片檔"},
      {"folder.png", PictureFault::Missing, "找不到圖片檔"},
      {"cut.png", PictureFault::Unreadable, "無法讀取"},
      {"empty.bmp", PictureFault::Unreadable, "無法讀取"},
      {"text.jpg", PictureFault::Unreadable, "無法讀取"},
      {"broken.svg", PictureFault::Unreadable, "無法讀取"},
  };
  for (const Case &c : cases) {
    PictureFault fault = PictureFault::None;
    EXPECT_TRUE(ReadPicture(dir + "/" + c.name, &fault).isNull()) << c.name;
    EXPECT_EQ(fault, c.fault) << c.name;
    // Made anew for each file and only after ReadPicture, so the single box expected belongs to
    // this LoadPicture call.
    Boxes boxes;
    EXPECT_TRUE(LoadPicture(dir + "/" + c.name).isNull()) << c.name;
    ASSERT_EQ(boxes.texts.size(), 1) << c.name;
    EXPECT_TRUE(boxes.texts[0].contains(QString::fromUtf8(c.says))) << boxes.texts[0].toStdString();
    EXPECT_TRUE(boxes.texts[0].contains(dir + "/" + c.name)) << boxes.texts[0].toStdString();
    EXPECT_EQ(boxes.icons[0], MsgIcon::Exclamation);
  }
  // A picture that is there says nothing.
  Write(dir + "/good.png", png);
  Boxes boxes;
  EXPECT_FALSE(LoadPicture(dir + "/GOOD.PNG").isNull());
  EXPECT_TRUE(boxes.texts.isEmpty());
}

TEST(Pictures, DrawingsFitTheirPlaceAsAskedAndAChangedFileIsDrawnAnew) {
  const QString dir = test::NewTempFolder("fit");
  const QString wide = dir + "/wide.svg";
  Write(wide, Svg("0 0 200 100", "<rect width='200' height='100' fill='#f00'/>"));
  EXPECT_EQ(SvgSize(wide), QSizeF(200, 100));
  struct Case { Qt::AspectRatioMode aspect; bool topIsRed; };
  // The drawing is twice as wide as the square. Ignoring the aspect stretches it over everything;
  // keeping it gives 100 x 50 in the middle, rows 25 to 74, so row 2 shows the blue ground;
  // expanding gives 200 x 100 with the sides cut off, so row 2 is red again.
  for (const Case &c : {Case{Qt::IgnoreAspectRatio, true}, Case{Qt::KeepAspectRatio, false},
                        Case{Qt::KeepAspectRatioByExpanding, true}}) {
    SvgOptions o;
    o.aspect = c.aspect;
    o.ground = QColor(0, 0, 255);
    const QImage img = RenderSvg(wide, QSize(100, 100), o);
    ASSERT_EQ(img.size(), QSize(100, 100));
    EXPECT_EQ(QColor(img.pixel(50, 50)), QColor(255, 0, 0)) << int(c.aspect);
    EXPECT_EQ(QColor(img.pixel(50, 2)), c.topIsRed ? QColor(255, 0, 0) : QColor(0, 0, 255)) << int(c.aspect);
  }
  SvgOptions hi;
  hi.devicePixelRatio = 2;
  EXPECT_EQ(RenderSvg(wide, QSize(200, 100), hi).devicePixelRatio(), 2.0);

  // The same file drawn again after it changed shows the new drawing, not the cached one.
  EXPECT_EQ(QColor(RenderSvg(wide, QSize(20, 10)).pixel(10, 5)), QColor(255, 0, 0));
  // The new text is exactly as long as the old one, so the file's size cannot reveal the change.
  Write(wide, Svg("0 0 200 100", "<rect width='200' height='100' fill='#0f0'/>"));
  QFile f(wide);
  // ReadWrite keeps the content, where WriteOnly would empty the file; setFileTime needs the file
  // open.
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  // Moved five seconds ahead, because two writes in quick succession could otherwise carry the
  // same modification time.
  ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
  f.close();
  EXPECT_EQ(QColor(RenderSvg(wide, QSize(20, 10)).pixel(10, 5)), QColor(0, 255, 0));
  // Many sizes of many drawings: the caches keep to their bounds and every picture stays right.
  for (int i = 1; i <= 300; ++i) {
    const QImage img = RenderSvg(wide, QSize(i, 40));
    ASSERT_EQ(img.width(), i);
    // The middle is sampled at every width; at width 1 that is column 0.
    ASSERT_EQ(QColor(img.pixel(i / 2, 20)), QColor(0, 255, 0)) << i;
  }
  EXPECT_TRUE(RenderSvg(dir + "/none.svg", QSize(10, 10)).isNull());
  QImage canvas(5, 5, QImage::Format_RGB32);
  QPainter p(&canvas);
  EXPECT_FALSE(DrawSvg(p, dir + "/none.svg", QRectF(0, 0, 5, 5)));
}

TEST(Pictures, NumberedSetsFromFilesAndFromStrips) {
  const QString dir = test::NewTempFolder("sets");
  const QImage q = Quarters(8, 8);
  Write(dir + "/stone01.jpg", Encoded(q, "JPG"));
  Write(dir + "/STONE03.JPG", Encoded(q, "JPG"));
  Write(dir + "/Stone04.jpg", "damaged");
  {
    Boxes boxes;
    // Asks for 1 to 4 inclusive with numbers padded to two digits, so 1 becomes Stone01.jpg.
    // Number 2 has no file and number 4 is damaged, which leaves 1 and 3.
    const PictureSet walls = PictureSet::FromFiles(dir + "/Stone", 1, 4, ".jpg", 2);
    EXPECT_EQ(walls.numbers(), QList<int>({1, 3}));
    EXPECT_EQ(walls.at(3).size(), QSize(8, 8));
    EXPECT_TRUE(walls.at(2).isNull());
    // A number outside the range asked for gives a null picture, just as a failed one does.
    EXPECT_TRUE(walls.at(0).isNull());
    // One box for the whole set, naming the first picture that is missing.
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts[0].contains(dir + "/Stone02.jpg")) << boxes.texts[0].toStdString();
    // The box names Stone02 and counts the damaged Stone04 as the one further picture.
    EXPECT_TRUE(boxes.texts[0].contains("另有 1 個")) << boxes.texts[0].toStdString();
  }
  {
    Write(dir + "/t7.png", Encoded(q, "PNG"));
    Write(dir + "/t12.png", Encoded(q, "PNG"));
    Boxes boxes;
    // Without a digit count the numbers are not padded: t7.png and t12.png. The four absent ones
    // between them still make one box.
    PictureSet tiles = PictureSet::FromFiles(dir + "/t", 7, 12, ".png");
    EXPECT_EQ(boxes.texts.size(), 1);
    tiles.set(0, q);                  // a picture of the program's own joins the set
    EXPECT_EQ(tiles.numbers(), QList<int>({0, 7, 12}));
  }

  // Six frames in three columns and two rows, with two pixels left over at the right.
  QImage sheet(3 * 10 + 2, 2 * 6, QImage::Format_RGB32);
  sheet.fill(Qt::black);
  const QColor colours[6] = {Qt::red, Qt::green, Qt::blue, Qt::cyan, Qt::magenta, Qt::yellow};
  {
    QPainter p(&sheet);
    for (int i = 0; i < 6; ++i) p.fillRect((i % 3) * 10, (i / 3) * 6, 10, 6, colours[i]);
  }
  // Frames are numbered row by row from 1. Their width is 32 / 3 = 10 in whole pixels, so the two
  // black columns at the right belong to no frame.
  const PictureSet frames = PictureSet::FromStrip(sheet, 3, 2, 1);
  ASSERT_EQ(frames.numbers(), QList<int>({1, 2, 3, 4, 5, 6}));
  for (int n = 1; n <= 6; ++n) {
    EXPECT_EQ(frames.at(n).size(), QSize(10, 6));
    // The last pixel of each frame is the one that would show a neighbour's colour or black if the
    // frame were cut too wide or shifted.
    EXPECT_EQ(QColor(frames.at(n).pixel(9, 5)), colours[n - 1]) << n;
  }
  // With rows and first number left out, the strip is one row counted from 0, so 2 is the third
  // frame, the blue one.
  const PictureSet row = PictureSet::FromStrip(sheet.copy(0, 0, 30, 6), 3);
  EXPECT_EQ(QColor(row.at(2).pixel(0, 0)), QColor(Qt::blue));
  EXPECT_EQ(PictureSet::FromStrip(QImage(), 3).count(), 0);
  EXPECT_EQ(PictureSet::FromStrip(sheet, 100).count(), 0);   // frames narrower than a pixel
}
