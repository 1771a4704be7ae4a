// Every help page that lists the bar's buttons names them as the program's bar captions them:
// a child looks for the word on the button under the mouse. The pages are read from the built
// suite, as the programs show them.
#include "resources/buttons/Buttons.h"
#include "platform/TextFile.h"
#include "platform/testing/TestSupport.h"
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// The page as text, one line per paragraph, list item or table cell; a list or a table ends
// with an empty line, as a part of a plain-text page does. The slider's table of buttons gives
// each caption cell as "name：".
QString PageText(const QString &page) {
  QString s = page;
  s.remove(QLatin1Char('\r'));
  if (!s.trimmed().startsWith(QLatin1Char('<'))) {
    s.replace(QRegularExpression(QStringLiteral("\\n[ \\t\\x{3000}]+(?=\\n)")), QStringLiteral("\n"));
    return s;
  }
  const QChar listEnd(1);
  s.remove(QRegularExpression(QStringLiteral("<(style|head)[^>]*>.*?</\\1>"),
                              QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption));
  s.replace(QRegularExpression(QStringLiteral("<td class=\"k\">(.*?)</td>")), QStringLiteral("\n\\1："));
  s.replace(QRegularExpression(QStringLiteral("</(ul|ol|table)>"), QRegularExpression::CaseInsensitiveOption), listEnd);
  s.replace(QRegularExpression(QStringLiteral("<(br|p|li|tr|td|h\\d|div)\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption),
            QStringLiteral("\n"));
  s.remove(QRegularExpression(QStringLiteral("<[^>]+>")));
  s.replace(QStringLiteral("&nbsp;"), QStringLiteral(" ")).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
  // The source's own line breaks and indents mean nothing: no empty lines but the list ends.
  s.replace(QRegularExpression(QStringLiteral("[ \\t\\x{3000}]*\\n\\s*")), QStringLiteral("\n"));
  s.replace(listEnd, QStringLiteral("\n\n"));
  return s;
}

// The names a page gives its buttons: in the part under a heading that speaks of the buttons
// (up to the first empty line after its entries), each "name：" at the start of a line or
// after a blank, names joined by "、" and quoted in 「」 taken one by one.
QStringList ButtonNames(const QString &text, bool *found) {
  QStringList names;
  *found = false;
  const QStringList lines = text.split(QLatin1Char('\n'));
  int i = 0;
  while (i < lines.size() && !(lines[i].contains(QStringLiteral("按鈕")) && !lines[i].contains(QStringLiteral("："))))
    ++i;
  if (i == lines.size()) return names;
  *found = true;
  static const QRegularExpression entry(QStringLiteral("(?:^|[\\s\\x{3000}])([^\\s\\x{3000}：，。]+)："));
  bool inEntries = false;
  for (++i; i < lines.size(); ++i) {
    const QString line = lines[i].trimmed();
    if (line.isEmpty()) {
      if (inEntries) break;
      continue;
    }
    inEntries = true;
    for (auto m = entry.globalMatch(lines[i]); m.hasNext();) {
      for (QString name : m.next().captured(1).split(QStringLiteral("、"))) {
        name.remove(QStringLiteral("「")).remove(QStringLiteral("」"));
        if (!name.isEmpty()) names << name;
      }
    }
  }
  return names;
}

// The captions of a program's bar: strings 901..915, the switches' other captions included.
QSet<QString> Captions(const QString &program) {
  edu::SetButtonProgram(program);
  QSet<QString> captions;
  for (int id = 901; id <= 915; ++id)
    if (const QString c = edu::ButtonCaption(id); !c.isEmpty()) captions.insert(c);
  edu::SetButtonProgram(QString());
  return captions;
}

struct Page {
  const char *program;
  const char *file;    // in the program's folder of the suite
  bool listsButtons;   // the page has a part about the bar's buttons
};

const Page Pages[] = {
    {"codebreak", "help.htm", true},  {"higherlower", "help.htm", true}, {"jigsaw", "help.htm", true},
    {"labyrinth", "help.htm", true},  {"pairs", "help.htm", true},       {"pegjump", "help.htm", true},
    {"phonics", "help.htm", false},   {"skyfire", "help.htm", false},    {"slider", "help.htm", true},
    {"snake", "snake.htm", true},     {"pebbles", "stohlp.txt", true},   {"tankfire", "U58Tank", true},
};

} // namespace

TEST(HelpPages, NameTheButtonsAsTheBarCaptionsThem) {
  for (const Page &p : Pages) {
    const QString path = edu::test::SuiteDir() + "/" + p.program + "/" + QString::fromUtf8(p.file);
    bool ok = false;
    const QString page = edu::ReadTextFileUtf8OrCp950(path, &ok);
    ASSERT_TRUE(ok) << path.toStdString();
    bool found = false;
    const QStringList names = ButtonNames(PageText(page), &found);
    EXPECT_EQ(found, p.listsButtons) << p.program;
    if (!p.listsButtons) continue;
    EXPECT_GE(names.size(), 3) << p.program;
    const QSet<QString> captions = Captions(QString::fromUtf8(p.program));
    for (const QString &name : names)
      EXPECT_TRUE(captions.contains(name)) << p.program << ": the page names a button \"" << name.toStdString()
                                           << "\" that its bar does not show";
  }
}

TEST(HelpPages, TheReaderFindsWrongNames) {
  // A page that calls the exit button "結束" and the table "排行榜".
  bool found = false;
  const QStringList names = ButtonNames(PageText(QStringLiteral(
      "<h2>其他按鈕</h2><ul><li><b>說明</b>：看這一頁。</li><li>「排行榜」：看分數。</li>"
      "<li><b>音樂</b>、<b>關音效</b>：關掉聲音。</li></ul><div>小秘訣：想一想。</div>")), &found);
  EXPECT_TRUE(found);
  EXPECT_EQ(names, (QStringList{"說明", "排行榜", "音樂", "關音效"}));
  const QStringList text = ButtonNames(
      PageText(QStringLiteral("四、右邊的按鈕\r\n　　初級：一堆　中級：二堆\r\n　　結束：離開遊戲\r\n　\r\n小祕訣：想一想")), &found);
  EXPECT_EQ(text, (QStringList{"初級", "中級", "結束"}));
}
