#pragma once
// A drawing surface as the old picture boxes, windows and printer pages were: a persistent
// image with a logical coordinate system (pixels, twips, or a user scale), a current
// position, a current font and colours, text measurement and text output, lines, boxes and
// pictures painted with a raster operation. Drawing stays in the image until cleared.
#include "platform/Design.h"
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

namespace edu {

// The old palette numbers 0..15.
QColor QBColor(int n);
// A colour written &H00BBGGRR.
QColor RGBColor(unsigned bgr);

enum class RasterOp { Copy, Or, And, Invert };
enum class LineMode { Line, Box, FilledBox };

class Surface {
public:
  // designSize: the surface's size in design pixels; deviceScale: real pixels per design pixel.
  Surface(QSizeF designSize = QSizeF(100, 100), double deviceScale = 1.0);
  virtual ~Surface() = default;

  // Size and coordinates.
  void resize(QSizeF designSize, double deviceScale);
  QSizeF designSize() const { return design_; }
  double deviceScale() const { return deviceScale_; }
  // Twips in one design pixel: 15 (the 96-dpi pixel) unless the surface is laid out in the
  // pixels of another screen (12 twips at 120 dpi); fonts and the twip scale follow it.
  void setTwipsPerDesignPixel(double twips) { twipsPerPixel_ = twips > 0 ? twips : TwipsPerPixel; }
  double twipsPerDesignPixel() const { return twipsPerPixel_; }
  void setScalePixels();                 // ScaleMode pixels (design pixels), origin 0,0
  void setScaleTwips();                  // ScaleMode twips
  void setScale(double left, double top, double width, double height);  // user scale
  double ScaleLeft() const { return scale_.left(); }
  double ScaleTop() const { return scale_.top(); }
  double ScaleWidth() const { return scale_.width(); }
  double ScaleHeight() const { return scale_.height(); }
  QPointF toDevice(QPointF logical) const;
  QPointF fromDevice(QPointF device) const;   // device pixel -> logical units

  // Drawing state.
  double CurrentX = 0, CurrentY = 0;
  QColor ForeColor = Qt::black;
  QColor BackColor = Qt::white;
  QColor FillColor = Qt::black;
  bool FillSolid = false;      // FillStyle solid (true) or transparent (false)
  int DrawWidth = 1;           // in design pixels
  bool FontTransparent = true;
  QString FontName() const { return fontName_; }
  void SetFontName(const QString &family) { fontName_ = family; }
  double FontSize() const { return fontSize_; }      // points
  void SetFontSize(double points);                   // whole points are kept as given
  bool FontBold() const { return bold_; }
  void SetFontBold(bool b) { bold_ = b; }
  bool FontItalic() const { return italic_; }
  void SetFontItalic(bool b) { italic_ = b; }

  // Output.
  void Cls();                                           // fill with BackColor, position 0,0
  void Print(const QString &text);                      // at the current position; CurrentX advances by its width
  double TextWidth(const QString &text) const;          // logical units
  double TextHeight(const QString &text) const;
  void Line(double x1, double y1, double x2, double y2, const QColor &color, LineMode mode = LineMode::Line);
  void Circle(double cx, double cy, double radius, const QColor &color);
  void FillPolygon(const QPolygonF &points, const QColor &color, bool winding = false);
  void PSet(double x, double y, const QColor &color);
  // Paints picture (source rect in picture pixels; empty = whole) at x, y with width w and
  // height h in logical units; a negative w paints it mirrored left to right.
  void PaintPicture(const QImage &picture, double x, double y, double w, double h,
                    QRectF source = QRectF(), RasterOp op = RasterOp::Copy);
  // The picture at its own size (in design pixels: its pixels divided by its pixel ratio).
  void PaintPicture(const QImage &picture, double x, double y) {
    PaintPicture(picture, x, y, picture.deviceIndependentSize().width() * unitsPerDesignPixelX(),
                 picture.deviceIndependentSize().height() * unitsPerDesignPixelY());
  }

  // The background picture (the old Picture property), kept apart from the drawing: set, it is
  // drawn into the image at its own size at the top left; Cls restores it.
  void SetPicture(const QImage &picture);
  const QImage &Picture() const { return picture_; }
  // The drawing so far becomes the background picture (the old Picture = Image).
  void PictureFromImage();

  // The persistent image (device pixels) and the font used for text, sized in logical units.
  const QImage &image() const { return image_; }
  QImage &image() { return image_; }
  QFont currentFont() const;
  double unitsPerDesignPixelX() const { return scale_.width() / design_.width(); }
  double unitsPerDesignPixelY() const { return scale_.height() / design_.height(); }

protected:
  virtual void changed() {}   // the image was drawn on

private:
  QTransform transform() const;
  double deviceToUnitsX() const;
  double deviceToUnitsY() const;
  QSizeF design_;
  double deviceScale_;
  QRectF scale_;
  QImage image_;
  QImage picture_;
  QString fontName_ = QStringLiteral("新細明體");
  double fontSize_ = 9;
  double twipsPerPixel_ = TwipsPerPixel;
  bool bold_ = false, italic_ = false;
};

} // namespace edu
