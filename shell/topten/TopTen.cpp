#include "shell/topten/TopTen.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Runtime.h"
#include "platform/Settings.h"
#include "platform/Surface.h"
#include "resources/buttons/Buttons.h"
#include "shell/ctrl/Forms.h"
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethod>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>

namespace edu {

namespace {

const QString kApp = QStringLiteral("TopRec");

QString &Key() {
  static QString key;
  return key;
}
TopTenVariant &Variant() {
  static TopTenVariant v = TopTenVariant::Standard;
  return v;
}

// Layout of the window in twips.
constexpr double kWidth = 5400, kHeight = 6660;
constexpr double kInnerLeft = 420, kInnerWidth = 4560;
constexpr double kRowTop = 1320, kRowPitch = 456, kRowHeight = 440;
constexpr double kBarTop = 5940, kBarHeight = 660;
constexpr double kSquare = 240, kSquareMargin = 60;
const QColor kGreen = RGBColor(0x008000);
const QColor kBackground = QColor(0xF6, 0xF4, 0xEC);
// The squares down each side: red, orange, yellow, green, cyan, blue, magenta, repeating.
const QColor kSquareColours[7] = {QColor(255, 0, 0), QColor(255, 140, 0), QColor(255, 230, 0),
                                  QColor(0, 190, 0), QColor(0, 220, 230), QColor(0, 70, 255),
                                  QColor(230, 0, 230)};

} // namespace

void SetTopTenVariant(TopTenVariant variant) { Variant() = variant; }
TopTenVariant CurrentTopTenVariant() { return Variant(); }

QString TopTenWindow::ScoreKey() { return Key(); }
void TopTenWindow::ForgetScoreKey() { Key().clear(); }

TopTenWindow::TopTenWindow(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setWindowTitle(QStringLiteral("高 手 上 榜"));
  const TwipsForm f(QSizeF(kWidth, kHeight));
  setFixedSize(f.clientSize());
  QPalette pal = palette();
  pal.setColor(QPalette::Window, kBackground);
  pal.setColor(QPalette::WindowText, Qt::black);
  setPalette(pal);
  setAutoFillBackground(true);

  lblTitle = new QLabel(QStringLiteral("高 手 上 榜"), this);
  lblTitle->setGeometry(f.rect(kInnerLeft, 120, kInnerWidth, 720));
  lblTitle->setAlignment(Qt::AlignCenter);
  lblTitle->setFont(f.font(QStringLiteral("新細明體"), 27.6, true));
  lblTitle->setAutoFillBackground(true);
  QPalette tp = lblTitle->palette();
  tp.setColor(QPalette::Window, kGreen);
  tp.setColor(QPalette::WindowText, Qt::white);
  lblTitle->setPalette(tp);

  const QFont heading = f.font(QStringLiteral("新細明體"), 14.4);
  const struct { const char *text; double left, width; } heads[3] = {
      {"排名", kInnerLeft, 660}, {"姓名", 1140, 2160}, {"分數", 3420, 1560}};
  for (const auto &h : heads) {
    auto *l = new QLabel(QString::fromUtf8(h.text), this);
    l->setGeometry(f.rect(h.left, 900, h.width, 380));
    l->setAlignment(Qt::AlignCenter);
    l->setFont(heading);
  }

  const QFont rankFont = f.font(QStringLiteral("Arial"), 15.6);
  const QFont nameFont = f.font(QStringLiteral("標楷體"), 18);
  const QFont scoreFont = f.font(QStringLiteral("Garamond"), 20.4, true);
  for (int i = 0; i < 10; ++i) {
    const double top = kRowTop + i * kRowPitch;
    lblNo[i] = new QLabel(QString::number(i + 1), this);
    lblNo[i]->setGeometry(f.rect(kInnerLeft, top, 600, kRowHeight));
    lblNo[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblNo[i]->setFont(rankFont);

    txtName[i] = new QLineEdit(this);
    txtName[i]->setGeometry(f.rect(1140, top, 2160, kRowHeight));
    txtName[i]->setFont(nameFont);
    txtName[i]->setStyleSheet(QStringLiteral("QLineEdit { padding: 0px 2px; border: 1px solid #808080;"
                                             " background: white; color: black; }"));

    lblScore[i] = new QLabel(QStringLiteral("0"), this);
    lblScore[i]->setGeometry(f.rect(3420, top, 1560, kRowHeight));
    lblScore[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblScore[i]->setFont(scoreFont);
    lblScore[i]->setStyleSheet(
        LabelStyle(QColor(0, 0, 255), Qt::white, QStringLiteral("border: 1px solid #404040; padding-right: 3px;")));
  }

  imgOk = new ImageControl(this);
  imgOk->setPicture(ButtonPictureNamed(QStringLiteral("ok"), QSize(90, 36), f.scale()));
  const QRect ok = f.rect((kWidth - 1350) / 2, kBarTop + 60, 1350, 540);
  imgOk->setGeometry(ok);
  imgOk->setCursor(Qt::PointingHandCursor);
  imgOk->setToolTip(QStringLiteral("確定"));
  connect(imgOk, &ImageControl::clicked, this, &TopTenWindow::onOk);

  lockAll();
  // Rows that a failed save left unsaved get another try when the program quits.
  connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
    if (unsaved_) WriteRec();
  });
}

void TopTenWindow::LoadScore(const QString &key) {
  const bool standard = Variant() == TopTenVariant::Standard;
  if (standard && key.isEmpty()) return;
  for (int i = 0; i < 10; ++i) {
    if (standard) QCoreApplication::processEvents();
    txtName[i]->setText(GetSetting(kApp, key, QStringLiteral("Name%1").arg(i)));
    lblScore[i]->setText(GetSetting(kApp, key, QStringLiteral("Score%1").arg(i), QStringLiteral("0")));
  }
  Key() = key;
}

int TopTenWindow::ModifyScore(int32_t score) {
  int row = -1;
  for (int i = 0; i < 10; ++i)
    if (Val(lblScore[i]->text()) < score) {
      row = i;
      break;
    }
  if (row < 0) return -1;
  // Called again while the table shows (a game's timer ran on): the new row goes in, and the
  // display already open takes both names.
  const bool showing = isVisible();
  if (!showing) lockAll();
  for (int j = 9; j > row; --j) {
    txtName[j]->setText(txtName[j - 1]->text());
    lblScore[j]->setText(lblScore[j - 1]->text());
    if (showing) {   // a name still being typed moves down with its row
      txtName[j]->setReadOnly(txtName[j - 1]->isReadOnly());
      txtName[j]->setFocusPolicy(txtName[j - 1]->focusPolicy());
    }
  }
  txtName[row]->setText(QString());
  lblScore[row]->setText(QString::number(score));
  txtName[row]->setReadOnly(false);
  txtName[row]->setFocusPolicy(Qt::StrongFocus);
  txtName[row]->setFocus();
  unsaved_ = true;
  if (!showing) showModal();
  return row;
}

void TopTenWindow::ShowOnly() {
  lockAll();
  showModal();
}

bool TopTenWindow::WriteRec() {
  const QString key = Key();
  if (key.isEmpty()) return true;
  // All twenty values in one replacement of the store: a table is never half written.
  QList<std::pair<QString, QString>> values;
  for (int i = 0; i < 10; ++i) {
    values.append({QStringLiteral("Name%1").arg(i), txtName[i]->text()});
    values.append({QStringLiteral("Score%1").arg(i), lblScore[i]->text()});
  }
  if (!SaveSettings(kApp, key, values)) return false;
  unsaved_ = false;
  return true;
}

void TopTenWindow::lockAll() {
  for (QLineEdit *t : txtName) {
    t->setReadOnly(true);
    t->setFocusPolicy(Qt::NoFocus);
  }
}

void TopTenWindow::showModal() {
  CentreOn(this, DialogOwner());
  exec();
}

void TopTenWindow::onOk() {
  // A name still being composed with the input method counts as typed.
  QGuiApplication::inputMethod()->commit();
  if (Variant() == TopTenVariant::Standard) {
    QCoreApplication::processEvents();
    const bool saved = WriteRec();
    QCoreApplication::processEvents();
    // The rows stay in the table and are saved again at the next OK, or when the program ends.
    if (!saved)
      MsgBox(QStringLiteral("高手榜無法儲存，成績仍留在榜上，稍後會再試一次。"), MsgButtons::Ok,
             MsgIcon::Exclamation, QString(), this);
  }
  accept();  // hides the window, which ends the modal display
}

void TopTenWindow::closeEvent(QCloseEvent *e) {
  // The table closes through its OK picture; a close asked for by the window system while it
  // shows is refused. Any other close is an unload.
  if (e->spontaneous() && isVisible()) {
    e->ignore();
    return;
  }
  if (Variant() == TopTenVariant::SavedOnUnload || unsaved_) WriteRec();
  e->accept();
  deleteLater();
}

void TopTenWindow::paintEvent(QPaintEvent *e) {
  QDialog::paintEvent(e);
  const TwipsForm f(QSizeF(kWidth, kHeight));
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, false);
  // The green bar at the bottom that holds the OK picture.
  p.fillRect(f.rect(kInnerLeft, kBarTop, kInnerWidth, kBarHeight), kGreen);
  // Sixteen squares down each side: top-down on the left, bottom-up on the right.
  const double pitch = (kHeight - 2 * kSquareMargin) / 16.0;
  for (int k = 0; k < 16; ++k) {
    const double top = kSquareMargin + k * pitch + (pitch - kSquare) / 2;
    p.fillRect(f.rect(kSquareMargin + 30, top, kSquare, kSquare), kSquareColours[k % 7]);
    const double rightTop = kSquareMargin + (15 - k) * pitch + (pitch - kSquare) / 2;
    p.fillRect(f.rect(kWidth - kSquareMargin - 30 - kSquare, rightTop, kSquare, kSquare), kSquareColours[k % 7]);
  }
  // Framing lines: round the window, round the table and under the headings.
  const int w = std::max(1, f.px(30));
  p.setPen(QPen(kGreen, w));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(w / 2.0, w / 2.0, width() - w, height() - w));
  p.setPen(QPen(QColor(0, 90, 0), std::max(1, f.px(15))));
  p.drawRect(f.rect(kInnerLeft - 60, 60, kInnerWidth + 120, kHeight - 120));
  const QRect under = f.rect(kInnerLeft, 1290, kInnerWidth, 0);
  p.drawLine(under.left(), under.top(), under.right(), under.top());
}

TopTenWindow &TopTen() {
  // The load handler: a table made again after an unload reloads the remembered game.
  return ProgramForm<TopTenWindow>([](TopTenWindow &window) {
    if (Variant() == TopTenVariant::Standard) window.LoadScore(Key());
  });
}

} // namespace edu
