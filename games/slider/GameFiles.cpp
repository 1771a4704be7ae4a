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
  // A name typed without the suffix gets it: the open dialog shows only "*.KPZ" files.
  if (mode == Mode::Save && !chosen.isEmpty() && !chosen.endsWith(QStringLiteral(".KPZ"), Qt::CaseInsensitive))
    chosen += QStringLiteral(".KPZ");
  if (!chosen.isEmpty()) FileName = chosen;
  return chosen;
}

} // namespace slider
