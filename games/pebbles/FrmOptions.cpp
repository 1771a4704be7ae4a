/*
 * Builds a rule dialog of three framed rows of radio buttons and reads the choices straight from
 * the buttons, so no second copy of them has to be kept in step. The constructor makes the frames,
 * the buttons and one exclusive group per frame, then checks a default in each. The getters scan
 * for the checked button and return its index, and selectPileGroup lets other code make the pile
 * choice.
 */
#include "games/pebbles/FrmOptions.h"
#include "platform/Controls.h"
#include "shell/ctrl/Forms.h"
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace pebbles {

namespace {
constexpr double WidthTwips = 5400, HeightTwips = 5280;
const QColor Frame(0, 0, 255);
} // namespace

frmOptions::frmOptions(QWidget *parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("規則"));
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  const edu::TwipsForm form(QSizeF(WidthTwips, HeightTwips));
  setFixedSize(form.clientSize());
  setFont(form.font(QStringLiteral("細明體"), 18, true));

  lblTitle = new QLabel(QStringLiteral("規    則"), this);
  lblTitle->setAlignment(Qt::AlignCenter);
  lblTitle->setGeometry(form.rect(120, 120, WidthTwips - 240, 600));
  lblTitle->setStyleSheet(edu::LabelStyle(Qt::white, QColor(0, 0, 255)));

  const char *const captions[3] = {"拿到最後一顆石頭的人", "拿一顆石頭的次數", "分成幾堆"};
  const double tops[3] = {840, 2040, 3240};
  for (int i = 0; i < 3; ++i) {
    Frames[size_t(i)] = new QGroupBox(QString::fromUtf8(captions[i]), this);
    Frames[size_t(i)]->setGeometry(form.rect(240, tops[i], WidthTwips - 480, 1080));
  }
  auto option = [&](int frame, const char *text, int column, int columns) {
    auto *b = new QRadioButton(QString::fromUtf8(text), Frames[size_t(frame)]);
    // The columns share 4680 twips: two get 2340 each, four get 1170.
    const double width = (WidthTwips - 720) / columns;
    b->setGeometry(form.rect(120 + column * width, 480, width, 480));
    return b;
  };
  OptWin = option(0, "勝利", 0, 2);
  OptFail = option(0, "失敗", 1, 2);
  const char *const limits[4] = {"不限", "一次", "二次", "三次"};
  for (int i = 0; i < 4; ++i) {
    OptLimit[size_t(i)] = option(1, limits[i], i, 4);
    // Only the first limit is shown; the others are made too, so limit() can scan all four.
    OptLimit[size_t(i)]->setVisible(i == 0);
  }
  const char *const groups[3] = {"一堆", "二堆", "三堆"};
  for (int i = 0; i < 3; ++i) OptGroup[size_t(i)] = option(2, groups[i], i, 3);
  // Each frame is a group of its own.
  for (int frame = 0; frame < 3; ++frame) {
    auto *group = new QButtonGroup(this);
    for (QRadioButton *b : Frames[size_t(frame)]->findChildren<QRadioButton *>()) group->addButton(b);
  }
  OptWin->setChecked(true);
  OptLimit[0]->setChecked(true);
  OptGroup[0]->setChecked(true);

  cmdOK = new QPushButton(QStringLiteral("確定"), this);
  cmdOK->setGeometry(form.rect((WidthTwips - 1500) / 2, 4440, 1500, 600));
  connect(cmdOK, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
}

// Anything but a checked OptFail counts as the winning rule.
bool frmOptions::lastStoneWins() const { return !OptFail->isChecked(); }

int frmOptions::limit() const {
  for (int i = 0; i < 4; ++i)
    if (OptLimit[size_t(i)]->isChecked()) return i;
  return 0;
}

int frmOptions::pileGroup() const {
  for (int i = 0; i < 3; ++i)
    if (OptGroup[size_t(i)]->isChecked()) return i;
  return 0;
}

void frmOptions::selectPileGroup(int group) {
  // An index outside 0..2 leaves the choice as it is. Checking one button unchecks the others of
  // its group.
  if (group >= 0 && group < 3) OptGroup[size_t(group)]->setChecked(true);
}

void frmOptions::paintEvent(QPaintEvent *e) {
  QDialog::paintEvent(e);
  QPainter p(this);
  const int w = std::max(2, int(edu::FormScale() * 3));
  p.setPen(QPen(Frame, w));
  // The pen is centred on the line, so the rectangle is inset by half its width: with w 4 it
  // starts at 2 and the stroke covers 0 to 4.
  p.drawRect(QRectF(w / 2.0, w / 2.0, width() - w, height() - w));
}

} // namespace pebbles
