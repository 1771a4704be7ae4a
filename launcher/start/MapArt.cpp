/*
 * Renders the start screen's pictures from compiled-in SVG drawings: the walking figure, the exit,
 * the cursor, the icon and above all the map. Art turns a name into a resource path and registers
 * the resources on first use, so the drawings are all reached through it. RenderMap paints from
 * back to front: meadow, lake, roads, decorations, boat and ducks, then the places. The roads and
 * the lake are also kept as shapes, because the decorations are tested against them before they
 * are placed. Scatter gives the same numbers in each run, so equal arguments give an equal map.
 */
#include "launcher/start/MapArt.h"
#include "launcher/start/Walk.h"
#include "platform/Pictures.h"
#include "resources/start/StartResources.h"
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <vector>

namespace start {

namespace {

// The compiled-in drawing of that name.
QString Art(const QString &name) {
  // A static local is initialised once, on the first call, so the resources are registered before
  // the first path is handed out.
  static const bool registered = [] {
    InitStartResources();
    return true;
  }();
  Q_UNUSED(registered);
  return QStringLiteral(":/start/%1.svg").arg(name);
}

// Draws a picture into rect, keeping its proportions.
void DrawArt(QPainter &p, const QString &name, const QRectF &rect) {
  edu::DrawSvg(p, Art(name), rect, Qt::KeepAspectRatio);
}

// The picture's width for a height, from its own proportions.
double ArtWidth(const QString &name, double height) {
  // A drawing of 100 x 50 asked for at height 20 gives width 40. A drawing without a height, such
  // as one that could not be read, counts as square, which avoids a division by zero.
  const QSizeF vb = edu::SvgSize(Art(name));
  return vb.height() > 0 ? height * vb.width() / vb.height() : height;
}

// A smooth curve through the points (Catmull-Rom turned into cubic pieces).
QPainterPath SmoothPath(const std::vector<QPointF> &pts, bool closed) {
  QPainterPath path;
  const size_t n = pts.size();
  if (n < 2) return path;
  // Neighbours beyond the ends are needed for the first and last pieces. A closed curve wraps
  // round, so with 8 points index -1 becomes 7; an open one repeats its end point. The extra + n
  // is there because % keeps the minus sign in C++.
  auto at = [&](long i) -> QPointF {
    if (closed) return pts[static_cast<size_t>((i % long(n) + long(n)) % long(n))];
    return pts[static_cast<size_t>(std::clamp(i, 0L, long(n) - 1))];
  };
  path.moveTo(pts[0]);
  const long segments = closed ? long(n) : long(n) - 1;
  for (long i = 0; i < segments; ++i) {
    const QPointF p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    // The control points lie a sixth of the way along the line between each point's two
    // neighbours, so adjoining pieces share a tangent. For points at 0, 6, 12 and 18 the middle
    // piece gets controls at 8 and 10, an even run from 6 to 12.
    path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
  }
  if (closed) path.closeSubpath();
  return path;
}

// A small fixed sequence of numbers in 0..1, so the scattered decorations stand in the same
// places at every start.
class Scatter {
public:
  double next() {
    // The product is meant to overflow; unsigned arithmetic wraps, which keeps the sequence well
    // defined.
    state_ = state_ * 1103515245u + 12345u;
    // Takes 16 bits from the middle of the state, so the result reaches at most 65535 / 65536 and
    // never 1.
    return ((state_ >> 8) & 0xFFFFu) / 65536.0;
  }

private:
  unsigned state_ = 20240611u;
};

struct Decoration {
  QString name;
  QPointF foot;   // bottom centre, pixels
  double height;  // pixels
};

} // namespace

// size is in logical pixels: 100 x 50 at a ratio of 2 gives an image of 200 x 100 real pixels that
// still draws as 100 x 50.
QImage RenderArt(const QString &name, QSize size, qreal dpr) {
  edu::SvgOptions options;
  options.devicePixelRatio = dpr;
  QImage img = edu::RenderSvg(Art(name), size * dpr, options);
  if (img.isNull() && !size.isEmpty()) {   // no such drawing: a clear picture of the size
    img = QImage(size * dpr, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    img.fill(Qt::transparent);
  }
  return img;
}

QImage RenderFigure(int frame, QSize size, qreal dpr) {
  // Any frame other than 0 shows the second figure.
  return RenderArt(frame == 0 ? QStringLiteral("figure0") : QStringLiteral("figure1"), size, dpr);
}

QImage RenderExit(QSize size, qreal dpr) { return RenderArt(QStringLiteral("exit"), size, dpr); }

QCursor SpotCursor(double scale) {
  // Scale 1.5 gives a side of 48; below 1 it stays at 32, and from 3 upward at 96.
  const int side = std::clamp(int(std::lround(32 * scale)), 32, 96);
  // The tip lies 21/64 across and 3/64 down the square, so a side of 32 puts the hot spot at (10,
  // 1) after the fractions are dropped.
  const QImage img = RenderArt(QStringLiteral("pointer"), QSize(side, side));
  // The finger tip is the pointer's hot spot.
  return QCursor(QPixmap::fromImage(img), int(side * 21 / 64.0), int(side * 3 / 64.0));
}

QIcon AppIcon() {
  QIcon icon;
  for (int side : {32, 64, 128, 256})
    icon.addPixmap(QPixmap::fromImage(RenderArt(QStringLiteral("edusuite-start"), QSize(side, side))));
  return icon;
}

// spots must be in the same logical pixels as size, with spots[i] belonging to place i: the roads,
// the free land and the places themselves are all worked out from them.
QImage RenderMap(QSize size, double scale, const std::array<QRectF, 12> &spots, qreal dpr) {
  QImage img(size * dpr, QImage::Format_ARGB32_Premultiplied);
  // Set before the painter opens, so that everything below can be given in logical pixels at any
  // ratio.
  img.setDevicePixelRatio(dpr);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const double W = size.width(), H = size.height();
  // Percentages may lie outside 0..100; the roads use this to run off the edge of the picture.
  auto at = [&](double xPercent, double yPercent) { return QPointF(W * xPercent / 100.0, H * yPercent / 100.0); };
  const double u = scale;  // one design pixel

  // The ground: a sunny meadow, a little lighter toward the top.
  QLinearGradient ground(0, 0, 0, H);
  ground.setColorAt(0, QColor(0xb4, 0xe8, 0x74));
  ground.setColorAt(1, QColor(0x86, 0xd0, 0x58));
  p.fillRect(QRectF(0, 0, W, H), ground);
  // Soft hills of lighter and darker grass.
  struct Blob { double x, y, rx, ry; QColor c; };
  const Blob blobs[] = {
      {30, 55, 16, 14, QColor(0xc4, 0xf0, 0x86, 150)}, {88, 45, 14, 20, QColor(0x6f, 0xbf, 0x4a, 90)},
      {8, 20, 12, 16, QColor(0xc4, 0xf0, 0x86, 140)},  {33, 92, 14, 10, QColor(0xc4, 0xf0, 0x86, 140)},
      {60, 30, 10, 10, QColor(0xc4, 0xf0, 0x86, 110)}, {82, 95, 18, 9, QColor(0x6f, 0xbf, 0x4a, 80)},
  };
  p.setPen(Qt::NoPen);
  for (const Blob &b : blobs) {
    // The gradient is round, so it takes the larger half-axis: on a map of 1000 x 600 the first
    // blob is 160 by 84 and its gradient radius is 160.
    QRadialGradient g(at(b.x, b.y), std::max(W * b.rx, H * b.ry) / 100.0);
    g.setColorAt(0, b.c);
    QColor edge = b.c;
    edge.setAlpha(0);
    g.setColorAt(1, edge);
    p.setBrush(g);
    p.drawEllipse(at(b.x, b.y), W * b.rx / 100.0, H * b.ry / 100.0);
  }

  // The lake at the top, with its sandy shore.
  std::vector<QPointF> lakePts;
  const double lakeX = 45, lakeY = 14, lakeRx = 11.5, lakeRy = 10.5;
  const double wobble[] = {1.0, 0.92, 1.06, 0.9, 1.04, 0.95, 1.08, 0.93};
  for (int i = 0; i < 8; ++i) {
    const double a = i * M_PI / 4.0;
    // Eight points 45 degrees apart, each pushed in or out a little. The height uses the factor
    // three places on, so width and height do not swell together: point 2 lies at x 45 and y 14 +
    // 10.5 * 0.95 = 23.975 percent.
    lakePts.push_back(at(lakeX + lakeRx * wobble[i] * std::cos(a), lakeY + lakeRy * wobble[(i + 3) % 8] * std::sin(a)));
  }
  const QPainterPath lake = SmoothPath(lakePts, true);
  p.setBrush(Qt::NoBrush);
  // Half of this stroke falls outside the outline, 7 units. The water and its own 3-unit line are
  // painted over the rest, which leaves a beach of 5.5 units.
  p.setPen(QPen(QColor(0xf6, 0xe3, 0xa6), 14 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(lake);
  QRadialGradient water(at(lakeX - 3, lakeY - 3), W * lakeRx / 100.0);
  water.setColorAt(0, QColor(0x9c, 0xe2, 0xff));
  water.setColorAt(1, QColor(0x3c, 0xa6, 0xe8));
  p.setBrush(water);
  p.setPen(QPen(QColor(0x2a, 0x86, 0xc8), 3 * u));
  p.drawPath(lake);
  p.setPen(QPen(QColor(255, 255, 255, 170), 2.5 * u, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  for (const QPointF &w : {at(40, 9), at(50, 19), at(38, 18), at(52, 8)}) {
    QPainterPath wave;
    wave.moveTo(w + QPointF(-10 * u, 0));
    wave.quadTo(w + QPointF(-5 * u, -4 * u), w);
    wave.quadTo(w + QPointF(5 * u, -4 * u), w + QPointF(10 * u, 0));
    p.drawPath(wave);
  }

  // The road that links the places, from the numbers in the bottom left to the cards in the
  // bottom right, with a branch up to the code board.
  auto foot = [&](int i) {
    const QRectF &r = spots[static_cast<size_t>(i)];
    // A spot 100 high with its bottom at 300 gives a foot at 292, so the road passes just inside
    // the lower edge.
    return QPointF(r.center().x(), r.bottom() - r.height() * 0.08);
  };
  const std::vector<QPointF> mainRoad = {at(-2, 94), foot(8), foot(9), foot(7), foot(1), at(40, 34),
                                         foot(10), foot(3), foot(4), foot(0), foot(2), foot(5), foot(11), at(102, 90)};
  const std::vector<QPointF> branch = {foot(10), at(76, 33), at(82, 22), foot(6)};
  const std::vector<QPointF> west = {foot(1), at(10, 24), at(-2, 18)};
  const QPainterPath roads[] = {SmoothPath(mainRoad, false), SmoothPath(branch, false), SmoothPath(west, false)};
  p.setBrush(Qt::NoBrush);
  // The dark edges of all roads go down before any light surface. Drawn road by road, the edge of
  // a later road would cut across an earlier one at each junction.
  for (const QPainterPath &r : roads) {
    p.setPen(QPen(QColor(0xcf, 0xa8, 0x5c), 22 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(r);
  }
  for (const QPainterPath &r : roads) {
    p.setPen(QPen(QColor(0xf8, 0xe2, 0xa4), 16 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(r);
  }
  QPen steps(QColor(0xff, 0xf6, 0xd6), 4 * u, Qt::CustomDashLine, Qt::RoundCap);
  // Dash lengths count in pen widths. A dash of almost nothing with round caps becomes a dot 4
  // units wide, and the next one follows after 3.01 * 4, about 12 units.
  steps.setDashPattern({0.01, 3.0});
  for (const QPainterPath &r : roads) {
    p.setPen(steps);
    p.drawPath(r);
  }

  // What the decorations must not cover: the places, the lake, the road and the exit corner.
  std::vector<QRectF> keepClear;
  for (const QRectF &r : spots) keepClear.push_back(r.adjusted(-12 * u, -16 * u, 12 * u, 8 * u));
  keepClear.push_back(QRectF(W - 48 * u, H - 46 * u, 48 * u, 46 * u));
  // The roads are tested as rows of points, about 250 each, spread evenly along their length; the
  // clearance in fits is added around the tested box.
  std::vector<QPointF> roadPoints;
  for (const QPainterPath &r : roads)
    for (double t = 0; t <= 1.0; t += 0.004) roadPoints.push_back(r.pointAtPercent(t));
  const QPainterPath lakeClear = [&] {
    // The stroke covers just a band along the shore, 15 units to each side, so the lake itself is
    // joined to it to keep its middle clear too.
    QPainterPathStroker s;
    s.setWidth(30 * u);
    return s.createStroke(lake).united(lake);
  }();
  auto fits = [&](const QRectF &box) {
    for (const QRectF &r : keepClear)
      if (r.intersects(box)) return false;
    if (lakeClear.intersects(box)) return false;
    // Only the lowest 35 percent must keep off the road: a tree's crown may hang over it, its
    // trunk may not stand on it.
    const QRectF base(box.left(), box.bottom() - box.height() * 0.35, box.width(), box.height() * 0.35);
    const double clear = 12 * u;
    for (const QPointF &q : roadPoints)
      if (base.adjusted(-clear, -clear, clear, clear).contains(q)) return false;
    // A decoration may stick out to the left or right by 30 percent of its width and reach 4 units
    // below the picture.
    return box.left() > -box.width() * 0.3 && box.right() < W + box.width() * 0.3 && box.bottom() < H + 4 * u;
  };

  std::vector<Decoration> decos;
  std::vector<QRectF> taken;
  // Adds the decoration and its box if the place is free, and otherwise leaves both lists as they
  // were. Nothing is painted yet, and earlier calls win the ground.
  auto tryPlace = [&](const QString &name, QPointF foot, double height, bool overlapOk) {
    const double w = ArtWidth(name, height);
    const QRectF box(foot.x() - w / 2, foot.y() - height, w, height);
    if (!fits(box)) return false;
    // Earlier boxes are trimmed by the new one's measure before the test, so slight overlaps pass:
    // for a new box of 20 x 30 they lose 3 on each side and 9 at the top.
    if (!overlapOk)
      for (const QRectF &t : taken)
        if (t.adjusted(w * 0.15, height * 0.3, -w * 0.15, 0).intersects(box)) return false;
    decos.push_back({name, foot, height});
    taken.push_back(box);
    return true;
  };

  // Landmarks first, then trees and bushes scattered over the free land, then flowers.
  tryPlace(QStringLiteral("deco_mountain"), at(7, 14), 50 * u, false);
  tryPlace(QStringLiteral("deco_mountain"), at(64, 12), 42 * u, false);
  tryPlace(QStringLiteral("deco_windmill"), at(33, 60), 56 * u, false);
  tryPlace(QStringLiteral("deco_house"), at(91, 40), 36 * u, false);
  tryPlace(QStringLiteral("deco_house"), at(40, 98), 32 * u, false);
  // Both passes below draw from this one sequence. One more or one fewer call to next shifts all
  // the decorations that follow, while a refused place changes nothing in the sequence.
  Scatter rnd;
  for (double y = 8; y < 102; y += 7.5) {
    for (double x = 2; x < 100; x += 5.5) {
      // Moves each grid point by up to 2 percent sideways and 2.5 percent up or down, so the rows
      // do not show.
      const double fx = x + (rnd.next() - 0.5) * 4.0, fy = y + (rnd.next() - 0.5) * 5.0;
      const double pick = rnd.next();
      QString name;
      double h = 0;
      // This part on the right becomes a wood: no grid point is passed over and pines prevail.
      // Elsewhere the picks give 30 percent trees, 12 percent pines, 20 percent bushes and 38
      // percent nothing.
      if (fx > 78 && fy > 16 && fy < 72) {
        name = pick < 0.6 ? QStringLiteral("deco_pine") : QStringLiteral("deco_tree");
        h = (32 + rnd.next() * 10) * u;
      } else if (pick < 0.3) {
        name = QStringLiteral("deco_tree");
        h = (28 + rnd.next() * 8) * u;
      } else if (pick < 0.42) {
        name = QStringLiteral("deco_pine");
        h = (30 + rnd.next() * 8) * u;
      } else if (pick < 0.62) {
        name = QStringLiteral("deco_bush");
        h = (12 + rnd.next() * 4) * u;
      } else {
        continue;
      }
      tryPlace(name, at(fx, fy), h, false);
    }
  }
  for (double y = 5; y < 100; y += 5.0) {
    for (double x = 1; x < 100; x += 3.6) {
      const double fx = x + (rnd.next() - 0.5) * 3.0, fy = y + (rnd.next() - 0.5) * 3.0;
      // Of the grid points 22 percent try flowers, 28 percent tufts and 6 percent rocks. They come
      // after the trees and so get only the ground left over.
      const double pick = rnd.next();
      if (pick < 0.22) tryPlace(QStringLiteral("deco_flowers"), at(fx, fy), (11 + rnd.next() * 4) * u, false);
      else if (pick < 0.5) tryPlace(QStringLiteral("deco_tuft"), at(fx, fy), (7 + rnd.next() * 3) * u, false);
      else if (pick < 0.56) tryPlace(QStringLiteral("deco_rocks"), at(fx, fy), (9 + rnd.next() * 3) * u, false);
    }
  }
  // A foot lower in the picture counts as nearer, so it is painted later and covers what stands
  // behind it.
  std::sort(decos.begin(), decos.end(), [](const Decoration &a, const Decoration &b) { return a.foot.y() < b.foot.y(); });
  for (const Decoration &d : decos) {
    const double w = ArtWidth(d.name, d.height);
    DrawArt(p, d.name, QRectF(d.foot.x() - w / 2, d.foot.y() - d.height, w, d.height));
  }

  // On the lake: a sailing boat and a family of ducks.
  DrawArt(p, QStringLiteral("deco_boat"), QRectF(at(47, 6) , QSizeF(34 * u, 34 * u)));
  // Here the point is the top left corner, not the foot. The other two ducks are offset from the
  // same point in design units, so the family keeps together at any scale.
  DrawArt(p, QStringLiteral("deco_duck"), QRectF(at(38, 14), QSizeF(18 * u, 13 * u)));
  DrawArt(p, QStringLiteral("deco_duck"), QRectF(at(38, 14) + QPointF(16 * u, 6 * u), QSizeF(12 * u, 9 * u)));
  DrawArt(p, QStringLiteral("deco_duck"), QRectF(at(38, 14) + QPointF(28 * u, 10 * u), QSizeF(12 * u, 9 * u)));

  // The twelve places, each a little larger than its hot spot and standing on the road.
  static const char *const places[SpotCount] = {
      "place00_slider", "place01_tankfire", "place02_labyrinth", "place03_pebbles",
      "place04_pegjump", "place05_jigsaw", "place06_codebreak", "place07_snake",
      "place08_higherlower", "place09_phonics", "place10_skyfire", "place11_pairs"};
  // The clearings have a loop of their own, before the places, so that no glow is painted over a
  // neighbouring place.
  for (int i = 0; i < SpotCount; ++i) {
    const QRectF &r = spots[static_cast<size_t>(i)];
    // A sunny clearing under each place, so the places stand out from the meadow.
    const QPointF c(r.center().x(), r.bottom() - r.height() * 0.12);
    // A spot of 100 x 80 at scale 1 gets a clearing of 70 + 12 = 82 by min(24, 30) = 24, as
    // half-axes.
    const double rx = r.width() * 0.7 + 12 * u, ry = std::min(r.height() * 0.3, 30 * u);
    // A gradient of radius 1 is stretched together with the unit circle, which makes it follow the
    // ellipse exactly; restore then undoes the stretching for the next place.
    QRadialGradient glow(0, 0, 1);
    glow.setColorAt(0, QColor(0xff, 0xfd, 0xe6, 255));
    glow.setColorAt(0.7, QColor(0xff, 0xf4, 0xbc, 230));
    glow.setColorAt(1, QColor(0xff, 0xf4, 0xbc, 0));
    p.save();
    p.translate(c);
    p.scale(rx, ry);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(0, 0), 1.0, 1.0);
    p.restore();
  }
  for (int i = 0; i < SpotCount; ++i) {
    const QRectF &r = spots[static_cast<size_t>(i)];
    // Adds 16 percent on each side, so a spot 100 wide gets a picture area 132 wide with the same
    // centre.
    const double grow = 0.16;
    DrawArt(p, QString::fromLatin1(places[i]),
            r.adjusted(-r.width() * grow, -r.height() * grow, r.width() * grow, r.height() * grow));
  }
  p.end();
  return img;
}

} // namespace start
