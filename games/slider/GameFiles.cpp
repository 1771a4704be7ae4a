#include "games/slider/GameFiles.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace slider {

namespace {
GameFileDialog::Hook &TheHook() {
  static GameFileDialog::Hook hook;
  return hook;
}

QString Ask(GameFileDialog::Mode mode, const QString &offered, QWidget *parent) {
  if (TheHook()) return TheHook()(mode, offered);
  // The question about an existing file is asked below, for the name with its suffix.
  if (mode == GameFileDialog::Mode::Save)
    return QFileDialog::getSaveFileName(parent, QString(), offered, GameFileDialog::Filter(), nullptr,
                                        QFileDialog::DontConfirmOverwrite);
  return QFileDialog::getOpenFileName(parent, QString(), offered, GameFileDialog::Filter());
}
} // namespace

void GameFileDialog::SetHook(Hook hook) { TheHook() = std::move(hook); }

QString GameFileDialog::SavedGamesFolder() { return edu::UserDataFolder() + QStringLiteral("/slider"); }

QString GameFileDialog::Show(Mode mode, QWidget *parent) {
  QString offered = FileName;
  if (offered.isEmpty() && !StartFolder.isEmpty()) {
    edu::MakeFolder(StartFolder);
    offered = StartFolder;
  }
  for (;;) {
    QString chosen = Ask(mode, offered, parent);
    if (chosen.isEmpty()) return QString();
    if (mode == Mode::Open) {
      FileName = chosen;
      return chosen;
    }
    // A name typed without the suffix gets it: the open dialog shows only "*.KPZ" files.
    if (!chosen.endsWith(QStringLiteral(".KPZ"), Qt::CaseInsensitive)) chosen += QStringLiteral(".KPZ");
    if (!edu::FileExists(chosen) ||
        edu::MsgBox(QStringLiteral("%1 已存在，是否取代?").arg(QFileInfo(chosen).fileName()), edu::MsgButtons::YesNo,
                    edu::MsgIcon::Exclamation, QStringLiteral("困龍關"), parent) == edu::MsgResult::Yes) {
      FileName = chosen;
      return chosen;
    }
    offered = chosen;   // "no": the dialog again, with the name chosen
  }
}

} // namespace slider
