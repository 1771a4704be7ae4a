#pragma once
// Pictures of every program: the one picture loader for picture files (found without regard to
// letter case; BMP, JPEG, GIF, PNG and SVG), the one renderer of vector drawings (files or
// compiled-in resources) with a bounded cache, and numbered picture sets for sprite frames,
// tiles and icons.
#include <QColor>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSize>
#include <QString>
#include <map>

class QPainter;
class QWidget;

namespace edu {

// ---- Vector drawings -------------------------------------------------------------------------
// source is a compiled-in resource (":/codebreak/101.svg") or a file (found without regard to
// letter case). The parsed drawings and the rendered images are kept in caches of bounded size
// (the least recently used go first), so a drawing shown again at the same size costs nothing.

struct SvgOptions {
  qreal devicePixelRatio = 1.0;   // given to the image; the drawing fills its pixels anyway
  QColor ground = Qt::transparent;  // what the image holds where the drawing does not cover it
  // How the drawing fits the image: stretched (IgnoreAspectRatio), whole and centred
  // (KeepAspectRatio), or covering it, centred, its overhang cut (KeepAspectRatioByExpanding).
  Qt::AspectRatioMode aspect = Qt::IgnoreAspectRatio;
};

// The drawing rendered into an image of size pixels; a null image for an empty size or a
// source that is missing or no drawing.
QImage RenderSvg(const QString &source, QSize size, const SvgOptions &options = {});

// Draws the drawing into target on a painter; false (nothing drawn) when there is none.
bool DrawSvg(QPainter &painter, const QString &source, const QRectF &target,
             Qt::AspectRatioMode aspect = Qt::IgnoreAspectRatio);

// The drawing's own size (its view box); empty when there is none.
QSizeF SvgSize(const QString &source);

// ---- Picture files ---------------------------------------------------------------------------

enum class PictureFault { None, Missing, Unreadable };

// Reads a picture file (or resource) found without regard to letter case. The kind is told by
// the content, not the name: BMP, JPEG, GIF (its first frame), PNG or SVG; an SVG is drawn at
// svgSize, or at its own size when svgSize is empty. A file that is missing, damaged, of another
// kind or far larger than any picture gives a null image and the fault.
QImage ReadPicture(const QString &path, PictureFault *fault = nullptr, QSize svgSize = QSize());

// The text of the message that tells a fault of the picture at path ("" for None).
QString PictureFaultMessage(PictureFault fault, const QString &path);

// ReadPicture for a picture the program needs: a missing or unreadable file is told to the
// player in a message box, and the program goes on with the null image.
QImage LoadPicture(const QString &path, QSize svgSize = QSize(), QWidget *parent = nullptr);

// ---- Numbered picture sets -------------------------------------------------------------------
// Pictures reached by the number the game uses (imgWall(1..15), the snake's tiles 0..15, the
// symbol icons 101..128); a number the set lacks gives a null image.
class PictureSet {
public:
  PictureSet() = default;

  // Pictures first..last from the files named prefix, the number and suffix; digits zero-fills
  // the number to that width (0: as it is). FromFiles(DocFolder() + "/Stone", 1, 15, ".jpg", 2)
  // reads Stone01.jpg to Stone15.jpg. Files found without regard to letter case. A missing or
  // unreadable file leaves its number empty, and one message box tells the first such file.
  static PictureSet FromFiles(const QString &prefix, int first, int last, const QString &suffix,
                              int digits = 0, QSize svgSize = QSize(), QWidget *parent = nullptr);

  // Pictures cut from one picture holding columns x rows frames of equal size, read row by row
  // from the top left, numbered from first: a strip of eight walking frames is
  // FromStrip(strip, 8), one of four frames stacked downwards FromStrip(strip, 1, 4).
  // Columns or rows that do not divide the picture leave the remainder at the right and bottom
  // unused.
  static PictureSet FromStrip(const QImage &strip, int columns, int rows = 1, int first = 0);

  void set(int number, const QImage &picture);   // adds or replaces one picture
  QImage at(int number) const;
  bool contains(int number) const;
  int count() const { return int(pictures_.size()); }
  QList<int> numbers() const;   // in ascending order

private:
  std::map<int, QImage> pictures_;
};

} // namespace edu
