/*
 * Checks the button lookups against tables written out here, so a change to the compiled-in table
 * shows up as a failed comparison. Captions and picture names are compared per program, and
 * rendered pictures are judged by size, pixel ratio and a few sample pixels. The program choice is
 * global to the library, so each test sets the name it needs and the fixture clears it afterwards.
 * The last test paints the drawings on one sheet and examines the picture taken of it.
 */
#include "resources/buttons/Buttons.h"
#include "platform/testing/Pixels.h"
#include "platform/testing/TestSupport.h"
#include <QCoreApplication>
#include <QPainter>
#include <gtest/gtest.h>
#include <vector>

namespace {

// One expected column, shared by the programs it names; captions[i] belongs to string 901 + i, so
// the list needs 15 entries.
struct Column {
  std::vector<const char *> programs;
  std::vector<const char *> captions;  // strings 901..915, "" for none
};

// The caption table of the bar, one column per group of programs.
const std::vector<Column> kColumns = {
    {{"codebreak", "skyfire", "higherlower", "snake", "pebbles", "pegjump"},
     {"初級", "中級", "高級", "選項", "設計", "說明", "紀錄", "反悔", "重來", "音樂", "關音效", "離開", "音樂", "開音效", ""}},
    {{"labyrinth"},
     {"初級", "中級", "高級", "選項", "設計", "說明", "紀錄", "觀看", "選關", "音樂", "關音效", "離開", "音樂", "開音效", ""}},
    {{"tankfire", "phonics", "pairs", "jigsaw"},
     {"初級", "中級", "高級", "選項", "示範", "說明", "紀錄", "存檔", "讀檔", "關音樂", "關音效", "離開", "開音樂", "開音效", ""}},
    {{"slider"},
     {"初級", "中級", "高級", "選項", "示範", "說明", "紀錄", "存檔", "讀檔", "音樂", "音效", "離開", "設計", "列印", "反悔"}},
};

class ButtonsTest : public ::testing::Test {
protected:
  // An empty name hands the choice back to the application name. Without this, a program set by
  // one test would decide the lookups of the next.
  void TearDown() override { edu::SetButtonProgram(QString()); }
};

} // namespace

TEST_F(ButtonsTest, EveryProgramHasItsCaptionColumn) {
  for (const Column &c : kColumns)
    for (const char *program : c.programs) {
      edu::SetButtonProgram(program);
      for (int i = 0; i < 15; ++i)
        EXPECT_EQ(edu::ButtonCaption(901 + i), QString::fromUtf8(c.captions[i])) << program << " string " << 901 + i;
      // 900 and 916 lie just outside the range and must give an empty string instead of reading
      // beside the array.
      EXPECT_EQ(edu::ButtonCaption(900), "");
      EXPECT_EQ(edu::ButtonCaption(916), "");
    }
}

TEST_F(ButtonsTest, TheProgramNameChoosesTheColumnAndAnUnknownOneTakesTheFirst) {
  const QString before = QCoreApplication::applicationName();
  // Works only while no name is set through SetButtonProgram, since that would win. The capital L
  // also shows that names match without regard to case.
  QCoreApplication::setApplicationName("Labyrinth");
  EXPECT_EQ(edu::ButtonCaption(908), "觀看");
  QCoreApplication::setApplicationName("no such program");
  // String 908 tells the columns apart: the first has 反悔 where the labyrinth has 觀看.
  EXPECT_EQ(edu::ButtonCaption(908), "反悔");
  QCoreApplication::setApplicationName(before);
}

TEST_F(ButtonsTest, PicturesSuitTheCaptionsOfEachProgram) {
  const struct { const char *program; int id; const char *picture; } cases[] = {
      {"codebreak", 101, "level1"}, {"codebreak", 102, "level2"}, {"codebreak", 103, "level3"},
      {"codebreak", 104, "gear"},   {"codebreak", 105, "design"}, {"codebreak", 106, "help"},
      {"codebreak", 107, "trophy"}, {"codebreak", 108, "undo"},   {"codebreak", 109, "restart"},
      {"codebreak", 110, "music_on"}, {"codebreak", 111, "sound_on"}, {"codebreak", 112, "door"},
      {"codebreak", 113, "music_off"}, {"codebreak", 114, "sound_off"}, {"codebreak", 115, ""},
      {"labyrinth", 108, "watch"},  {"labyrinth", 109, "flag"},
      {"tankfire", 105, "demo"},    {"tankfire", 108, "disk"},    {"tankfire", 109, "folder"},
      {"slider", 113, "design"},    {"slider", 114, "printer"},   {"slider", 115, "undo"},
  };
  for (const auto &c : cases) {
    edu::SetButtonProgram(c.program);
    EXPECT_EQ(edu::ButtonPictureName(c.id), QString::fromUtf8(c.picture)) << c.program << " " << c.id;
  }
}

TEST_F(ButtonsTest, PicturesAreEightyDesignPixelsRenderedForTheScale) {
  edu::SetButtonProgram("slider");
  for (int id = 101; id <= 115; ++id) {
    if (id == 104) continue;  // replaced by the test's own drawing below
    const QImage one = edu::ButtonPicture(id, 1.0);
    ASSERT_FALSE(one.isNull()) << id;
    EXPECT_EQ(one.size(), QSize(80, 80));
    EXPECT_EQ(one.deviceIndependentSize(), QSizeF(80, 80));
    // A scale with a fraction: 80 x 2.25 = 180 real pixels, while the size in design pixels has to
    // stay 80.
    const QImage two = edu::ButtonPicture(id, 2.25);
    EXPECT_EQ(two.size(), QSize(180, 180));
    EXPECT_NEAR(two.deviceIndependentSize().width(), 80, 0.01);
    // Drawn: the middle of every picture is opaque, the very corner transparent.
    EXPECT_EQ(qAlpha(one.pixel(40, 40)), 255) << id;
    EXPECT_EQ(qAlpha(one.pixel(0, 0)), 0) << id;
  }
  edu::SetButtonProgram("pegjump");
  // Two ways to a null image: 115 is a valid id without a drawing in this program's set, and 100
  // is out of range.
  EXPECT_TRUE(edu::ButtonPicture(115).isNull());
  EXPECT_TRUE(edu::ButtonPicture(100).isNull());
}

TEST_F(ButtonsTest, AProgramsOwnDrawingReplacesAPicture) {
  edu::SetButtonProgram("codebreak");
  const QImage own = edu::ButtonPicture(104);
  // The table gives "gear" for 104, so equality with "flag" proves that the compiled-in override
  // was taken before the table was asked.
  EXPECT_EQ(own, edu::ButtonPictureNamed("flag", QSizeF(80, 80)));
  EXPECT_NE(own, edu::ButtonPictureNamed("gear", QSizeF(80, 80)));
}

TEST_F(ButtonsTest, ContactSheetOfEveryDrawing) {
  const QStringList names = {"level1", "level2", "level3", "gear", "design", "demo", "help",
                             "trophy", "undo", "restart", "watch", "flag", "disk", "folder",
                             "music_on", "music_off", "sound_on", "sound_off", "door", "printer"};
  const double scale = 1.5;
  const int cell = int(90 * scale), cols = 5;
  // Rows are rounded up: 20 names in 5 columns make (20 + 4) / 5 = 4 rows. With cells of 135
  // pixels the sheet is 675 x 630, the lowest 90 being the strip for the "ok" button.
  QImage sheet(cols * cell, int((names.size() + cols - 1) / cols) * cell + int(60 * scale), QImage::Format_RGB32);
  sheet.fill(Qt::black);
  QPainter p(&sheet);
  for (int i = 0; i < names.size(); ++i) {
    const QImage img = edu::ButtonPictureNamed(names[i], QSizeF(80, 80), scale);
    ASSERT_FALSE(img.isNull()) << names[i].toStdString();
    p.drawImage(QPointF((i % cols) * cell + 5 * scale, (i / cols) * cell + 5 * scale), img);
  }
  const QImage ok = edu::ButtonPictureNamed("ok", QSizeF(90, 36), scale);
  ASSERT_FALSE(ok.isNull());
  // Lands in the strip below the grid: 630 - 75 = 555, under the last row's end at 540.
  p.drawImage(QPointF(5 * scale, sheet.height() - 50 * scale), ok);
  // The painter must let go of the sheet before its pixels are used.
  p.end();
  // Every picture covers the middle of its cell.
  const QImage shot = edu::test::Shoot(sheet, "button_pictures");
  for (int i = 0; i < names.size(); ++i) {
    // For i = 7, column 2 and row 1, this is (337, 202). A drawing that left the black ground
    // showing there would fail.
    const QPoint middle(int((i % cols) * cell + 45 * scale), int((i / cols) * cell + 45 * scale));
    EXPECT_FALSE(edu::test::Near(shot.pixelColor(middle), Qt::black, 30)) << names[i].toStdString();
  }
}
