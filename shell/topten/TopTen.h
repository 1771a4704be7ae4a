#pragma once
// The top-ten table "高 手 上 榜": ten rows of name and score per game, kept in the settings
// store under application "TopRec", section = the game key, keys "Name0".."Name9" and
// "Score0".."Score9". A game loads its table once (LoadScore), hands each final score to
// ModifyScore (the new entrant types a name and confirms with the OK picture, which saves
// all ten rows) and the bar's records button shows it read-only (ShowOnly).
#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class QLabel;
class QLineEdit;

namespace edu {

class ImageControl;

// How a program's table window behaves. Standard: the OK picture saves the rows, and a window
// made again after an unload reloads the remembered game's rows. SavedOnUnload (the pairs and
// pegjump programs): LoadScore neither skips an empty key nor lets events run, the OK picture
// only hides the window, and the rows are saved when the window unloads.
enum class TopTenVariant { Standard, SavedOnUnload };
void SetTopTenVariant(TopTenVariant variant);

class TopTenWindow : public QDialog {
  Q_OBJECT
public:
  explicit TopTenWindow(QWidget *parent = nullptr);

  // Fills the rows from the store and remembers key (an empty key changes nothing).
  void LoadScore(const QString &key);
  // Places score below the rows it beats (equal scores stay above) and shows the table
  // modally for the new name; returns at once, showing nothing, when it beats no row.
  // Returns the row taken, or -1.
  // Another copy of the game (a second child on the account, a game left open) may hand in
  // scores to the same table meanwhile, so the table is the stored one, not the one loaded:
  // the stored table is read again, the row inserted and the table written back in one locked
  // step of the store, before the name is asked; the name then goes into that row (found again
  // in the table as stored by then) when the player confirms. No row of either copy is lost.
  int ModifyScore(int32_t score);
  // Shows the table modally with every name locked (the rows as stored now).
  void ShowOnly();
  // Saves the typed names of the new rows into the table as stored (read again under the
  // store's lock), together with any new row the store could not take before; nothing when no
  // key was loaded. False when the store could not be written (the rows stay unsaved;
  // unloading the window or ending the program tries again).
  bool WriteRec();
  bool unsaved() const { return !pending_.empty(); }
  // The game key remembered by LoadScore (empty until then); it outlives the window.
  static QString ScoreKey();
  // Forgets the remembered key, as at program start (tests).
  static void ForgetScoreKey();

  // The rows and the OK picture (tests drive them as a player would).
  std::array<QLabel *, 10> lblNo{};
  std::array<QLineEdit *, 10> txtName{};
  std::array<QLabel *, 10> lblScore{};
  QLabel *lblTitle = nullptr;
  ImageControl *imgOk = nullptr;

protected:
  void paintEvent(QPaintEvent *e) override;
  void closeEvent(QCloseEvent *e) override;
  void reject() override {}   // no Esc: the OK picture closes the table

private:
  // A row this window put in whose name is not stored yet.
  struct NewRow {
    int32_t score = 0;
    bool stored = false;   // the row (with an empty name) is in the store
    int equalAbove = 0;    // rows of the same score above it when it was stored
    int row = -1;          // where it shows
    bool open = true;      // its name is being typed in the display under way
  };
  struct Rows {
    std::array<QString, 10> names, scores;
  };
  Rows shownRows() const;
  void showRows(const Rows &rows);
  bool storedStep(std::vector<NewRow> &newRows, bool withNames, Rows *shown);
  void lockAll();
  void showModal();
  void onOk();
  std::vector<NewRow> pending_;   // new rows whose names are not yet in the store
};

// The program's table window, made at first use (again after an unload).
TopTenWindow &TopTen();

} // namespace edu
