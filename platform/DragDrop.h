#pragma once
// The old toolkit's drag and drop inside one program: a control starts a drag (by hand, from
// its mouse-down handler); while the button is held, an outline of the source follows the
// pointer; releasing it over a PictureBox or ImageControl emits that widget's dragDrop signal
// with the source and the point in the target's units, otherwise the source's own dragDrop.
// Controls under the pointer receive dragOver (0 enter, 1 leave, 2 over). A source whose
// "DragIcon" property holds a QImage drags that picture instead of the outline.
// Any other widget takes part the same way when it declares the signals
//   void dragDrop(QWidget *source, double x, double y);
//   void dragOver(QWidget *source, double x, double y, int state);
// (its units: widget pixels, divided by its "deviceScale" property when it has one). A widget
// without them passes the drop on to the nearest parent that has them.
#include <QPoint>

class QWidget;

namespace edu {

// Starts dragging source; grab is where the pointer holds it, in source widget pixels.
void BeginDrag(QWidget *source, QPoint grab);
// Ends a drag without a drop (the old Drag vbCancel).
void CancelDrag();
bool IsDragging();
QWidget *DragSource();
// For tests: drops the current drag on target at the given point in target widget pixels.
void DropAt(QWidget *target, QPoint where);

} // namespace edu
