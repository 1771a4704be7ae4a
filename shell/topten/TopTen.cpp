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
#include <algorithm>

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

using Column = std::array<QString, 10>;

// The first row whose score is below score (equal scores stay above), or -1.
int RowBelow(const Column &scores, int32_t score) {
  for (int i = 0; i < 10; ++i)
    if (Val(scores[size_t(i)]) < score) return i;
  return -1;
}

// Rows above row (all rows when row is 10) whose score is higher than score.
int HigherAbove(const Column &scores, int32_t score, int row = 10) {
  int n = 0;
  for (int i = 0; i < row; ++i) n += Val(scores[size_t(i)]) > score;
  return n;
}

// Moves rows row .. 8 down one place (row 9 falls out) and puts score with an empty name in row.
void InsertRow(Column &names, Column &scores, int row, int32_t score) {
  for (int j = 9; j > row; --j) {
    names[size_t(j)] = names[size_t(j - 1)];
    scores[size_t(j)] = scores[size_t(j - 1)];
  }
  names[size_t(row)] = QString();
  scores[size_t(row)] = QString::number(score);
}

} // namespace

void SetTopTenVariant(TopTenVariant variant) { Variant() = variant; }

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
    if (unsaved()) WriteRec();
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

TopTenWindow::Rows TopTenWindow::shownRows() const {
  Rows rows;
  for (size_t i = 0; i < 10; ++i) {
    rows.names[i] = txtName[i]->text();
    rows.scores[i] = lblScore[i]->text();
  }
  return rows;
}

// Shows the rows; the new rows whose names are being typed are open, the others locked.
void TopTenWindow::showRows(const Rows &rows) {
  for (size_t i = 0; i < 10; ++i) {
    txtName[i]->setText(rows.names[i]);
    lblScore[i]->setText(rows.scores[i]);
  }
  lockAll();
  for (const NewRow &r : pending_) {
    if (!r.open || r.row < 0) continue;
    txtName[size_t(r.row)]->setReadOnly(false);
    txtName[size_t(r.row)]->setFocusPolicy(Qt::StrongFocus);
  }
}

// One step under the store's lock: reads the stored table, inserts the new rows that are not in
// it yet and, withNames, writes the typed names into the new rows, then stores the table. A row
// stored earlier is found again where the rows handed in since have moved it: below every
// higher score and below the equal scores that stood above it (a later equal score goes below
// it). newRows learns where its rows are now (-1: out of the table); shown is the table with
// the names typed so far. False when the store could not be read or written: nothing changes.
bool TopTenWindow::storedStep(std::vector<NewRow> &newRows, bool withNames, Rows *shown) {
  std::vector<QString> typed;
  for (const NewRow &r : newRows) typed.push_back(r.row >= 0 ? txtName[size_t(r.row)]->text() : QString());
  std::vector<NewRow> next;
  Rows table;
  const bool ok = UpdateSettings(kApp, Key(), [&](const StoredSetting &stored) -> std::optional<SettingValues> {
    next = newRows;
    for (size_t i = 0; i < 10; ++i) {
      table.names[i] = stored(QStringLiteral("Name%1").arg(i), QString());
      table.scores[i] = stored(QStringLiteral("Score%1").arg(i), QStringLiteral("0"));
    }
    bool changed = withNames;
    for (NewRow &r : next) {
      if (r.stored) continue;
      const int row = RowBelow(table.scores, r.score);
      r.row = -1;
      if (row < 0) continue;   // beats no row of the table as it is stored now
      InsertRow(table.names, table.scores, row, r.score);
      r.stored = true;
      r.equalAbove = row - HigherAbove(table.scores, r.score, row);
      changed = true;
    }
    for (NewRow &r : next) {
      if (!r.stored) continue;
      const int at = HigherAbove(table.scores, r.score) + r.equalAbove;
      auto waiting = [&](int i) { return Val(table.scores[size_t(i)]) == r.score && table.names[size_t(i)].isEmpty(); };
      r.row = -1;
      if (at < 10 && waiting(at)) {
        r.row = at;
      } else {
        // The table was changed some other way (by hand): the first row of that score still
        // without a name. None: the row has fallen out below ten higher ones.
        for (int i = 0; i < 10 && r.row < 0; ++i)
          if (waiting(i)) r.row = i;
      }
    }
    *shown = table;
    for (size_t k = 0; k < next.size(); ++k) {
      if (next[k].row < 0) continue;
      if (withNames) table.names[size_t(next[k].row)] = typed[k];
      shown->names[size_t(next[k].row)] = typed[k];
    }
    if (!changed) return std::nullopt;
    SettingValues values;
    for (size_t i = 0; i < 10; ++i) {
      values.append({QStringLiteral("Name%1").arg(i), table.names[i]});
      values.append({QStringLiteral("Score%1").arg(i), table.scores[i]});
    }
    return values;
  });
  if (!ok) return false;
  newRows = std::move(next);
  return true;
}

int TopTenWindow::ModifyScore(int32_t score) {
  // Called again while the table shows (a game's timer ran on): the new row goes in, and the
  // display already open takes both names.
  const bool showing = isVisible();
  if (!showing)
    for (NewRow &r : pending_) r.open = false;
  std::vector<NewRow> rows = pending_;
  rows.push_back({score, false, 0, -1, true});
  Rows table;
  int row = -1;
  if (Variant() == TopTenVariant::Standard && !Key().isEmpty() && storedStep(rows, false, &table)) {
    row = rows.back().row;
    // Rows that beat no row of the table as stored, or have fallen out of it, are gone.
    rows.erase(std::remove_if(rows.begin(), rows.end(), [](const NewRow &r) { return r.row < 0; }), rows.end());
    pending_ = std::move(rows);
    showRows(table);
  } else {
    // The row stays in the window for now (no stored table for this program, or the store
    // cannot take it at the moment); it goes into the store with its name.
    table = shownRows();
    row = RowBelow(table.scores, score);
    if (row < 0) return -1;
    InsertRow(table.names, table.scores, row, score);
    for (NewRow &r : pending_)
      if (r.row >= row) r.row = r.row + 1 < 10 ? r.row + 1 : -1;
    // A row pushed out of the table shown is gone unless the store has it.
    pending_.erase(std::remove_if(pending_.begin(), pending_.end(), [](const NewRow &r) { return r.row < 0 && !r.stored; }),
                   pending_.end());
    pending_.push_back({score, false, 0, row, true});
    showRows(table);
  }
  if (row < 0) return -1;
  txtName[size_t(row)]->setFocus();
  if (!showing) showModal();
  return row;
}

void TopTenWindow::ShowOnly() {
  // The rows as stored now, also those another copy of the game has added since the load.
  if (Variant() == TopTenVariant::Standard && !Key().isEmpty() && pending_.empty()) {
    Rows rows;
    for (size_t i = 0; i < 10; ++i) {
      rows.names[i] = GetSetting(kApp, Key(), QStringLiteral("Name%1").arg(i));
      rows.scores[i] = GetSetting(kApp, Key(), QStringLiteral("Score%1").arg(i), QStringLiteral("0"));
    }
    showRows(rows);
  }
  for (NewRow &r : pending_) r.open = false;
  lockAll();
  showModal();
}

bool TopTenWindow::WriteRec() {
  if (Key().isEmpty()) return true;
  std::vector<NewRow> rows = pending_;
  Rows table;
  if (!storedStep(rows, true, &table)) return false;
  pending_.clear();
  showRows(table);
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
  for (NewRow &r : pending_) r.open = false;   // the names are typed
  accept();  // hides the window, which ends the modal display
}

void TopTenWindow::closeEvent(QCloseEvent *e) {
  // The table closes through its OK picture; a close asked for by the window system while it
  // shows is refused. Any other close is an unload.
  if (e->spontaneous() && isVisible()) {
    e->ignore();
    return;
  }
  if (Variant() == TopTenVariant::SavedOnUnload || unsaved()) WriteRec();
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
