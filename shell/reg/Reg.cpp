#include "shell/reg/Reg.h"
#include "platform/Dialogs.h"
#include "platform/Notices.h"
#include "platform/Settings.h"
#include "platform/Surface.h"
#include "shell/ctrl/Forms.h"
#include <QButtonGroup>
#include <QCoreApplication>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace edu {

namespace {
const QString kApp = QStringLiteral("_reg");
const char *const kKeys[4] = {"Age", "Computer", "Chinese", "Math"};

int16_t &Field(RegAnswers &a, int group) {
  switch (group) {
  case 0: return a.age;
  case 1: return a.computer;
  case 2: return a.chinese;
  default: return a.math;
  }
}
int16_t Field(const RegAnswers &a, int group) { return Field(const_cast<RegAnswers &>(a), group); }

// Client area of the window in twips, and the colours and font of its layout.
constexpr double kWidth = 6912, kHeight = 5664;
const QString kFont = QStringLiteral("標楷體");
constexpr double kPoints = 13.8;

// The number of options of a group.
int OptionCount(int group) { return group == 0 ? 15 : 4; }

// The answers confirmed in this run, and the day they were given on.
struct RunAnswers {
  bool given = false;
  QDate day;
  RegAnswers answers;
};
RunAnswers &Run() {
  static RunAnswers run;
  return run;
}
} // namespace

QString RegSection(const QDate &day) {
  return QStringLiteral("%1%2").arg(day.month(), 2, 10, QLatin1Char('0')).arg(day.day(), 2, 10, QLatin1Char('0'));
}

RegAnswers ReadRegAnswers(const QDate &day) {
  RegAnswers a;
  const QString section = RegSection(day);
  for (int g = 0; g < 4; ++g) {
    // A damaged value ("abc", "2x", 99) is no answer: it selects nothing and logs as -1.
    bool ok = false;
    const int v = GetSetting(kApp, section, QLatin1String(kKeys[g]), QStringLiteral("-1")).trimmed().toInt(&ok);
    Field(a, g) = int16_t(ok && v >= 0 && v < OptionCount(g) ? v : -1);
  }
  return a;
}

RegAnswers PlayerAnswers(const QDate &day) {
  const RunAnswers &run = Run();
  return run.given && run.day == day ? run.answers : ReadRegAnswers(day);
}

void ForgetPlayerAnswers() { Run() = RunAnswers{}; }

bool SaveRegAnswers(const QDate &day, const RegAnswers &answers) {
  // The day's four answers in one write of the store.
  QList<std::pair<QString, QString>> values;
  for (int g = 0; g < 4; ++g) values.append({QLatin1String(kKeys[g]), QString::number(Field(answers, g))});
  return SaveSettings(kApp, RegSection(day), values);
}

QString RegAnswersLine(const RegAnswers &a) {
  return QStringLiteral("%1,%2,%3,%4").arg(a.age).arg(a.computer).arg(a.chinese).arg(a.math);
}

RegForm::RegForm(const Clock &clock, QWidget *parent) : RegForm(parent) { clock_ = &clock; }

RegForm::RegForm(QWidget *parent)
    : QDialog(parent) {
  setWindowTitle(QStringLiteral("玩家基本資料登錄"));
  const TwipsForm f(QSizeF(kWidth, kHeight));
  setFixedSize(f.clientSize());
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, RGBColor(0xC0FFFF));
  pal.setColor(QPalette::WindowText, Qt::black);
  setPalette(pal);
  setFont(f.font(kFont, kPoints));

  static const char *const ages[15] = {"1歲", "2歲", "3歲", "4歲", "5歲", "6歲", "7歲", "8歲",
                                       "9歲", "10歲", "11歲", "12歲", "13-15歲", "16-18歲", "19歲以上"};
  static const char *const likes[4] = {"很不喜歡", "不喜歡", "喜歡", "很喜歡"};
  static const char *const titles[4] = {"你的年齡", "你喜歡電腦嗎", "你喜歡國語嗎", "你喜歡數學嗎"};
  const QColor titleColours[4] = {Qt::black, RGBColor(0xFF0000), RGBColor(0xC000C0), RGBColor(0x0040C0)};
  // Frames from top to bottom: the age frame with three rows, then the three liking frames.
  const double frameTop[4] = {60, 2040, 2960, 3880};
  const double frameHeight[4] = {1900, 860, 860, 860};

  for (int g = 0; g < 4; ++g) {
    auto *frame = new QGroupBox(QString::fromUtf8(titles[g]), this);
    frame->setGeometry(f.rect(120, frameTop[g], kWidth - 240, frameHeight[g]));
    frame->setFont(f.font(kFont, kPoints));
    frame->setStyleSheet(QStringLiteral("QGroupBox { color: %1; }").arg(titleColours[g].name()));
    fraGroup[g] = frame;
    auto *group = new QButtonGroup(this);
    group->setExclusive(true);
    for (int i = 0; i < OptionCount(g); ++i) {
      auto *opt = new QRadioButton(QString::fromUtf8(g == 0 ? ages[i] : likes[i]), frame);
      QPalette op = opt->palette();
      op.setColor(QPalette::WindowText, Qt::black);
      opt->setPalette(op);
      opt->setStyleSheet(QStringLiteral("QRadioButton { color: black; }"));
      opt->setFont(f.font(kFont, kPoints));
      if (g == 0) {
        // 1歲 to 6歲, 7歲 to 12歲, then the three ranges.
        const int row = i < 12 ? i / 6 : 2;
        const int col = i < 12 ? i % 6 : i - 12;
        const double w = i < 12 ? 1060 : 1800;
        opt->setGeometry(f.rect(180 + col * w, 420 + row * 480, w - 20, 420));
      } else {
        opt->setGeometry(f.rect(180 + i * 1580, 400, 1560, 380));
      }
      group->addButton(opt, i);
      connect(opt, &QRadioButton::toggled, this, [this, g, i](bool on) {
        if (on) Field(answers_, g) = int16_t(i);
      });
      switch (g) {
      case 0: optAge[i] = opt; break;
      case 1: optComputer[i] = opt; break;
      case 2: optChinese[i] = opt; break;
      default: optMath[i] = opt; break;
      }
    }
  }
  cmdOK = new QPushButton(QStringLiteral("確定"), this);
  cmdOK->setGeometry(f.rect((kWidth - 1275) / 2, kHeight - 660, 1275, 540));
  cmdOK->setFont(f.font(kFont, kPoints));
  cmdOK->setDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, &RegForm::onOk);
  // A fixed dialog with its close box, and no other.
  SetFixedFrame(*this, TitleBoxes::Close);
  FitUnderFixedFrame(*this);
}

void RegForm::ShowModal() {
  // Shown at start before any game window; CentreOn keeps it out of the task bar as well.
  CentreOn(this, DialogOwner());
  exec();
}

void RegForm::showEvent(QShowEvent *e) {
  QDialog::showEvent(e);
  if (!painted_) firstPaint();
}

void RegForm::firstPaint() {
  painted_ = true;
  const RegAnswers stored = ReadRegAnswers(clock().Now().date());
  for (int g = 0; g < 4; ++g) {
    const int v = Field(stored, g);
    if (v < 0) continue;
    QRadioButton *opt = g == 0 ? optAge[v] : g == 1 ? optComputer[v] : g == 2 ? optChinese[v] : optMath[v];
    opt->setChecked(true);  // records the answer as a click would
  }
}

void RegForm::onOk() {
  const QDate day = clock().Now().date();
  Run() = RunAnswers{true, day, answers_};
  if (!SaveRegAnswers(day, answers_))
    TellOnce(QStringLiteral("questionnaire"), QStringLiteral("基本資料無法儲存，遊戲照常進行。"), this);
  accept();
}

RegForm &frmReg() {
  return ProgramForm<RegForm>([](RegForm &) {});
}

} // namespace edu
