#include "platform/DragDrop.h"
#include "platform/Controls.h"
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace edu {

namespace {

// The outline of the dragged control that follows the pointer.
class DragOutline : public QWidget {
public:
  explicit DragOutline(QWidget *parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
  }

protected:
  void paintEvent(QPaintEvent *) override {
    QPainter p(this);
    QPen pen(Qt::black, 2, Qt::DotLine);
    p.setPen(pen);
    p.drawRect(rect().adjusted(1, 1, -1, -1));
    p.setPen(QPen(Qt::white, 1, Qt::DotLine));
    p.drawRect(rect().adjusted(2, 2, -2, -2));
  }
};

// A widget that takes part in drag and drop: a PictureBox or an ImageControl, or a parent
// of one of them.
QWidget *DropTargetOf(QWidget *w) {
  for (; w; w = w->parentWidget())
    if (qobject_cast<PictureBox *>(w) || qobject_cast<ImageControl *>(w)) return w;
  return nullptr;
}

// A point in target widget pixels in the target's own units.
QPointF TargetUnits(QWidget *target, QPoint where) {
  if (auto *pb = qobject_cast<PictureBox *>(target)) return pb->fromDevice(QPointF(where));
  if (auto *ic = qobject_cast<ImageControl *>(target)) {
    const QRectF d = ic->designGeometry();
    const double s = d.width() > 0 && ic->width() > 0 ? ic->width() / d.width() : 1.0;
    return QPointF(where) / s;
  }
  return QPointF(where);
}

void EmitDragOver(QWidget *target, QWidget *source, QPoint where, int state) {
  const QPointF at = TargetUnits(target, where);
  if (auto *pb = qobject_cast<PictureBox *>(target)) emit pb->dragOver(source, at.x(), at.y(), state);
  else if (auto *ic = qobject_cast<ImageControl *>(target)) emit ic->dragOver(source, at.x(), at.y(), state);
}

void EmitDragDrop(QWidget *target, QWidget *source, QPoint where) {
  const QPointF at = TargetUnits(target, where);
  if (auto *pb = qobject_cast<PictureBox *>(target)) emit pb->dragDrop(source, at.x(), at.y());
  else if (auto *ic = qobject_cast<ImageControl *>(target)) emit ic->dragDrop(source, at.x(), at.y());
}

class DragState : public QObject {
public:
  QPointer<QWidget> source;
  QPointer<QWidget> over;
  QPointer<DragOutline> outline;
  QPoint grab;

  void begin(QWidget *src, QPoint g) {
    end();
    source = src;
    grab = g;
    if (QWidget *win = src->window()) {
      outline = new DragOutline(win);
      outline->resize(src->size());
      outline->move(src->mapTo(win, QPoint(0, 0)));
      outline->show();
      outline->raise();
    }
    qApp->installEventFilter(this);
  }

  void end() {
    qApp->removeEventFilter(this);
    if (over && source) EmitDragOver(over, source, QPoint(-1, -1), 1);
    over = nullptr;
    if (outline) delete outline.data();
    outline = nullptr;
    source = nullptr;
  }

  // The drop target under a global point, in the source's window.
  QWidget *targetAt(QPoint global) const {
    if (!source) return nullptr;
    QWidget *win = source->window();
    QWidget *w = win->childAt(win->mapFromGlobal(global));
    return DropTargetOf(w ? w : win);
  }

  void move(QPoint global) {
    if (!source) return;
    if (outline) {
      QWidget *win = outline->parentWidget();
      outline->move(win->mapFromGlobal(global) - grab);
      outline->raise();
    }
    QWidget *t = targetAt(global);
    if (t != over) {
      if (over) EmitDragOver(over, source, over->mapFromGlobal(global), 1);
      over = t;
      if (t) EmitDragOver(t, source, t->mapFromGlobal(global), 0);
    } else if (t) {
      EmitDragOver(t, source, t->mapFromGlobal(global), 2);
    }
  }

  void drop(QWidget *target, QPoint where) {
    QPointer<QWidget> src = source;
    QPointer<QWidget> tgt = target;
    over = nullptr;  // no leave for the widget dropped on
    end();
    if (!src) return;
    // Nothing that takes drops under the pointer: the source's own drop (where is then in
    // source pixels when there is no target).
    if (tgt && DropTargetOf(tgt) == tgt) EmitDragDrop(tgt, src, where);
    else EmitDragDrop(src, src, tgt ? src->mapFromGlobal(tgt->mapToGlobal(where)) : where);
  }

protected:
  bool eventFilter(QObject *, QEvent *e) override {
    if (!source) return false;
    switch (e->type()) {
    case QEvent::MouseMove: {
      move(static_cast<QMouseEvent *>(e)->globalPosition().toPoint());
      return true;
    }
    case QEvent::MouseButtonRelease: {
      const QPoint g = static_cast<QMouseEvent *>(e)->globalPosition().toPoint();
      QWidget *t = targetAt(g);
      if (t) drop(t, t->mapFromGlobal(g));
      else drop(nullptr, source->mapFromGlobal(g));
      return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: return true;
    default: return false;
    }
  }
};

DragState &State() {
  static DragState *s = new DragState;  // lives as long as the program
  return *s;
}

} // namespace

void BeginDrag(QWidget *source, QPoint grab) {
  if (!source) return;
  State().begin(source, grab);
}

void CancelDrag() { State().end(); }

bool IsDragging() { return !State().source.isNull(); }

QWidget *DragSource() { return State().source.data(); }

void DropAt(QWidget *target, QPoint where) {
  if (!IsDragging()) return;
  State().drop(target, where);
}

} // namespace edu
