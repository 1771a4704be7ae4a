#include "shell/sound/EduMusic.h"
#include "platform/Design.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/audio/MidiSequencer.h"
#include <QApplication>
#include <QGroupBox>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace edu {

namespace {

// Dialogs keep the proportions they had on an 800 x 600 screen.
double DialogScale(const QWidget *w) {
  const QScreen *screen = w && w->screen() ? w->screen() : QGuiApplication::primaryScreen();
  if (!screen) return 1.0;
  const DesignScale s(QSizeF(800 * TwipsPerPixel, 600 * TwipsPerPixel),
                      screen->availableGeometry().size());
  return std::max(1.0, s.scale());
}

QPointer<EduMusic> g_music;

} // namespace

QString EduMusic::SongFolderSetting() {
  return GetSetting(QStringLiteral("_share"), QStringLiteral("Midi"), QStringLiteral("Path"),
                    AppPath() + QStringLiteral("\\..\\_share\\midi"));
}

EduMusic::EduMusic(MciDevice *device, Random *random, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      device_(device), random_(random ? random : &ProgramRandom()) {
  if (!device_) {
    ownDevice_ = std::make_unique<MidiSequencer>();
    device_ = ownDevice_.get();
  }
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

  timMusic_ = new QTimer(this);
  timMusic_->setInterval(200);
  connect(timMusic_, &QTimer::timeout, this, &EduMusic::loopTick);

  mode_ = 1;
  folder_ = SongFolderSetting();
  pointListAt(folder_);
}

EduMusic::~EduMusic() { device_->command(QStringLiteral("Close")); }

void EduMusic::pointListAt(const QString &folder) {
  filSongs->clear();
  filSongs->addItems(Dir(folder, QStringLiteral("*.Mid")));
}

QStringList EduMusic::songList() const {
  QStringList names;
  for (int i = 0; i < filSongs->count(); ++i) names << filSongs->item(i)->text();
  return names;
}

bool EduMusic::loopTimerActive() const { return timMusic_->isActive(); }

void EduMusic::startSong() {
  device_->command(QStringLiteral("Stop"));
  device_->setFileName(song_);
  // A missing file or one that is not a song plays nothing; the game goes on.
  if (device_->command(QStringLiteral("Open")) && device_->command(QStringLiteral("Play")))
    timMusic_->start();
  else
    timMusic_->stop();
}

void EduMusic::PlayNewMusic() {
  switch (mode_) {
  case 0:
    device_->command(QStringLiteral("Stop"));
    timMusic_->stop();
    break;
  case 1: {
    device_->command(QStringLiteral("Stop"));
    folder_ = SongFolderSetting();
    // The list is read anew, so it always holds the songs of the folder just read.
    pointListAt(folder_);
    const int count = filSongs->count();
    const int i = int(float(count) * random_->next());
    if (i < 0 || i >= count) {        // no song in the folder: silence
      timMusic_->stop();
      break;
    }
    song_ = JoinPath(folder_, filSongs->item(i)->text());
    startSong();
    break;
  }
  case 2:
    startSong();
    break;
  default:
    break;
  }
}

void EduMusic::StopMusic() {
  device_->command(QStringLiteral("Stop"));
  timMusic_->stop();
}

void EduMusic::ChangeMode() {
  if (mode_ != 0) {
    mode_ = 0;
    StopMusic();
  } else {
    mode_ = 1;
    PlayNewMusic();
  }
}

void EduMusic::RePlayMusic() {
  if (mode_ == 0) return;
  device_->command(QStringLiteral("play"));
  timMusic_->start();
}

void EduMusic::loopTick() {
  if (mode_ == 0) return;             // nothing restarts a song once music is off
  const int64_t len = device_->length();
  if (len <= 0 || device_->position() < len) return;
  device_->command(QStringLiteral("stop"));
  device_->setFrom(0);
  device_->command(QStringLiteral("Play"));
}

void EduMusic::selectMusic() {
  folder_ = SongFolderSetting();
  pointListAt(folder_);
  // The song chosen before stays marked, so 確定 keeps it.
  for (int i = 0; i < filSongs->count(); ++i)
    if (JoinPath(folder_, filSongs->item(i)->text()) == song_) filSongs->setCurrentRow(i);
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
  mode_ = 0;
  filSongs->hide();
  device_->command(QStringLiteral("Stop"));
}

void EduMusic::onAuto() {
  mode_ = 1;
  filSongs->hide();
}

void EduMusic::onSelf() {
  mode_ = 2;
  filSongs->show();
}

void EduMusic::onOk() {
  // 確定 without a song marked keeps the song chosen before (none: silence in this mode).
  if (mode_ == 2 && filSongs->currentItem() && filSongs->currentItem()->isSelected())
    song_ = JoinPath(folder_, filSongs->currentItem()->text());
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
