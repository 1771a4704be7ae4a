#include "shell/sound/EduMusic.h"
#include "platform/Dialogs.h"
#include "platform/Design.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/SharedFolders.h"
#include "platform/audio/MidiSequencer.h"
#include <QApplication>
#include <QGroupBox>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWindow>

namespace edu {

namespace {

// Dialogs keep the proportions they had on an 800 x 600 screen.
double DialogScale(const QWidget *w) { return ScreenScale(QSizeF(800 * TwipsPerPixel, 600 * TwipsPerPixel), w); }

QPointer<EduMusic> g_music;

} // namespace

EduMusic::EduMusic(MciDevice *device, Random *random, QWidget *parent)
    : QDialog(parent),
      service_(new MusicService(device, random, this)) {
  setWindowTitle(QStringLiteral("背景音樂設定"));
  setModal(true);

  const double k = DialogScale(this);
  auto r = [k](double l, double t, double w, double h) {
    return QRect(qRound(l / TwipsPerPixel * k), qRound(t / TwipsPerPixel * k),
                 qRound(w / TwipsPerPixel * k), qRound(h / TwipsPerPixel * k));
  };
  QFont font(QStringLiteral("新細明體"));
  font.setPixelSize(qRound(12 * TwipsPerPoint / TwipsPerPixel * k));
  setFont(font);
  // The client area of a 3864 x 3192 window.
  setFixedSize(r(0, 0, 3744, 2790).size());

  fraMode = new QGroupBox(QStringLiteral("音樂發出方式"), this);
  fraMode->setGeometry(r(120, 120, 1560, 1860));
  OptNone = new QRadioButton(QStringLiteral("無"), fraMode);
  OptAuto = new QRadioButton(QStringLiteral("自動"), fraMode);
  OptSelf = new QRadioButton(QStringLiteral("自選"), fraMode);
  OptNone->setGeometry(r(240, 420, 1200, 360));
  OptAuto->setGeometry(r(240, 900, 1200, 360));
  OptSelf->setGeometry(r(240, 1380, 1200, 360));
  OptAuto->setChecked(true);

  filSongs = new QListWidget(this);
  filSongs->setGeometry(r(1800, 180, 1824, 2430));
  filSongs->setSelectionMode(QAbstractItemView::SingleSelection);
  filSongs->hide();

  cmdOk = new QPushButton(QStringLiteral("確定"), this);
  cmdOk->setGeometry(r(360, 2160, 1080, 450));
  cmdOk->setDefault(true);

  connect(OptNone, &QRadioButton::clicked, this, &EduMusic::onNone);
  connect(OptAuto, &QRadioButton::clicked, this, &EduMusic::onAuto);
  connect(OptSelf, &QRadioButton::clicked, this, &EduMusic::onSelf);
  connect(cmdOk, &QPushButton::clicked, this, &EduMusic::onOk);
  connect(filSongs, &QListWidget::itemDoubleClicked, this, &EduMusic::onOk);
  // A fixed border without any box: its button closes it.
  SetFixedFrame(*this, TitleBoxes::None);
  FitUnderFixedFrame(*this);

  showSongList();
}

// The service is a child of the dialog: deleting it closes the device.
EduMusic::~EduMusic() = default;

void EduMusic::showSongList() {
  filSongs->clear();
  filSongs->addItems(service_->songList());
}

// The dialog's list is filled from the service's each time the dialog opens.
QStringList EduMusic::songList() const { return service_->songList(); }

void EduMusic::selectMusic() {
  service_->readSongFolder();
  showSongList();
  // The song chosen before stays marked, so 確定 keeps it.
  const QString folder = service_->MusicFolder();
  for (int i = 0; i < filSongs->count(); ++i)
    if (FileInFolder(folder, filSongs->item(i)->text()) == service_->MusicSong())
      filSongs->setCurrentRow(i);
  if (QWidget *owner = QApplication::activeWindow(); owner && owner != this) {
    // Centred on its owner, and kept with it rather than in the task bar.
    winId();
    if (windowHandle() && owner->windowHandle())
      windowHandle()->setTransientParent(owner->windowHandle());
    move(owner->frameGeometry().center() - rect().center());
  }
  exec();
}

void EduMusic::onNone() {
  service_->setMusicMode(0);
  filSongs->hide();
  service_->device().command(QStringLiteral("Stop"));
}

void EduMusic::onAuto() {
  service_->setMusicMode(1);
  filSongs->hide();
}

void EduMusic::onSelf() {
  service_->setMusicMode(2);
  filSongs->show();
}

void EduMusic::onOk() {
  // 確定 without a song marked keeps the song chosen before (none: silence in this mode).
  if (service_->MusicMode() == 2 && filSongs->currentItem() && filSongs->currentItem()->isSelected())
    service_->setMusicSong(FileInFolder(service_->MusicFolder(), filSongs->currentItem()->text()));
  accept();
}

EduMusic &Music() {
  if (!g_music) {
    g_music = new EduMusic();
    static bool hooked = false;
    if (QCoreApplication *app = QCoreApplication::instance(); app && !hooked) {
      QObject::connect(app, &QCoreApplication::aboutToQuit, [] { UnloadMusic(); });
      hooked = true;
    }
  }
  return *g_music;
}

void UnloadMusic() { delete g_music.data(); }

} // namespace edu
