// The fixed dialogs on a real X server with a window manager (run by RunOnX.sh): the options
// dialogs, the speed dialogs without a close box, the message and input boxes show only the
// boxes their design gives them, in a title bar of their own; the window manager draws none
// (it would add a minimise and a maximise box), and none can be resized or maximised. Read
// from the hints the window manager goes by and sets. Skipped on any other platform.
#include "platform/Dialogs.h"
#include "platform/testing/TestSupport.h"
#include "shell/ctrl/OptionsDialog.h"
#include "shell/help/Help.h"
#include "shell/reg/Reg.h"
#include <QFile>
#include <QApplication>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <vector>
#include <xcb/xcb.h>

namespace {

xcb_connection_t *Connection() {
  auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(const char *name) {
  xcb_connection_t *c = Connection();
  xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
  const xcb_atom_t atom = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
  free(r);
  return atom;
}

QString AtomName(xcb_atom_t atom) {
  xcb_connection_t *c = Connection();
  xcb_get_atom_name_reply_t *r = xcb_get_atom_name_reply(c, xcb_get_atom_name(c, atom), nullptr);
  QString name = r ? QString::fromLatin1(xcb_get_atom_name_name(r), xcb_get_atom_name_name_length(r)) : QString();
  free(r);
  return name;
}

// A property of the window as 32-bit items (empty when it is not set).
std::vector<uint32_t> Property(const QWidget &w, const char *name) {
  xcb_connection_t *c = Connection();
  const auto id = static_cast<xcb_window_t>(w.winId());
  xcb_get_property_reply_t *r =
      xcb_get_property_reply(c, xcb_get_property(c, 0, id, Atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr);
  std::vector<uint32_t> items;
  if (r && r->format == 32) {
    const auto *v = static_cast<const uint32_t *>(xcb_get_property_value(r));
    items.assign(v, v + xcb_get_property_value_length(r) / 4);
  }
  free(r);
  return items;
}

QStringList Atoms(const QWidget &w, const char *name) {
  QStringList names;
  for (uint32_t a : Property(w, name)) names << AtomName(a);
  return names;
}

// What the window manager was told and what it made of it, once it has the window.
struct Seen {
  bool managed = false;
  std::vector<uint32_t> motif, normal, extents;
  QStringList types, actions;
  bool closeBox = false;
  bool active = false;   // it has the keyboard, without a title bar of the window manager's
  QImage shot;   // the screen over the dialog
  QRect at;      // the dialog on the screen
};

Seen Look(QWidget *dialog) {
  Seen s;
  if (!QTest::qWaitForWindowExposed(dialog, 5000)) return s;
  // Until the window manager has framed it (its extents and actions are set).
  for (int waited = 0; waited < 3000; waited += 20) {
    s.extents = Property(*dialog, "_NET_FRAME_EXTENTS");
    s.actions = Atoms(*dialog, "_NET_WM_ALLOWED_ACTIONS");
    if (s.extents.size() == 4 && !s.actions.isEmpty()) break;
    QTest::qWait(20);
  }
  QTest::qWait(100);
  s.managed = s.extents.size() == 4 && !s.actions.isEmpty();
  s.motif = Property(*dialog, "_MOTIF_WM_HINTS");
  s.normal = Property(*dialog, "WM_NORMAL_HINTS");
  s.types = Atoms(*dialog, "_NET_WM_WINDOW_TYPE");
  s.actions = Atoms(*dialog, "_NET_WM_ALLOWED_ACTIONS");
  s.closeBox = edu::HasCloseBox(*dialog);
  s.active = QTest::qWaitForWindowActive(dialog, 3000);
  // The dialog's window as the X server holds it, once it has been drawn (its title bar is no
  // longer the ground).
  const int barY = 6;
  for (int waited = 0; waited <= 2000; waited += 20) {
    s.at = dialog->frameGeometry();
    s.shot = dialog->screen()->grabWindow(dialog->winId()).toImage();
    if (!s.shot.isNull() && s.shot.pixelColor(8, barY).blue() > 100 && s.shot.pixelColor(8, barY).red() < 60) break;
    QTest::qWait(20);
  }
  return s;
}

// Runs look on the next modal window once it is up, then closes it with done.
void OnNextModal(std::function<void(QWidget *)> look, std::function<void(QWidget *)> done) {
  QTimer::singleShot(50, [look, done] {
    QWidget *w = QApplication::activeModalWidget();
    if (!w) {
      OnNextModal(look, done);
      return;
    }
    look(w);
    done(w);
  });
}

void ExpectOnlyItsOwnBoxes(const Seen &s, bool closeBox, const char *what) {
  SCOPED_TRACE(what);
  ASSERT_TRUE(s.managed) << "the window manager never framed it";
  EXPECT_EQ(s.types.value(0), "_NET_WM_WINDOW_TYPE_DIALOG");
  // The window manager is asked for no decoration (flags: decorations given; decorations: none),
  // and draws no title bar: no box of its own.
  ASSERT_GE(s.motif.size(), 3u);
  EXPECT_TRUE(s.motif[0] & 2u);
  EXPECT_EQ(s.motif[2], 0u);
  ASSERT_EQ(s.extents.size(), 4u);
  EXPECT_LE(s.extents[2], 2u) << "no title bar of the window manager's";
  // A fixed size: the minimum and the largest size are the same, so nothing resizes or maximises.
  ASSERT_GE(s.normal.size(), 9u);
  const uint32_t flags = s.normal[0];
  EXPECT_TRUE((flags & 16u) && (flags & 32u)) << "minimum and maximum size given";
  EXPECT_EQ(s.normal[5], s.normal[7]);
  EXPECT_EQ(s.normal[6], s.normal[8]);
  for (const char *a : {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE"})
    EXPECT_FALSE(s.actions.contains(QLatin1String(a))) << a;
  EXPECT_TRUE(s.active) << "the keyboard goes to it";
  // Its own title bar: the old dark blue, with the close box its design gives it, or none.
  EXPECT_EQ(s.closeBox, closeBox);
  ASSERT_FALSE(s.shot.isNull());
  const QColor bar = s.shot.pixelColor(8, 6);
  EXPECT_LT(bar.red(), 60) << "title bar at the top";
  EXPECT_GT(bar.blue(), 100);
}

// An options dialog of the games' scaffold, with or without its close box.
class Options : public edu::OptionsDialog {
public:
  Options(QWidget *owner, Border border) : OptionsDialog(owner, QSizeF(3360, 2460), QStringLiteral("選項"), border) {
    addOk({1020, 1740, 1320, 492});
    finishLoad();
  }

protected:
  bool Ok() override { return true; }
};

class DialogFrameOnX : public ::testing::Test {
protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server";
    owner.setGeometry(0, 0, 1280, 800);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner, 5000));
  }
  QWidget owner;
};

} // namespace

TEST_F(DialogFrameOnX, OptionsAndSpeedDialogsShowOnlyTheirOwnBoxes) {
  for (const auto border : {edu::OptionsDialog::Border::Fixed, edu::OptionsDialog::Border::ButtonOnly}) {
    const bool close = border == edu::OptionsDialog::Border::Fixed;
    Seen seen;
    auto *d = new Options(&owner, border);
    OnNextModal([&](QWidget *w) { seen = Look(w); }, [](QWidget *w) { static_cast<Options *>(w)->PressOk(); });
    d->exec();
    edu::test::SaveScreenshot(seen.shot, close ? "x_options_dialog" : "x_speed_dialog");
    ExpectOnlyItsOwnBoxes(seen, close, close ? "options dialog" : "speed dialog");
  }
}

TEST_F(DialogFrameOnX, MessageAndInputBoxesShowOnlyTheirOwnBoxes) {
  struct Case {
    edu::MsgButtons buttons;
    bool close;
    const char *name;
  };
  for (const Case &c : {Case{edu::MsgButtons::Ok, true, "x_message_box"}, Case{edu::MsgButtons::YesNo, false, "x_question_box"}}) {
    Seen seen;
    OnNextModal([&](QWidget *w) { seen = Look(w); },
                [](QWidget *w) {
                  for (QPushButton *b : w->findChildren<QPushButton *>()) {
                    b->click();
                    return;
                  }
                });
    edu::MsgBox(QStringLiteral("基本資料無法儲存，遊戲照常進行。"), c.buttons, edu::MsgIcon::Exclamation, QString(), &owner);
    edu::test::SaveScreenshot(seen.shot, c.name);
    ExpectOnlyItsOwnBoxes(seen, c.close, c.name);
  }
  Seen seen;
  OnNextModal([&](QWidget *w) { seen = Look(w); }, [](QWidget *w) { static_cast<QDialog *>(w)->reject(); });
  edu::InputBox(QStringLiteral("請輸入名字"), QStringLiteral("排行榜"), QString(), &owner);
  edu::test::SaveScreenshot(seen.shot, "x_input_box");
  ExpectOnlyItsOwnBoxes(seen, true, "input box");
}

TEST_F(DialogFrameOnX, TheQuestionnaireAndTheHelpWindowShowOnlyTheirCloseBox) {
  edu::FakeClock clock;
  clock.setNow(QDateTime(QDate(2024, 3, 5), QTime(9, 30)));
  edu::RegForm form(clock);
  Seen seen;
  OnNextModal([&](QWidget *w) { seen = Look(w); }, [](QWidget *w) { static_cast<QDialog *>(w)->reject(); });
  form.ShowModal();
  edu::test::SaveScreenshot(seen.shot, "x_questionnaire");
  ExpectOnlyItsOwnBoxes(seen, true, "questionnaire");

  const QString page = edu::test::NewTempFolder("xhelp") + "/help.htm";
  QFile f(page);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("<html><body><p>rules</p></body></html>");
  f.close();
  OnNextModal([&](QWidget *w) { seen = Look(w); }, [](QWidget *w) { static_cast<QDialog *>(w)->accept(); });
  edu::eduHelp().ShowHelp(page, QString());
  edu::test::SaveScreenshot(seen.shot, "x_help");
  ExpectOnlyItsOwnBoxes(seen, true, "help window");
}
