// Draws the maze game's wall pictures Stone01.jpg .. Stone15.jpg: a grey stone wall joined to
// the walls beside it as the picture's number says (1 left, 2 right, 4 below, 8 above).
// Usage: make_stones <folder>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

constexpr int Side = 80;   // drawn large; the game scales it to its cells
const QColor Ground(0xe9, 0xd8, 0xa6);
const QColor Stone(0x8c, 0x8c, 0x94);
const QColor Edge(0x55, 0x55, 0x5c);
const QColor Light(0xc4, 0xc4, 0xcc);
const QColor Mortar(0x6e, 0x6e, 0x76);

QImage DrawWall(int mask) {
  QImage img(Side, Side, QImage::Format_RGB32);
  img.fill(Ground);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const double in = 10;   // the wall's inset where no wall joins
  const QRectF core(in, in, Side - 2 * in, Side - 2 * in);
  QPainterPath wall;
  wall.setFillRule(Qt::WindingFill);
  wall.addRoundedRect(core, 12, 12);
  if (mask & 1) wall.addRect(QRectF(0, in, Side / 2.0, Side - 2 * in));
  if (mask & 2) wall.addRect(QRectF(Side / 2.0, in, Side / 2.0, Side - 2 * in));
  if (mask & 4) wall.addRect(QRectF(in, Side / 2.0, Side - 2 * in, Side / 2.0));
  if (mask & 8) wall.addRect(QRectF(in, 0, Side - 2 * in, Side / 2.0));
  wall = wall.simplified();
  p.fillPath(wall, Stone);
  // Courses of bricks across the stone, in the mortar's colour.
  p.save();
  p.setClipPath(wall);
  p.setPen(QPen(Mortar, 2));
  for (int y = 20; y < Side; y += 20) p.drawLine(0, y, Side, y);
  for (int row = 0; row < 4; ++row)
    for (int x = (row % 2) * 20; x < Side; x += 40) p.drawLine(x, row * 20, x, row * 20 + 20);
  p.setPen(QPen(Light, 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(in + 6, in + 6), QPointF(Side / 2.0, in + 6));
  p.restore();
  p.setPen(QPen(Edge, 3));
  p.setBrush(Qt::NoBrush);
  p.drawPath(wall);
  // The outline ends where the wall goes on into the next cell.
  p.setPen(QPen(Stone, 5));
  if (mask & 1) p.drawLine(QPointF(0, in + 3), QPointF(0, Side - in - 3));
  if (mask & 2) p.drawLine(QPointF(Side, in + 3), QPointF(Side, Side - in - 3));
  if (mask & 4) p.drawLine(QPointF(in + 3, Side), QPointF(Side - in - 3, Side));
  if (mask & 8) p.drawLine(QPointF(in + 3, 0), QPointF(Side - in - 3, 0));
  return img;
}

} // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: make_stones <folder>\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(folder);
  for (int m = 1; m <= 15; ++m) {
    const QString name = QStringLiteral("%1/Stone%2.jpg").arg(folder).arg(m, 2, 10, QLatin1Char('0'));
    if (!DrawWall(m).save(name, "JPG", 92)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
      return 1;
    }
  }
  return 0;
}
