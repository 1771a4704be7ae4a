#pragma once
// The contract between a bar game's main window and the control bar (eduCtrl.h).
//
// A bar game's main window is a QWidget that also derives from edu::GameWindow. Its layout
// holds the bar panel picCtrl (an edu::PictureBox in pixel scale, black) and the first button
// imgCtrl(0) of an edu::ImageArray inside it; InitCtrl makes the other eleven buttons.
#include "platform/Controls.h"
#include "shell/ctrl/OptionsDialog.h"
#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <vector>

class QDialog;
class QWidget;

namespace edu {

// A control array of image controls in one panel: member 0 is made with the array; further
// members are copies of member 0 (same size, picture stretching and event handlers: the
// array's signals carry every member's events with its index). The members keep their place
// in the panel's design pixels when the panel is scaled.
class ImageArray : public QObject {
  Q_OBJECT
public:
  explicit ImageArray(PictureBox *panel);
  ImageControl *operator()(int index) const { return at(index); }
  ImageControl *at(int index) const;            // null when that member is not loaded
  int count() const { return int(members_.size()); }
  PictureBox *panel() const { return panel_; }
  // Makes member index as a copy of member 0 (or gives the one already there).
  ImageControl *Load(int index);
  // Shows button bitmap id (101..115, Buttons.h) on member index, rendered for the panel's
  // scale and again whenever the panel is scaled.
  void setButtonPicture(int index, int id);
  int buttonPicture(int index) const;           // the bitmap id shown, 0 none

signals:
  void clicked(int index);
  void mouseDown(int index, int button, int shift, double x, double y);
  void mouseMove(int index, int button, int shift, double x, double y);
  void mouseUp(int index, int button, int shift, double x, double y);

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void wire(ImageControl *member);
  void rescale();
  PictureBox *panel_;
  std::vector<QPointer<ImageControl>> members_;
  std::vector<int> pictures_;
  double scale_ = 0;
};

class GameWindow {
public:
  virtual ~GameWindow() = default;

  // Starts a game at level 0 beginner, 1 intermediate, 2 advanced (after an accepted options
  // dialog the bar passes the level last started, CurLevel).
  virtual void GameStart(int16_t level) = 0;
  // Shows the game's help (StandardGameHelp() is the usual body).
  virtual void GameHelp() = 0;
  // The bar panel (pixel scale) and its buttons.
  virtual PictureBox &picCtrl() = 0;
  virtual ImageArray &imgCtrl() = 0;
  // The program's options dialog (frmOptions) belongs to this window. The window says how it is
  // made (SetOptionsForm, usually `new frmOptions(this)`, so that it is deleted with the window);
  // it is made when it is first shown and kept while it stays loaded: a dialog that hides itself
  // on OK keeps its choice for the next showing, one that unloads itself (on OK or by its close
  // box, the usual options dialog) is made anew for the next. It is unloaded with the program's
  // other windows (UnloadAllForms). The bar shows it from button 3 (ShowOptions); its OK
  // handler sets OptionsOk where the game restarts through the bar.
  void SetOptionsForm(std::function<QDialog *()> make) { options_.setMaker(std::move(make)); }
  // The loaded dialog, made when needed; null: the game has none (button 3 then does nothing).
  virtual QDialog *OptionsForm() { return options_.form(); }
  // Clears OptionsOk, shows the dialog modally and tells whether it was accepted (OptionsOk).
  bool ShowOptions();
  // The window itself (by default the QWidget this object is).
  virtual QWidget *FormWidget();

private:
  OptionsSlot options_;
};

} // namespace edu
