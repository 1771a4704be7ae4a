#include "platform/DragDrop.h"
#include "platform/Controls.h"
#include <QApplication>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace edu {

namespace {

// The outline of the dragged control that follows the pointer, or its drag icon.
class DragOutline : public QWidget {
public:
  explicit DragOutline(QWidget *parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
  }
  QImage icon;

protected:
  void paintEvent(QPaintEvent *) override {
    QPainter p(this);
    if (!icon.isNull()) {
      p.setRenderHint(QPainter::SmoothPixmapTransform);
      p.drawImage(rect(), icon);
      return;
    }
    QPen pen(Qt::black, 2, Qt::DotLine);
    p.setPen(pen);
    p.drawRect(rect().adjusted(1, 1, -1, -1));
    p.setPen(QPen(Qt::white, 1, Qt::DotLine));
    p.drawRect(rect().adjusted(2, 2, -2, -2));
  }
};

// A widget takes part in drag and drop when it has the signals dragDrop(QWidget*, double,
// double) and dragOver(QWidget*, double, double, int), as PictureBox and ImageControl do.
int DropSignal(const QWidget *w) {
  return w->metaObject()->indexOfSignal("dragDrop(QWidget*,double,double)");
}
int OverSignal(const QWidget *w) {
  return w->metaObject()->indexOfSignal("dragOver(QWidget*,double,double,int)");
}

QWidget *DropTargetOf(QWidget *w) {
  for (; w; w = w->parentWidget())
    if (DropSignal(w) >= 0) return w;
  return nullptr;
}

// A point in target widget pixels in the target's own units: a picture box's scale, an image's
// design pixels, another widget's pixels divided by its "deviceScale" property when it has one.
QPointF TargetUnits(QWidget *target, QPoint where) {
  if (auto *pb = qobject_cast<PictureBox *>(target)) return pb->fromDevice(QPointF(where));
  if (auto *ic = qobject_cast<ImageControl *>(target)) {
    const QRectF d = ic->designGeometry();
    const double s = d.width() > 0 && ic->width() > 0 ? ic->width() / d.width() : 1.0;
    return QPointF(where) / s;
  }
  bool ok = false;
  const double s = target->property("deviceScale").toDouble(&ok);
  return ok && s > 0 ? QPointF(where) / s : QPointF(where);
}

void EmitDragOver(QWidget *target, QWidget *source, QPoint where, int state) {
  const int i = OverSignal(target);
  if (i < 0) return;
  const QPointF at = TargetUnits(target, where);
  target->metaObject()->method(i).invoke(target, Qt::DirectConnection, Q_ARG(QWidget *, source), Q_ARG(double, at.x()),
                                         Q_ARG(double, at.y()), Q_ARG(int, state));
}

void EmitDragDrop(QWidget *target, QWidget *source, QPoint where) {
  const int i = DropSignal(target);
  if (i < 0) return;
  const QPointF at = TargetUnits(target, where);
  target->metaObject()->method(i).invoke(target, Qt::DirectConnection, Q_ARG(QWidget *, source), Q_ARG(double, at.x()),
                                         Q_ARG(double, at.y()));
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
      outline->icon = src->property("DragIcon").value<QImage>();
      outline->resize(src->size());
      outline->move(src->mapTo(win, QPoint(0, 0)));
      outline->show();
      outline->raise();
    }
    // A source that goes away ends its drag: no drop, the outline gone.
    connect(src, &QObject::destroyed, this, &DragState::end, Qt::UniqueConnection);
    qApp->installEventFilter(this);
  }

  void end() {
    qApp->removeEventFilter(this);
    if (source) disconnect(source, &QObject::destroyed, this, &DragState::end);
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
    const QPoint local = win->mapFromGlobal(global);
    if (!win->rect().contains(local)) return nullptr;  // outside the window: no target there
    QWidget *w = win->childAt(local);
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
  bool eventFilter(QObject *obj, QEvent *e) override {
    // Only the widgets' own events: the window still sees the mouse and keeps its grab right.
    if (!source || !obj->isWidgetType()) return false;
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
