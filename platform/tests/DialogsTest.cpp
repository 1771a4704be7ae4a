#include "platform/App.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/Process.h"
#include "platform/TestClock.h"
#include "platform/testing/TestSupport.h"
#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QTextLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRawFont>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace edu;

namespace {
// Runs check on the next modal box once it shows, then presses the button with text press.
void OnNextBox(std::function<void(QWidget *)> check, const QString &press) {
  QTimer::singleShot(0, [check, press] {
    QWidget *box = QApplication::activeModalWidget();
    if (!box) {
      OnNextBox(check, press);
      return;
    }
    check(box);
    for (QPushButton *b : box->findChildren<QPushButton *>())
      if (b->text() == press) {
        b->click();
        return;
      }
    box->close();
  });
}

// The number of rows of img between its first and last row that holds a dark pixel.
int InkRows(const QImage &img) {
  int top = -1, bottom = -1;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (qGray(img.pixel(x, y)) < 100) {
        if (top < 0) top = y;
        bottom = y;
        break;
      }
  return top < 0 ? 0 : bottom - top + 1;
}

QStringList ButtonTexts(QWidget *box) {
  QStringList t;
  for (QPushButton *b : box->findChildren<QPushButton *>()) t << b->text();
  t.sort();
  return t;
}
} // namespace

TEST(Dialogs, MessageBoxesHaveChineseButtons) {
  struct Case {
    MsgButtons buttons;
    MsgIcon icon;
    QStringList texts;
    const char *press;
    MsgResult result;
  };
  const Case cases[] = {
      {MsgButtons::Ok, MsgIcon::Information, {"確定"}, "確定", MsgResult::Ok},
      {MsgButtons::OkCancel, MsgIcon::Question, {"取消", "確定"}, "取消", MsgResult::Cancel},
      {MsgButtons::YesNo, MsgIcon::Exclamation, {"否", "是"}, "是", MsgResult::Yes},
      {MsgButtons::YesNoCancel, MsgIcon::Question, {"取消", "否", "是"}, "否", MsgResult::No},
      {MsgButtons::RetryCancel, MsgIcon::Critical, {"取消", "重試"}, "重試", MsgResult::Retry},
      {MsgButtons::YesNo, MsgIcon::None, {"否", "是"}, "", MsgResult::No},  // closed otherwise
  };
  for (const Case &c : cases) {
    QStringList texts;
    QString title;
    QFont textFont, buttonFont;
    int inkHeight = 0;
    OnNextBox(
        [&](QWidget *box) {
          texts = ButtonTexts(box);
          title = box->windowTitle();
          for (QLabel *l : box->findChildren<QLabel *>())
            if (l->text() == QStringLiteral("要再玩一次嗎？")) {
              textFont = l->font();
              inkHeight = InkRows(l->grab().toImage());
            }
          buttonFont = box->findChildren<QPushButton *>().value(0)->font();
        },
        QString::fromUtf8(c.press));
    EXPECT_EQ(MsgBox(QStringLiteral("要再玩一次嗎？"), c.buttons, c.icon), c.result);
    QStringList want = c.texts;
    want.sort();
    EXPECT_EQ(texts, want);
    EXPECT_EQ(title, ProgramTitle());
    // Text a child can read: the Ming face at the size of a game's own texts on this screen.
    EXPECT_EQ(QFontInfo(textFont).family(), QStringLiteral("AR PL UMing TW"));
    EXPECT_EQ(textFont.pixelSize(), BoxFont().pixelSize());
    EXPECT_EQ(buttonFont.pixelSize(), BoxFont().pixelSize());
    EXPECT_GE(BoxFont().pixelSize(), 16);
    EXPECT_GE(inkHeight, BoxFont().pixelSize() * 3 / 4) << "the text as drawn";
  }
}

TEST(Dialogs, MessageTextsBreakBetweenPhrases) {
  // One unit a character, so the cases read as counts.
  const auto chars = [](const QString &piece) { return int(piece.size()); };
  const struct {
    const char16_t *text;
    int width;
    QStringList lines;
  } cases[] = {
      // The questionnaire's notice on a box too narrow for it: after the comma, not "行。" alone.
      {u"基本資料無法儲存，遊戲照常進行。", 14, {"基本資料無法儲存，", "遊戲照常進行。"}},
      {u"基本資料無法儲存，遊戲照常進行。", 16, {"基本資料無法儲存，遊戲照常進行。"}},
      {u"高手榜無法儲存，成績仍留在榜上，稍後會再試一次。", 17, {"高手榜無法儲存，成績仍留在榜上，", "稍後會再試一次。"}},
      {u"高手榜無法儲存，成績仍留在榜上，稍後會再試一次。", 10, {"高手榜無法儲存，", "成績仍留在榜上，", "稍後會再試一次。"}},
      // Marks that follow a mark, and closing quotes, stay on its line; own line breaks stay.
      {u"您確定要結束本遊戲嗎?\n那會影響分數喔!!!", 12, {"您確定要結束本遊戲嗎?", "那會影響分數喔!!!"}},
      {u"他說：「好！」我們走吧。", 8, {"他說：「好！」", "我們走吧。"}},
      {u"他說：「好！」我們走吧。", 6, {"他說：", "「好！」", "我們走吧。"}},
      {u"詞庫裡沒有夠長的句子,不能玩這一級。", 12, {"詞庫裡沒有夠長的句子,", "不能玩這一級。"}},
      // A phrase wider than a line is cut evenly: no short tail with the full stop.
      {u"一二三四五六七八九十。", 5, {"一二三四", "五六七八", "九十。"}},
      {u"這一局的紀錄無法儲存遊戲照常進行。", 14, {"這一局的紀錄無法儲", "存遊戲照常進行。"}},
      {u"高級", 1, {"高", "級"}},
      {u"", 10, {""}},
      {u"3.5 分", 3, {"3.5", "分"}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
    const QStringList lines = PhraseLines(QString::fromUtf16(c.text), c.width, chars);
    EXPECT_EQ(lines, c.lines);
  }
}

TEST(Dialogs, AMessageBoxShowsItsTextInWholePhrases) {
  for (const QString &text : {QStringLiteral("基本資料無法儲存，遊戲照常進行。"),
                             QStringLiteral("高手榜無法儲存，成績仍留在榜上，稍後會再試一次。"),
                             QStringLiteral("這一局的紀錄無法儲存，遊戲照常進行。")}) {
    SCOPED_TRACE(text.toStdString());
    QString shown;
    bool wraps = true;
    int widest = 0, screen = 0;
    OnNextBox(
        [&](QWidget *box) {
          QLabel *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
          ASSERT_NE(label, nullptr);
          shown = label->text();
          wraps = label->wordWrap();
          for (const QString &line : shown.split('\n')) widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
          screen = box->screen()->availableGeometry().width();
        },
        QStringLiteral("確定"));
    MsgBox(text, MsgButtons::Ok, MsgIcon::Exclamation);
    // The lines as given, none wrapped again by the box, each ending at a phrase's mark.
    EXPECT_FALSE(wraps) << shown.toStdString();
    EXPECT_EQ(QString(shown).remove('\n'), text);
    for (const QString &line : shown.split('\n')) {
      EXPECT_TRUE(line.endsWith(QStringLiteral("，")) || line.endsWith(QStringLiteral("。"))) << line.toStdString();
      EXPECT_GE(line.size(), 5) << line.toStdString();
    }
    EXPECT_LE(widest, std::min(screen / 2, 500));
  }
}

namespace {
// A key sent to the widget that has the focus in the box, as the window system delivers it.
void SendKey(QWidget *box, QEvent::Type type, Qt::Key key, bool autoRepeat = false) {
  QWidget *to = box->focusWidget() ? box->focusWidget() : box;
  QKeyEvent e(type, key, Qt::NoModifier, key == Qt::Key_Space ? QStringLiteral(" ") : QString(), autoRepeat);
  QApplication::sendEvent(to, &e);
}
void Tap(QWidget *box, Qt::Key key) {
  SendKey(box, QEvent::KeyPress, key);
  SendKey(box, QEvent::KeyRelease, key);
}
} // namespace

TEST(Dialogs, KeysHeldOrPressedAtOnceDoNotAnswerAMessageBox) {
  TestClock clock;
  // The child fires with Space: the key is down as the box comes up, repeats, is let go, and
  // is tapped again and again; Enter and Esc too, all within half a second.
  bool openAfterEarlyKeys = false, openAfterHalfSecond = false;
  QTimer::singleShot(0, [&] {
    QWidget *box = QApplication::activeModalWidget();
    ASSERT_NE(box, nullptr);
    for (int i = 0; i < 5; ++i) SendKey(box, QEvent::KeyPress, Qt::Key_Space, true);
    SendKey(box, QEvent::KeyRelease, Qt::Key_Space);
    clock.advance(200);
    Tap(box, Qt::Key_Space);
    Tap(box, Qt::Key_Return);
    clock.advance(250);
    Tap(box, Qt::Key_Escape);
    Tap(box, Qt::Key_Space);
    openAfterEarlyKeys = box->isVisible();
    // Half a second after it showed, a key pressed down while the box was up answers it; one
    // still held from before does not.
    clock.advance(100);
    SendKey(box, QEvent::KeyPress, Qt::Key_Space, true);
    SendKey(box, QEvent::KeyRelease, Qt::Key_Space);
    openAfterHalfSecond = box->isVisible();
    Tap(box, Qt::Key_Space);
  });
  EXPECT_EQ(MsgBox(QStringLiteral("詞語的次序錯了"), MsgButtons::Ok, MsgIcon::None, QStringLiteral("次序錯誤")), MsgResult::Ok);
  EXPECT_TRUE(openAfterEarlyKeys);
  EXPECT_TRUE(openAfterHalfSecond);

  // A click answers it at once.
  bool clicked = false;
  QTimer::singleShot(0, [&] {
    QWidget *box = QApplication::activeModalWidget();
    ASSERT_NE(box, nullptr);
    for (QPushButton *b : box->findChildren<QPushButton *>())
      if (b->text() == QStringLiteral("否")) {
        QTest::mouseClick(b, Qt::LeftButton);
        clicked = true;
      }
  });
  EXPECT_EQ(MsgBox(QStringLiteral("要再玩一次嗎？"), MsgButtons::YesNo), MsgResult::No);
  EXPECT_TRUE(clicked);

  // Enter pressed later takes the default button; Esc the cancel button.
  for (const auto &[key, answer] : {std::pair{Qt::Key_Return, MsgResult::Ok}, std::pair{Qt::Key_Escape, MsgResult::Cancel}}) {
    QTimer::singleShot(0, [&, key = key] {
      QWidget *box = QApplication::activeModalWidget();
      ASSERT_NE(box, nullptr);
      clock.advance(600);
      Tap(box, key);
    });
    EXPECT_EQ(MsgBox(QStringLiteral("存檔嗎？"), MsgButtons::OkCancel), answer);
  }
}

TEST(Dialogs, InputBoxAndHooks) {
  OnNextBox([](QWidget *box) { box->findChild<QLineEdit *>()->setText(QStringLiteral("小明")); }, QStringLiteral("確定"));
  EXPECT_EQ(InputBox(QStringLiteral("請輸入名字"), QStringLiteral("排行榜"), QStringLiteral("無名")), QStringLiteral("小明"));
  QStringList texts;
  OnNextBox([&](QWidget *box) { texts = ButtonTexts(box); }, QStringLiteral("取消"));
  EXPECT_EQ(InputBox(QStringLiteral("請輸入名字"), QString(), QStringLiteral("無名")), QString());
  EXPECT_EQ(texts, QStringList({"取消", "確定"}));

  QString seen;
  SetMsgBoxHook([&](const QString &text, MsgButtons b, MsgIcon i, const QString &title) {
    seen = text + "|" + title;
    return b == MsgButtons::YesNo && i == MsgIcon::Question ? MsgResult::Yes : MsgResult::Cancel;
  });
  SetInputBoxHook([](const QString &prompt, const QString &, const QString &def) { return prompt + def; });
  EXPECT_EQ(MsgBox("q", MsgButtons::YesNo, MsgIcon::Question, "t"), MsgResult::Yes);
  EXPECT_EQ(seen, "q|t");
  EXPECT_EQ(MsgBox("r"), MsgResult::Cancel);
  EXPECT_EQ(seen, "r|" + ProgramTitle());
  EXPECT_EQ(InputBox("a", "b", "c"), "ac");
  SetMsgBoxHook({});
  SetInputBoxHook({});
}

TEST(Fonts, OldFontNamesResolveToFacesWithZhuyin) {
  struct Case {
    const char *name;
    QStringList faces;
    bool chinese;
  };
  const Case cases[] = {
      {"標楷體", {"TW-Kai", "AR PL UKai TW"}, true},
      {"新細明體", {"AR PL UMing TW"}, true},
      {"細明體", {"AR PL UMing TW"}, true},
      {"Arial", {"Liberation Sans"}, false},
      {"Arial Black", {"Liberation Sans"}, false},
      {"MS Sans Serif", {"Liberation Sans"}, false},
      {"Times New Roman", {"Liberation Serif"}, false},
      {"Garamond", {"P052"}, false},
  };
  const QString zhuyin = QStringLiteral("ㄅㄆㄇㄈㄉㄧㄨㄩˊˇˋ˙");
  const QString hanzi = QStringLiteral("注音一二三龜");
  for (const Case &c : cases) {
    const QFont f = MakeFont(QString::fromUtf8(c.name), 12);
    // A face installed by several foundries is named with the foundry: "P052 [UKWN]".
    const QString face = QFontInfo(f).family().section(QStringLiteral(" ["), 0, 0);
    EXPECT_TRUE(c.faces.contains(face)) << c.name << " -> " << QFontInfo(f).family().toStdString();
    if (!c.chinese) continue;
    const QRawFont raw = QRawFont::fromFont(f);
    ASSERT_TRUE(raw.isValid());
    for (QChar ch : zhuyin + hanzi) EXPECT_TRUE(raw.supportsCharacter(ch)) << c.name << " " << QString(ch).toStdString();
  }
  EXPECT_DOUBLE_EQ(MakeFont("Arial", 20, true).pointSizeF(), 20);
  EXPECT_TRUE(MakeFont("Arial", 20, true).bold());
  // Zhuyin in a Latin font still finds a face that has it.
  QFont arial = MakeFont("Arial", 12);
  const QStringList fallbacks = QFont::substitutes("Arial");
  bool found = false;
  for (const QString &fam : QStringList{QFontInfo(arial).family()} + fallbacks)
    found = found || QRawFont::fromFont(QFont(fam)).supportsCharacter(QChar(0x3105));
  EXPECT_TRUE(found);
}

namespace {
// The face that draws text in font f (the first face when several take part).
QString FaceOf(const QFont &f, const QString &text) {
  QTextLayout layout(text, f);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  const QList<QGlyphRun> runs = layout.glyphRuns();
  return runs.isEmpty() ? QString() : runs.front().rawFont().familyName();
}
} // namespace

TEST(Fonts, ChineseInAnyFaceTakesTheTaiwanForms) {
  // Without a face of their own for Chinese, the toolkit's font, the Latin faces and the
  // Garamond draw Chinese and Zhuyin letters with the Taiwan Ming face; the Kai names with Kai.
  const QFont fonts[] = {QApplication::font(), QFontDatabase::systemFont(QFontDatabase::FixedFont), MakeFont("Arial", 12),
                         MakeFont("Arial Black", 12), MakeFont("Times New Roman", 12), MakeFont("MS Sans Serif", 8),
                         MakeFont("Garamond", 12), MakeFont("Sans Serif", 12), MakeFont("serif", 12),
                         MakeFont(QStringLiteral("新細明體"), 9), MakeFont(QStringLiteral("細明體"), 9)};
  for (const QFont &f : fonts)
    for (const QString &text : {QStringLiteral("這"), QStringLiteral("說"), QStringLiteral("ㄅ"), QStringLiteral("ㄩ")})
      EXPECT_EQ(FaceOf(f, text).toLower(), "ar pl uming tw") << f.family().toStdString() << " " << text.toStdString();
  for (const QString &text : {QStringLiteral("這"), QStringLiteral("ㄅ"), QStringLiteral("ˋ")}) {
    const QString kai = FaceOf(MakeFont(QStringLiteral("標楷體"), 12), text).toLower();
    EXPECT_TRUE(kai == "tw-kai" || kai == "ar pl ukai tw") << kai.toStdString();
  }
  // Latin letters keep the face the name stands for.
  EXPECT_EQ(FaceOf(QApplication::font(), "Ab").toLower(), QFontInfo(QApplication::font()).family().toLower());
  EXPECT_EQ(FaceOf(MakeFont("Arial", 12), "Ab").toLower(), "liberation sans");
  EXPECT_EQ(FaceOf(MakeFont("Garamond", 12), "Ab").toLower(), "p052");
}

TEST(App, InitProgramSetsNameTitleAndRandomStart) {
  QApplication *app = qobject_cast<QApplication *>(QCoreApplication::instance());
  ASSERT_NE(app, nullptr);
  const QString oldName = QCoreApplication::applicationName(), oldTitle = ProgramTitle();
  InitProgram(*app, QStringLiteral("pairs"), QStringLiteral("記憶配對"));
  EXPECT_EQ(QCoreApplication::applicationName(), "pairs");
  EXPECT_EQ(ProgramTitle(), QStringLiteral("記憶配對"));
  EXPECT_EQ(QFont::substitutes(QStringLiteral("標楷體")).value(0).toLower(), "tw-kai");
  // The toolkit's file and print dialogs are in Traditional Chinese.
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("取消"));
  InitProgram(*app, oldName, oldTitle);
}

TEST(Process, StartProgramDetachedOrReportsFailure) {
  const QString dir = test::NewTempFolder("proc");
  const QString out = dir + "/started.txt";
  QDir().mkpath(dir + "/Game");
  {
    QFile f(dir + "/Game/Game");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("#!/bin/sh\necho \"$EDU_WINDOW_STATE $(pwd)\" > '%1'\n").arg(out).toUtf8());
    f.close();
    f.setPermissions(f.permissions() | QFile::ExeOwner);
    QFile n(dir + "/Game/notes.txt");
    ASSERT_TRUE(n.open(QIODevice::WriteOnly));
  }
  EXPECT_FALSE(StartProgram(dir + "/Game/none.exe"));
  EXPECT_FALSE(StartProgram(dir + "/Game/notes.txt"));
  EXPECT_FALSE(StartProgram(QString()));
  EXPECT_FALSE(StartProgram(dir));  // a folder is no program
  {
    // Marked as a program but no program at all: the start fails and says so.
    QDir().mkpath(dir + "/Broken");
    QFile b(dir + "/Broken/Broken");
    ASSERT_TRUE(b.open(QIODevice::WriteOnly));
    b.write(QByteArray("\x7f\x45\x4c\x46garbage", 11));
    b.close();
    b.setPermissions(b.permissions() | QFile::ExeOwner);
    EXPECT_FALSE(StartProgram(dir + "\\Broken\\Broken.exe"));
  }
  QElapsedTimer t;
  t.start();
  ASSERT_TRUE(StartProgram(dir + "\\GAME\\Game.EXE"));
  EXPECT_LT(t.elapsed(), 2000);  // it did not wait
  while (!QFile::exists(out) && t.elapsed() < 10000) QTest::qWait(10);
  QFile f(out);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(f.readAll()).trimmed(), "maximized " + dir + "/Game");
}
