/*
 * Runs the options dialog for a game window and manages the bar's array of image buttons.
 * ImageArray keeps two vectors in step, the controls and the bitmap ids they show, and passes each
 * control's mouse signals on as its own. It watches its panel's events, and when the panel's scale
 * changes it places the members again and redraws their pictures.
 */
#include "shell/ctrl/GameWindow.h"
#include "resources/buttons/Buttons.h"
#include "shell/ctrl/eduCtrl.h"
#include <QDialog>
#include <QEvent>
#include <QWidget>
#include <algorithm>

namespace edu {

// GameWindow is not itself a QWidget, so the cast goes across to the window's other base class; it
// gives null when there is none.
QWidget *GameWindow::FormWidget() { return dynamic_cast<QWidget *>(this); }

bool GameWindow::ShowOptions() {
  // Cleared first so that a cancelled or missing dialog returns false, not the answer of an
  // earlier showing.
  OptionsOk = false;
  QPointer<QDialog> dialog = OptionsForm();
  if (dialog) dialog->exec();
  return OptionsOk;
}

ImageArray::ImageArray(PictureBox *panel) : QObject(panel), panel_(panel) {
  auto *first = new ImageControl(panel);
  first->setIndex(0);
  members_.push_back(first);
  pictures_.push_back(0);
  wire(first);
  scale_ = panel->deviceScale();
  panel->installEventFilter(this);
}

ImageControl *ImageArray::at(int index) const {
  // Null also comes back for a gap: after Load(5) on a new array, slots 1 to 4 exist but are
  // empty.
  if (index < 0 || index >= count()) return nullptr;
  return members_[size_t(index)].data();
}

ImageControl *ImageArray::Load(int index) {
  if (index < 0) return nullptr;
  // A loaded member is returned as it is, so its signals are not connected twice.
  if (ImageControl *there = at(index)) return there;
  ImageControl *first = at(0);
  auto *member = new ImageControl(panel_);
  member->setIndex(index);
  if (first) {
    member->setStretch(first->stretch());
    member->setDesignGeometry(first->designGeometry(), panel_->deviceScale());
    member->setCursor(first->cursor());
    member->setToolTip(first->toolTip());
  }
  member->hide();   // loaded members start invisible, as copies of a control did
  if (index >= count()) {
    members_.resize(size_t(index) + 1);
    pictures_.resize(size_t(index) + 1, 0);
  }
  members_[size_t(index)] = member;
  wire(member);
  return member;
}

void ImageArray::wire(ImageControl *member) {
  connect(member, &ImageControl::clicked, this, &ImageArray::clicked);
  connect(member, &ImageControl::mouseDown, this, &ImageArray::mouseDown);
  connect(member, &ImageControl::mouseMove, this, &ImageArray::mouseMove);
  connect(member, &ImageControl::mouseUp, this, &ImageArray::mouseUp);
}

void ImageArray::setButtonPicture(int index, int id) {
  ImageControl *member = at(index);
  if (!member) return;
  pictures_[size_t(index)] = id;
  // Drawn for the pixels it fills on the screen, so that it is sharp at any size: a stretched
  // button at its own size, a picture at its own size at the panel's scale.
  const double scale = std::max(0.01, panel_->deviceScale());
  // A stretched button whose longer side is 120 pixels is drawn at 120 / 80 = 1.5; one with no
  // size yet falls back to the panel's scale.
  const double side = member->stretch() ? std::max(member->width(), member->height()) : 0;
  member->setPicture(ButtonPicture(id, side > 0 ? side / 80.0 : scale));
}

int ImageArray::buttonPicture(int index) const {
  return index >= 0 && index < count() ? pictures_[size_t(index)] : 0;
}

void ImageArray::rescale() {
  const double scale = panel_->deviceScale();
  // Resize and show events often leave the scale as it was; then nothing is redrawn.
  if (scale == scale_) return;
  scale_ = scale;
  for (int i = 0; i < count(); ++i) {
    ImageControl *member = at(i);
    if (!member) continue;
    // The geometry goes first, since setButtonPicture reads the member's new size when it is
    // stretched.
    member->setDesignGeometry(member->designGeometry(), scale);
    if (pictures_[size_t(i)]) setButtonPicture(i, pictures_[size_t(i)]);
  }
}

bool ImageArray::eventFilter(QObject *watched, QEvent *event) {
  // The event is only observed; the base class returns false, so the panel still handles it.
  if (watched == panel_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) rescale();
  return QObject::eventFilter(watched, event);
}

} // namespace edu
