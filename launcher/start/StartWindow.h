#pragma once
// frmStart: the picture map of the suite. Twelve invisible hot spots stand on the places of the
// map; the pointer over a place shows its game's name, a click starts the game, and a small
// figure walks toward the place under the pointer or the point last clicked.
#include "launcher/start/Menu.h"
#include "launcher/start/Walk.h"
#include <QCursor>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <array>

namespace edu {
class ImageControl;
}

namespace start {

class StartWindow : public QWidget {
  Q_OBJECT
public:
  // launcherFolder: where Menu.Txt lies and where the programs' paths start.
  explicit StartWindow(const QString &launcherFolder, QWidget *parent = nullptr);
  ~StartWindow() override;

  // The window's parts, for the tests.
  edu::ImageControl *imgMove(int i) const { return imgMove_[static_cast<size_t>(i)]; }
  edu::ImageControl *imgExit() const { return imgExit_; }
  edu::ImageControl *imgRolePlay() const { return imgRolePlay_; }
  const Walker &walker() const { return walk_; }
  const MenuTable &menu() const { return menu_; }
  QTimer &tmrShow() { return tmrShow_; }
  QTimer &tmrRolePlay() { return tmrRolePlay_; }
  bool laidOut() const { return laidOut_; }
  const QImage &mapPicture() const { return map_; }
  const QCursor &spotCursor() const { return spotCursor_; }

  // Real pixels per design pixel, and the inner area in twips.
  double scale() const { return scale_; }
  float innerWidth() const;
  float innerHeight() const;

  // The handlers.
  void SetWalkTarget(int hover);
  void RolePlayTick();
  void StartGame(int i);

protected:
  void paintEvent(QPaintEvent *) override;
  void mousePressEvent(QMouseEvent *) override;
  void mouseMoveEvent(QMouseEvent *) override;
  void resizeEvent(QResizeEvent *) override;

private:
  void LayOut();
  void PlaceControls();
  void PlaceFigure();
  QRectF SpotRectTwips(int i) const;

  QString folder_;
  MenuTable menu_;
  Walker walk_;
  std::array<edu::ImageControl *, SpotCount> imgMove_{};
  edu::ImageControl *imgExit_ = nullptr;
  edu::ImageControl *imgRolePlay_ = nullptr;
  std::array<QImage, 2> imgRole_;  // the figure's two frames
  QImage map_;
  QCursor spotCursor_;
  QTimer tmrShow_;
  QTimer tmrRolePlay_;
  bool layoutArmed_ = false;
  bool laidOut_ = false;
  bool figureOnMap_ = false;  // the standing figure has been placed on the laid-out map
  double scale_ = 1.0;
};

// Shows the launcher as the program does: over the whole screen, raised and with the focus.
void ShowLauncher(StartWindow &window);

} // namespace start
