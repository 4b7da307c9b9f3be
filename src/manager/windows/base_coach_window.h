#pragma once

#include <QDialog>
#include <array>
#include <memory>
#include <optional>

#include "platform/playback/game_timers.h"

class QFrame;
class QLabel;
class QPushButton;

// The base coach: the runner question of a play put to the person managing
// the deciding side, with the people and numbers it concerns and the
// league's decision clock, which answers no when it runs out.
namespace zephra::manager {

class BBbasecoach : public QDialog {
  Q_OBJECT

 public:
  explicit BBbasecoach(QWidget* parent = nullptr);
  static BBbasecoach* Instance();
  // Puts the game's pending question modally; true on "Yes".
  static bool Ask();
  // The same, with no answer when the question was closed unanswered.
  static std::optional<bool> Put();
  // Over the internet the host has gone on to the next play: a question
  // still open here closes without an answer.
  static void CloseUnanswered();
  // The timers the clock ticks on: the window's own until a test installs
  // others (nullptr puts them back).
  static void UseTimers(platform::GameTimers* timers);

  void SetBaseCoach();
  // One second of the clock.
  void Tick();
  QSize sizeHint() const override { return {520, 300}; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // The user cannot close the question unanswered.
  void reject() override {}

 private:
  void Answer(bool yes);
  void KeyChoiceMade();
  void HideBasecoach();
  void PlaceWindow();
  void AnnounceBaseCoachDecision();
  platform::GameTimers& Timers();

  bool answer_ = false;
  bool answered_ = false;
  bool spoken_ = false;  // the question has been read out
  bool ourTurn_ = true;  // the internet shape is green (or there is none)
  int clockSeconds_ = -1;
  std::unique_ptr<platform::GameTimers> ownTimers_;
  std::array<QPushButton*, 3> command_{};
  QLabel* clock_ = nullptr;
  QLabel* question_ = nullptr;
  QLabel* hit_ = nullptr;
  QLabel* runner_ = nullptr;
  QLabel* arm_ = nullptr;
  QLabel* manager_ = nullptr;
  QLabel* dpChance_ = nullptr;
  QFrame* intShape_ = nullptr;
  QLabel* coachImage_ = nullptr;
  QLabel* teamImage_ = nullptr;
};

}  // namespace zephra::manager
