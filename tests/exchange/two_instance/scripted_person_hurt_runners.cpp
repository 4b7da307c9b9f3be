// The hurt-runners game: from the 2nd inning the host has a batter of its
// own club hit by a pitch and hurt, then one of the remote's club once the
// first is replaced (exchange/two_instance/hurt_batter_draws.h). Each
// manager, when his call is awaited and his hurt runner stands on base,
// clicks the runner's label and sends in the first man the Quick Pinch
// Runner window lists; when his club takes the field without the hurt
// man's position filled, he clicks that position's label and puts in the
// first man the Quick Fielder window offers.
#include <QLabel>
#include <QTest>
#include <QThread>

#include <string>

#include "exchange/two_instance/hurt_batter_draws.h"
#include "exchange/two_instance/scripted_person.h"
#include "game/state.h"
#include "gamescreen/substitutions/substitution_guards.h"
#include "platform/qt/controls/qt_control_array.h"
#include "store/state/sides.h"
#include "support/windows/window_shot.h"

namespace zephra::test {

namespace {

constexpr int kFirstInningOfHurts = 2;
constexpr int kDesignatedHitter = 10;

bool Slot(int slot) { return slot >= 1 && slot <= store::kRosterSlots; }

// The base of `side`'s runner who has left the game, 0 none.
int HurtRunnerBase(int side) {
  const game::GameCounts& c = game::Game().Counts;
  if (c.BattingSide != side) return 0;
  for (int base = 1; base <= 3; ++base) {
    const int runner = c.RunnerOnBase[base];
    if (Slot(runner) && store::Sides().UsedInGame(side, runner) == 1) return base;
  }
  return 0;
}

// What a click in the middle of the control lands on: the control, or
// whatever of the game window covers it there.
QWidget* UnderTheMouse(QWidget* control) {
  QWidget* parent = control->parentWidget();
  QWidget* hit = parent != nullptr ? parent->childAt(control->geometry().center()) : nullptr;
  return hit != nullptr ? hit : control;
}

std::string NameOf(int side, int slot) {
  return Slot(slot) ? store::Sides().SidePlayers(side, slot).ShortName.Str() : std::string("nobody");
}

}  // namespace

bool ScriptedPerson::LookAtHurtRunners(QWidget* game) {
  FollowHurtRunners();
  if (role_ == Role::Host && TimeToHurtBatter()) {
    Do([this] {
      ArmHurtBatter();
      Note("the next batter of side " + std::to_string(game::Game().Counts.BattingSide) + " is hit and hurt");
    });
    return true;
  }
  if (game == nullptr || calling_ || waiter_.Waiting() || QThread::currentThread()->loopLevel() != 1) return false;
  if (const int position = EmptyPositionOfMine(); position != 0) {
    Do([this, game, position] {
      if (EmptyPositionOfMine() == position) FillPosition(game, position);
    });
    return true;
  }
  const int base = HurtRunnerBase(MySide());
  if (base == 0 || !MyTurnToCall(game)) return false;
  Do([this, game, base] {
    if (MyTurnToCall(game)) ReplaceHurtRunner(game, base);
  });
  return true;
}

// Each club's hurt runner as this machine sees him: on base, then gone.
void ScriptedPerson::FollowHurtRunners() {
  if (waiter_.Waiting() || QThread::currentThread()->loopLevel() != 1) return;
  const game::GameCounts& c = game::Game().Counts;
  const int side = c.BattingSide;
  if (side != 1 && side != 2) return;
  const int base = HurtRunnerBase(side);
  if (base != 0 && !hurtSeen_[side]) {
    hurtSeen_[side] = true;
    Note("hurt runner of side " + std::to_string(side) + " on base " + std::to_string(base) + ": " +
         NameOf(side, c.RunnerOnBase[base]));
  }
  if (base == 0 && hurtSeen_[side] && !hurtReplaced_[side]) {
    hurtReplaced_[side] = true;
    Note("hurt runner of side " + std::to_string(side) + " replaced");
  }
  if (hurtReplaced_[1] && hurtReplaced_[2] && bothReplacedAt_ == 0) bothReplacedAt_ = digests_;
}

// His own club first, then the remote's; at the batter's plate appearance,
// the bases empty, before the call is made.
bool ScriptedPerson::TimeToHurtBatter() const {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int target = !hurtSeen_[1] ? 1 : hurtReplaced_[1] && !hurtSeen_[2] ? 2 : 0;
  if (target == 0 || HurtBatterArmed() || calling_ || waiter_.Waiting() ||
      QThread::currentThread()->loopLevel() != 1) {
    return false;
  }
  if (!g.GameUnderWay || g.GameOver || c.Inning < kFirstInningOfHurts || c.BattingSide != target ||
      g.Turns.SideToCall != target) {
    return false;
  }
  const int spot = c.BattingSpot[target];
  const bool empty = c.RunnerOnBase[1] == 0 && c.RunnerOnBase[2] == 0 && c.RunnerOnBase[3] == 0;
  return empty && spot >= 1 && spot <= 9 && c.BattingOrderPosition(target, spot) != kDesignatedHitter;
}

// As a person would: the runner's label on the field, then the bench.
void ScriptedPerson::ReplaceHurtRunner(QWidget* game, int base) {
  const int side = MySide();
  const int before = game::Game().Counts.RunnerOnBase[base];
  auto* label = game->findChild<QLabel*>(platform::ControlName("RunnerLabel2", base));
  const bool shown = label != nullptr && label->isVisible();
  QWidget* hit = shown ? UnderTheMouse(label) : nullptr;
  Note("hurt runner's label: " + (shown ? "\"" + label->text().toStdString() + "\"" : std::string("not shown")) +
       (hit != nullptr && hit != label ? ", under " + hit->objectName().toStdString() : ""));
  looking_ = true;
  SaveWindowShots(*game, role_ == Role::Host ? "two_instance_host_hurt_runner" : "two_instance_remote_hurt_runner");
  looking_ = false;
  if (hit != nullptr) QTest::mouseClick(hit, Qt::LeftButton);
  const int after = game::Game().Counts.RunnerOnBase[base];
  Note("runner on base " + std::to_string(base) + " after the label's click: " +
       (after != before ? NameOf(side, after) + " for " + NameOf(side, before) : "still " + NameOf(side, before)));
}

// At his club's call in the field: a position its hurt man left, 0 none.
int ScriptedPerson::EmptyPositionOfMine() const {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int mine = MySide();
  if (!g.GameUnderWay || g.GameOver || c.FieldingSide != mine || g.Turns.SideToCall != mine ||
      gamescreen::TurnLightRed()) {
    return 0;
  }
  for (int position = 2; position <= 9; ++position) {
    if (c.Fielders(mine, position) == 0) return position;
  }
  return 0;
}

void ScriptedPerson::FillPosition(QWidget* game, int position) {
  auto* label = game->findChild<QLabel*>(platform::ControlName("Dlab2", position));
  const bool shown = label != nullptr && label->isVisible();
  QWidget* hit = shown ? UnderTheMouse(label) : nullptr;
  Note("empty position " + std::to_string(position) + ": its label " + (shown ? "shown" : "not shown") +
       (hit != nullptr && hit != label ? ", under " + hit->objectName().toStdString() : ""));
  if (hit != nullptr) QTest::mouseClick(hit, Qt::LeftButton);
  const int now = game::Game().Counts.Fielders(MySide(), position);
  Note("position " + std::to_string(position) + " after the label's click: " + NameOf(MySide(), now));
}

}  // namespace zephra::test
