#include "games/slider/rules/SavedGame.h"
#include "platform/Runtime.h"
#include "platform/TextFile.h"

namespace slider {

namespace {

QString CellLine(double first, Cell at) {
  return edu::Str(first) + QLatin1Char(',') + edu::Str(at.c) + QLatin1Char(',') + edu::Str(at.r);
}
QString CellLine(Cell at) { return edu::Str(at.c) + QLatin1Char(',') + edu::Str(at.r); }

const QString MarkHistoryEnd = QStringLiteral("C");
const QString MarkPiecesEnd = QStringLiteral("N");
const QString MarkScore = QStringLiteral("SCORE");

// Reading item by item; running out of data before an item is a read error.
class Items {
public:
  explicit Items(const QString &text) : reader_(text) {}
  bool failed = false;
  QString text() {
    if (reader_.atEnd()) {
      failed = true;
      return QString();
    }
    return reader_.readString();
  }
  double number() {
    if (reader_.atEnd()) {
      failed = true;
      return 0;
    }
    return reader_.readNumber();
  }

private:
  edu::ItemReader reader_;
};

} // namespace

QStringList BoardBlockLines(const Play &play) {
  const Board &b = play.board;
  QStringList lines;
  lines << MarkHistoryEnd;
  lines << CellLine(0, b.pos[0]);
  for (int p = 1; p < PieceCount; ++p)
    if (b.visible[p]) lines << CellLine(p, b.pos[p]);
  lines << MarkPiecesEnd << CellLine(b.empty[0]) << CellLine(b.empty[1]);
  lines << MarkScore << play.ScoreText << edu::Str(play.StepsTaken) << edu::Str(play.UndoPenalty)
        << play.level.PassName;
  return lines;
}

QStringList SavedGameLines(const Play &play) { return play.steps.StepLines() + BoardBlockLines(play); }

bool SaveGameFile(const QString &path, const Play &play) {
  return edu::WriteTextLines(path, SavedGameLines(play));
}

QString LoadMessage(LoadStatus status) {
  switch (status) {
  case LoadStatus::ReadError: return QStringLiteral("讀檔錯誤");
  case LoadStatus::FormatError: return QStringLiteral("錯誤的檔案格式");
  case LoadStatus::Ok: break;
  }
  return QString();
}

LoadOutcome LoadGameText(const QString &text, Play &play) {
  // Everything is read into a copy; the game takes it only when the whole file was read and
  // its board can be played. A load that does not complete leaves the game as it was.
  Play next = play;
  Items in(text);
  auto fail = [](LoadStatus status) { return LoadOutcome{status, false}; };

  // The history, up to "C". A history longer than the list holds is no saved game: the game
  // could take no further move.
  next.steps.ClearSteps();
  for (;;) {
    const QString item = in.text();
    if (in.failed) return fail(LoadStatus::ReadError);
    if (item == MarkHistoryEnd) break;
    const double direction = in.number();
    if (in.failed) return fail(LoadStatus::ReadError);
    if (!next.steps.PushStep(StepRecord{edu::CInt(edu::Val(item)), edu::CLng(direction)}))
      return fail(LoadStatus::FormatError);
  }

  // The pieces, up to "N": every piece but the 2 x 2 hidden first.
  Board &board = next.board;
  for (int p = 1; p < PieceCount; ++p) board.visible[p] = false;
  for (;;) {
    const QString item = in.text();
    if (in.failed) return fail(LoadStatus::ReadError);
    if (item == MarkPiecesEnd) break;
    const int v = edu::CInt(edu::Val(item));
    const int16_t c = edu::CInt(in.number());
    const int16_t r = edu::CInt(in.number());
    if (in.failed) return fail(LoadStatus::ReadError);
    if (!IsPiece(v)) continue;   // no such piece: its column and row are passed over
    board.pos[v] = Cell{c, r};
    board.visible[v] = true;
  }

  // The empty cells.
  for (int k = 0; k < 2; ++k) {
    const int16_t c = edu::CInt(in.number());
    const int16_t r = edu::CInt(in.number());
    if (in.failed) return fail(LoadStatus::ReadError);
    board.empty[k] = Cell{c, r};
  }

  // The score, the counters and the level name.
  const QString marker = in.text();
  if (in.failed) return fail(LoadStatus::ReadError);
  if (marker != MarkScore) return fail(LoadStatus::FormatError);
  next.ScoreText = in.text();
  const double steps = in.number();
  const double penalty = in.number();
  next.level.PassName = in.text();
  if (in.failed) return fail(LoadStatus::ReadError);
  next.StepsTaken = edu::CInt(steps);
  next.UndoPenalty = edu::CInt(penalty);
  if (!board.IsConsistent()) return LoadOutcome{LoadStatus::FormatError, true};
  play = std::move(next);
  return LoadOutcome{};
}

LoadOutcome LoadGameFile(const QString &path, Play &play) {
  bool ok = false;
  const QString text = path.isEmpty() ? QString() : edu::ReadTextFile(path, &ok);
  if (!ok) return LoadOutcome{LoadStatus::ReadError, false};
  return LoadGameText(text, play);
}

QStringList PlayLogHead(const Play &play, const QString &answersLine, const QString &title, int16_t result) {
  QStringList lines;
  // The result line in the print form of numbers, as the shell's play log writes it.
  lines << answersLine << title << play.steps.StepLines() << edu::Str(result);
  return lines;
}

QStringList PlayLogLines(const Play &play, const QString &answersLine, const QString &title, int16_t result) {
  return PlayLogHead(play, answersLine, title, result) + BoardBlockLines(play);
}

} // namespace slider
