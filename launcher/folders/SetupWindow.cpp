/*
 * Builds a fixed-size window with six path fields and three buttons, and carries the field texts
 * to and from the shared settings. The constructor creates the widgets from twip measures scaled
 * to the screen and then fills the fields with the loaded rows. ShowRows writes into the fields
 * through their pointers, so it must run after the loop that creates them. The default button
 * changes nothing but the fields; storing happens in Store, on the third button.
 */
#include "launcher/folders/SetupWindow.h"
#include "launcher/folders/SharedFolders.h"
#include "platform/Design.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/Pictures.h"
#include "resources/folders/FoldersResources.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace folders {

namespace {

// The client area in twips, and the rows and buttons laid out in it.
constexpr double ClientWidth = 5880, ClientHeight = 3120;
constexpr double LabelLeft = 180, LabelWidth = 860, TextLeft = 1080, TextWidth = 4560;
constexpr double RowTop = 150, RowStep = 420, RowHeight = 330;
constexpr double ButtonTop = 2640, ButtonWidth = 1260, ButtonHeight = 360;
// The last button ends at 4380 + 1260 = 5640 twips, the same right edge as the text fields at 1080
// + 4560.
constexpr double ButtonLeft[3] = {1080, 2730, 4380};

// The window keeps the proportions it had on a 640 x 480 screen.
double ScreenScale() { return edu::ScreenScale(QSizeF(9600, 7200)); }

QIcon WindowIcon() {
  InitFoldersResources();
  QIcon icon;
  for (int side : {32, 64, 128})
    icon.addPixmap(QPixmap::fromImage(edu::RenderSvg(QStringLiteral(":/folders/edusuite-folders.svg"), QSize(side, side))));
  return icon;
}

} // namespace

SetupWindow::SetupWindow(const QString &programFolder, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint), folder_(programFolder) {
  setWindowTitle(QStringLiteral("新紀元遊戲環境設定程式"));
  setWindowIcon(WindowIcon());
  const double s = ScreenScale();
  auto rect = [s](double l, double t, double w, double h) {
    return edu::DesignScale(QSizeF(ClientWidth, ClientHeight),
                            QSize(int(ClientWidth / edu::TwipsPerPixel * s + 0.5), int(ClientHeight / edu::TwipsPerPixel * s + 0.5)))
        .rect(l, t, w, h);
  };
  QFont font = edu::MakeFont(QStringLiteral("新細明體"), 9);
  // The pixel size replaces the point size given above, so the text grows with the window; the
  // floor of 1 is there because Qt refuses a pixel size of zero.
  font.setPixelSize(std::max(1, int(9 * edu::TwipsPerPoint / edu::TwipsPerPixel * s + 0.5)));
  setFont(font);

  for (int i = 0; i < 8; ++i) {
    const bool shown = i < RowCount;
    auto *label = new QLabel(shown ? QString::fromUtf8(Rows[size_t(i)].label) : QStringLiteral("注音表"), this);
    auto *text = new QLineEdit(this);
    // Row 5 stands at 150 + 5 * 420 = 2250 and ends at 2580, above the buttons at 2640. The hidden
    // rows 6 and 7 share that place.
    const double top = RowTop + (shown ? i : RowCount - 1) * RowStep;
    label->setGeometry(rect(LabelLeft, top, LabelWidth, RowHeight));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    text->setGeometry(rect(TextLeft, top, TextWidth, RowHeight));
    label->setBuddy(text);
    label->setVisible(shown);
    text->setVisible(shown);
    labels_[size_t(i)] = label;
    txtPath_[size_t(i)] = text;
  }
  const QString captions[3] = {QStringLiteral("預設值"), QStringLiteral("共用型"), QStringLiteral("確定")};
  QPushButton **buttons[3] = {&cmdDefault_, &cmdSystem_, &cmdOk_};
  for (int b = 0; b < 3; ++b) {
    *buttons[b] = new QPushButton(captions[b], this);
    (*buttons[b])->setGeometry(rect(ButtonLeft[b], ButtonTop, ButtonWidth, ButtonHeight));
  }
  connect(cmdDefault_, &QPushButton::clicked, this, [this] { ShowRows(DefaultRows(folder_)); });
  // "共用型" does nothing.
  connect(cmdOk_, &QPushButton::clicked, this, &SetupWindow::Store);

  // Must stay the same rounding as in rect above, or the rows would be laid out for another window
  // size.
  setFixedSize(int(ClientWidth / edu::TwipsPerPixel * s + 0.5), int(ClientHeight / edu::TwipsPerPixel * s + 0.5));
  ShowRows(LoadRows(folder_));
}

void SetupWindow::ShowRows(const QStringList &rows) {
  // A list that is too short blanks the remaining fields instead of being read past its end.
  for (int i = 0; i < RowCount; ++i) txtPath_[size_t(i)]->setText(i < rows.size() ? rows[i] : QString());
}

void SetupWindow::Store() {
  QStringList rows;
  for (int i = 0; i < RowCount; ++i) rows << txtPath_[size_t(i)]->text();
  // The rows are stored as they stand; a store that fails is told, not passed over.
  if (!SaveRows(rows))
    edu::MsgBox(QStringLiteral("無法儲存設定。"), edu::MsgButtons::Ok, edu::MsgIcon::Exclamation, QString(), this);
}

} // namespace folders
