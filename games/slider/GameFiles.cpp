#include "games/slider/GameFiles.h"
#include <QFileDialog>

namespace slider {

namespace {
GameFileDialog::Hook &TheHook() {
  static GameFileDialog::Hook hook;
  return hook;
}
} // namespace

void GameFileDialog::SetHook(Hook hook) { TheHook() = std::move(hook); }

QString GameFileDialog::Show(Mode mode, QWidget *parent) {
  QString chosen;
  if (TheHook()) {
    chosen = TheHook()(mode, FileName);
  } else if (mode == Mode::Save) {
    chosen = QFileDialog::getSaveFileName(parent, QString(), FileName, Filter());
  } else {
    chosen = QFileDialog::getOpenFileName(parent, QString(), FileName, Filter());
  }
  if (!chosen.isEmpty()) FileName = chosen;
  return chosen;
}

} // namespace slider
