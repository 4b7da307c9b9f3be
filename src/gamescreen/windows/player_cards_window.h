#pragma once

#include <QDialog>

#include <array>
#include <string>

class QFrame;
class QLabel;
class QPushButton;

namespace zephra::platform {
class PictureBox;
}

// `BbPlayerCardsALL`: up to ten players of a side as baseball cards, by the
// roster window's order, the batting order or the defence. The cards come
// from the core (`DisplayPlayerCards`); the window places them at its size.
namespace zephra::gamescreen {

class BbPlayerCardsALL : public QDialog {
 public:
  explicit BbPlayerCardsALL(QWidget* parent = nullptr);
  static BbPlayerCardsALL& Instance();

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct CardWidgets {
    QFrame* Card = nullptr;
    QLabel* Name = nullptr;
    QLabel* Team = nullptr;
    QFrame* Header = nullptr;
    QFrame* Footer = nullptr;
    QLabel* PositionTag = nullptr;
    QLabel* AbTag = nullptr;
    platform::PictureBox* Photo = nullptr;
    QFrame* PhotoShape = nullptr;
    platform::PictureBox* Logo = nullptr;
    QFrame* LogoShape = nullptr;
    QFrame* RatingBox = nullptr;
    std::array<QLabel*, 20> Labels{};
  };

  void BuildCard(int k);
  void LayOut();
  void PlaceButtons();
  // Paints the cards in `mode` at the window's present size.
  void Paint(const std::string& mode);
  void NameClicked(int card);

  std::array<CardWidgets, 10> cards_;
  QLabel* court_;
  QPushButton* close_;
  QPushButton* roster_;
  std::array<QPushButton*, 2> arrows_{};
  std::array<QPushButton*, 2> lineups_{};
  std::array<QPushButton*, 2> defenses_{};
  std::string shownMode_ = "ROSTER";  // the mode of the cards on show, for a repaint at a new size
  bool arrowsShown_ = false;
};

// Shows the cards window modally for the mode, side and first row the
// caller set in `PlayerCardsAll()`.
void OpenBbPlayerCardsALL();

}  // namespace zephra::gamescreen
