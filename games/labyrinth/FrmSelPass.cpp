/*
 * Lists stage files in a dialog and loads the picked one straight into the caller's grid. The
 * constructor clears OptionsOk and fills the list; the confirm button and a double click both end
 * in ok(), which reads, shapes and then raises the flag. The caller has to go by OptionsOk, since
 * the dialog is also accepted when nothing was loaded.
 */
#include "games/labyrinth/FrmSelPass.h"

#include "platform/Dialogs.h"
#include "platform/App.h"
#include "platform/SharedFolders.h"
#include "shell/ctrl/Forms.h"
#include "shell/ctrl/eduCtrl.h"
#include <QDir>
#include <QListWidget>
#include <QPushButton>

namespace labyrinth {

frmSelPass::frmSelPass(MazeGrid &grid, QWidget *owner) : QDialog(owner), grid_(grid) {
  setWindowTitle(QStringLiteral("選關"));
  const edu::TwipsForm form(QSizeF(3600, 3900));
  filGame = new QListWidget(this);
  filGame->setGeometry(form.rect(120, 120, 3360, 3000));
  filGame->setFont(form.font(QStringLiteral("新細明體"), 12));
  cmdOK = new QPushButton(QStringLiteral("確定"), this);
  cmdOK->setGeometry(form.rect(240, 3240, 1320, 480));
  cmdCancel = new QPushButton(QStringLiteral("取消"), this);
  cmdCancel->setGeometry(form.rect(2040, 3240, 1320, 480));
  for (QPushButton *b : {cmdOK, cmdCancel}) b->setFont(form.font(QStringLiteral("新細明體"), 12));
  setFixedSize(form.clientSize());
  // A fixed dialog border with its close box.
  setFont(form.font(QStringLiteral("新細明體"), 12));
  edu::SetFixedFrame(*this, edu::TitleBoxes::Close);
  edu::FitUnderFixedFrame(*this);
  connect(cmdOK, &QPushButton::clicked, this, &frmSelPass::ok);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(filGame, &QListWidget::itemDoubleClicked, this, &frmSelPass::ok);

  edu::OptionsOk = false;
  MazeFolder = edu::ShareFolder(edu::ShareSection::Maze);
  // A missing folder shows an empty list.
  QDir dir(MazeFolder);
  const QStringList names = dir.entryList({QStringLiteral("Game*.Maz")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
  filGame->addItems(names);
  edu::CentreOn(this, owner);
}

void frmSelPass::ok() {
  QListWidgetItem *item = filGame->currentItem();
  // An item can be current without being selected, so both are tested; otherwise the dialog closes
  // with the grid untouched.
  if (item && item->isSelected()) {
    QString error;
    if (ReadMazeFile(edu::FileInFolder(MazeFolder, item->text()), grid_, &error)) {
      // ReadMazeFile stores the cells as they stand in the file, so wall shapes have to be added
      // before the flag says the stage is ready.
      ShapeWalls(grid_);
      edu::OptionsOk = true;
    } else {
      edu::MsgBox(error, edu::MsgButtons::Ok, edu::MsgIcon::Exclamation, edu::ProgramTitle(), this);
    }
  }
  accept();
}

} // namespace labyrinth
