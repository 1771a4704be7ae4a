#pragma once
// frmGame "困龍關": the puzzle's window. It fills the screen with the title, the board and its
// pieces, the level name, the move counter, the running score and a black panel of fifteen
// picture buttons of its own. Events become calls on the game (rules/Play.h); the window
// then shows the state.
#include "games/slider/GameFiles.h"
#include "games/slider/rules/DesignRules.h"
#include "games/slider/rules/Play.h"
#include "games/slider/rules/SavedGame.h"
#include "platform/Layout.h"
#include "shell/ctrl/OptionsDialog.h"
#include "shell/ctrl/eduCtrl.h"
#include "shell/autosave/AutoSave.h"
#include <QImage>
#include <QWidget>
#include <array>
#include <optional>

class QFrame;
class QLabel;

namespace edu {
class GameTimer;
class ImageControl;
class PictureBox;
} // namespace edu

namespace slider {

class QuitWindow;

// The layout's design size and its places, in twips.
constexpr double DesignWidthTwips = 9600;
constexpr double DesignHeightTwips = 7200;

class GameWindow : public QWidget {
  Q_OBJECT
public:
  explicit GameWindow(QWidget *parent = nullptr);
  ~GameWindow() override;

  // The load handler: the questionnaire, the Zhuyin tables, the maximised window, the top-ten
  // key, the custom levels, and the first game on the hardest level.
  void Load();

  // The game in hand.
  Play play;
  // The custom-level file (KPZ.INI beside the program, or the user's copy of it).
  QString levelFile;

  // Controls.
  QLabel *lblTitle = nullptr;
  edu::PictureBox *picMain = nullptr;     // the board
  QFrame *Shape1 = nullptr;               // stands for the board in design mode
  edu::PictureBox *picLevel = nullptr;    // the level name
  QLabel *lblStep = nullptr;
  QLabel *lblScore = nullptr;
  edu::PictureBox *picCtrl = nullptr;     // the bar panel
  std::array<edu::ImageControl *, 15> imgCtrl{};
  QLabel *lblDesign = nullptr;
  std::array<QFrame *, 20> shpDesign{};
  edu::GameTimer *tmrDemo = nullptr;
  edu::ImageControl *shuai = nullptr;
  std::array<edu::ImageControl *, 4> Jian{};
  std::array<edu::ImageControl *, 4> Heng{};
  std::array<edu::ImageControl *, 10> Bin{};
  std::array<edu::PictureBox *, 2> lblNULL{};

  std::array<QString, 15> BarCaption;
  // The cell size in twips (the size of Bin(0)).
  double CellWidth = 900, CellHeight = 900;

  // The control of a piece number, and the piece number of a control (its Tag); -1 for none.
  edu::ImageControl *PieceControl(int p) const;
  static int PieceOf(const QWidget *control);

  // A new game on level n; false (the game under way goes on) when the level is refused.
  bool StartLevel(int n);
  // Puts level n on the board (for the demonstration and printing as well).
  bool LayOutLevel(int n);
  void ClearTargets();
  void WinGame();
  void UndoMove();
  void DrawPassName();
  // Shows the game's state: the pieces and empty cells where the board has them, the lit
  // cells white, the move counter and the score label.
  void ShowBoard();
  // The bar's dispatch and its hover caption.
  void BarClick(int i);
  void ShowButtonCaption(int hover);
  int lastHover() const { return caption_.last(); }

  // The window's scale: twips of the layout to real pixels.
  const edu::DesignScale &designScale() const { return layout_.scale(); }

  // ---- Saved games, the level designer, the demonstration and printing (GameTools.cpp).
  DesignState design;                  // DesignMode and the pieces taking part
  // In design mode: each piece's top-left corner on the window, in twips.
  std::array<QPointF, PieceCount> designPos{};
  QuitWindow *frmQuit = nullptr;       // stops the demonstration
  edu::OptionsSlot frmOption;          // the custom-level dialog, made for each showing
  GameFileDialog dlgFile;              // saved games
  QString demoFile;                    // answer1.demo beside the program
  QString printFolder;                 // where the PDF goes without a printer (empty: documents)
  bool printToPrinter = true;          // false: the PDF file even when there is a printer
  int16_t DemoStep = 0;

  void SaveGame();
  void OpenGame();
  // Reads a saved game into the window; its messages are shown.
  LoadOutcome LoadGame(const QString &path);
  // Design mode: entered after the designer's dialog, left by the exit button.
  void EnterDesignMode();
  void LeaveDesignMode();
  bool IsDesignComplete() const;
  void ShowDesignPieces();
  void ShowDesignMap();
  void StartDemo();
  void DemoTick();                     // one tick of tmrDemo
  void DemoEnd();
  bool demoRunning() const { return demoSaved_.has_value(); }
  void PrintSolution();
  // The play log of a finished game (AutoSave/slider/MMDDhhmmss).
  edu::PlayLogResult AutoSave(const QString &title, int16_t result);
  // The bar's buttons of these tools: true when the click was handled here.
  bool toolClick(int i);
  // A press on a piece in design mode or during the demonstration: true when handled here.
  bool toolPieceDown(edu::ImageControl *piece, double x, double y);

signals:
  // A game was won and its final score handed to the top-ten table.
  void gameWon(int16_t finalScore);

protected:
  void resizeEvent(QResizeEvent *) override;
  void paintEvent(QPaintEvent *) override;
  void closeEvent(QCloseEvent *) override;

private:
  void createControls();
  void layOutControls();
  void pieceDown(edu::ImageControl *piece, double x, double y);
  void dropOnEmpty(int k, QWidget *source);
  void dropOnPiece(QWidget *target);
  QRectF designRect(double left, double top, double width, double height) const;

  void createToolControls();
  void designPieceMove(edu::ImageControl *piece, int button, double x, double y);
  void designPieceUp(edu::ImageControl *piece);
  std::optional<Play> demoSaved_;      // the player's game while the demonstration runs

  edu::DesignLayout layout_;
  edu::HoverCaption caption_;
  QImage background_;
};

} // namespace slider
