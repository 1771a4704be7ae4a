#pragma once
// Widgets standing in for the old picture box and image controls. Both report mouse events in
// the logical units of their surface (picture box) or in design pixels (image), with the old
// button (1 left, 2 right, 4 middle) and shift (1 Shift, 2 Ctrl, 4 Alt) values, and can be the
// source and the target of the old style of drag and drop (see DragDrop.h).
#include "platform/Surface.h"
#include <QWidget>

namespace edu {

int OldButton(Qt::MouseButtons b);
int OldShift(Qt::KeyboardModifiers m);

class PictureBox : public QWidget, public Surface {
  Q_OBJECT
public:
  explicit PictureBox(QWidget *parent = nullptr);
  // Places the box: rect in the parent's design pixels, mapped with the parent's scale.
  void setDesignGeometry(const QRectF &designPixels, double deviceScale);
  // A picture shown under the drawing (the old Picture property): drawn into the image now.
  void setPicture(const QImage &picture);

signals:
  void mouseDown(int button, int shift, double x, double y);
  void mouseMove(int button, int shift, double x, double y);
  void mouseUp(int button, int shift, double x, double y);
  void clicked();
  void dblClicked();
  void dragOver(QWidget *source, double x, double y, int state);  // state 0 enter, 1 leave, 2 over
  void dragDrop(QWidget *source, double x, double y);

protected:
  void changed() override { update(); }
  void paintEvent(QPaintEvent *) override;
  void mousePressEvent(QMouseEvent *) override;
  void mouseMoveEvent(QMouseEvent *) override;
  void mouseReleaseEvent(QMouseEvent *) override;
  void mouseDoubleClickEvent(QMouseEvent *) override;

private:
  bool endsDoubleClick_ = false;
};

class ImageControl : public QWidget {
  Q_OBJECT
public:
  explicit ImageControl(QWidget *parent = nullptr);
  void setPicture(const QImage &picture);
  const QImage &picture() const { return picture_; }
  void setStretch(bool s) { stretch_ = s; update(); }
  bool stretch() const { return stretch_; }
  int index() const { return index_; }            // place in a control array
  void setIndex(int i) { index_ = i; }
  // Design-pixel geometry (inside a parent laid out in design pixels) and the device scale.
  void setDesignGeometry(const QRectF &designPixels, double deviceScale);
  QRectF designGeometry() const { return design_; }

signals:
  void clicked(int index);
  // A double click: the second press is reported as mouseDown too, then dblClicked; its
  // release gives mouseUp but no second clicked.
  void dblClicked(int index);
  void mouseDown(int index, int button, int shift, double x, double y);
  void mouseMove(int index, int button, int shift, double x, double y);
  void mouseUp(int index, int button, int shift, double x, double y);
  void dragOver(QWidget *source, double x, double y, int state);
  void dragDrop(QWidget *source, double x, double y);

protected:
  void paintEvent(QPaintEvent *) override;
  void mousePressEvent(QMouseEvent *) override;
  void mouseMoveEvent(QMouseEvent *) override;
  void mouseReleaseEvent(QMouseEvent *) override;
  void mouseDoubleClickEvent(QMouseEvent *) override;

private:
  QImage picture_;
  bool stretch_ = true;
  int index_ = 0;
  QRectF design_;
  double scale_ = 1.0;
  bool pressed_ = false;
};

// A label's style sheet: its text colour, its background (a colour without alpha is
// transparent) and any further declarations, such as "border: 1px solid black;".
QString LabelStyle(const QColor &fore, const QColor &back = Qt::transparent,
                   const QString &extra = QString());

} // namespace edu
