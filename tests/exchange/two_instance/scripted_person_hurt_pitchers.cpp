// The hurt-pitchers game, played under the warm-up rule: each manager, at
// his club's first call in the field, opens his bullpen through Options >
// <club> Bullpen and double-clicks the "Warm" cell of the first reliever
// it lists. From the 2nd inning the host has the pitcher of its own club
// hurt by the batter he hits, then the remote's once the first has been
// replaced (exchange/two_instance/hurt_batter_draws.h), each once a
// reliever of his club warms. Each manager, at his club's call in the
// field with nobody on the mound, first presses "1 Pitch" as he would,
// then takes the roads to his bullpen one after the other: the pitcher's
// label on the field, the warming reliever's row in the bullpen panel, and
// Options > <club> Bullpen. Each must open the Quick Bullpen window of his
// club; he closes the first ones with "&Ok" and in the last double-clicks
// the name of the first reliever it lists.
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>
#include <QThread>

#include <string>

#include "exchange/two_instance/hurt_batter_draws.h"
#include "exchange/two_instance/person_windows.h"
#include "exchange/two_instance/scripted_person.h"
#include "game/state.h"
#include "platform/qt/controls/qt_control_array.h"
#include "store/state/sides.h"
#include "support/windows/window_shot.h"

namespace zephra::test {

namespace {

constexpr int kFirstInningOfHurts = 2;
constexpr int kNameColumn = 2;
constexpr int kWarmColumn = 16;

bool Slot(int slot) { return slot >= 1 && slot <= store::kRosterSlots; }

bool Warming(int side) {
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (game::Game().Players.BullpenStatus(side, slot) != 0) return true;
  }
  return false;
}

const char* BullpenEntry(int side) { return side == 1 ? "VisitorBullpenMenu" : "HomeBullpenMenu"; }

std::string NameOf(int side, int slot) {
  return Slot(slot) ? store::Sides().SidePlayers(side, slot).ShortName.Str() : std::string("nobody");
}

std::string Side(int side) { return std::to_string(side); }

// What a click in the middle of the control lands on: the control, or
// whatever of the game window covers it there.
QWidget* UnderTheMouse(QWidget* control) {
  QWidget* parent = control->parentWidget();
  QWidget* hit = parent != nullptr ? parent->childAt(control->geometry().center()) : nullptr;
  return hit != nullptr ? hit : control;
}

}  // namespace

bool ScriptedPerson::LookAtHurtPitchers(QWidget* game) {
  FollowHurtPitchers();
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  if (role_ == Role::Host && TimeToHurtPitcher()) {
    Do([this] {
      ArmHurtPitcher();
      Note("the pitcher of side " + Side(game::Game().Counts.FieldingSide) + " is to be hurt");
    });
    return true;
  }
  if (game == nullptr || calling_ || waiter_.Waiting() || QThread::currentThread()->loopLevel() != 1) return false;
  const int mine = MySide();
  const bool fielding = g.GameUnderWay && !g.GameOver && c.FieldingSide == mine;
  if (fielding && !warmedUp_ && c.Fielders(mine, 1) != 0 && MyTurnToCall(game)) {
    warmedUp_ = true;
    Do([this, game] {
      if (auto* entry = game->findChild<QAction*>(BullpenEntry(MySide()))) entry->trigger();
      Note(std::string("reliever of side ") + Side(MySide()) + (Warming(MySide()) ? " warming" : " not warming"));
    });
    return true;
  }
  if (!fielding || c.Fielders(mine, 1) != 0 || !MyTurnToCall(game) || bullpenRoad_ >= kBullpenRoads) return false;
  Do([this, game] {
    if (MyTurnToCall(game)) TakeBullpenRoad(game);
  });
  return true;
}

// Each club's pitcher as this machine sees him: on the mound, gone, and
// the man who took his place; looked at also while this machine waits for
// the other, whose manager makes the change meanwhile.
void ScriptedPerson::FollowHurtPitchers() {
  const game::GameState& g = game::Game();
  const int side = g.Counts.FieldingSide;
  if (!g.GameUnderWay || (side != 1 && side != 2)) return;
  const int pitcher = g.Counts.Fielders(side, 1);
  if (pitcher == 0 && !pitcherHurtSeen_[side] && g.Counts.Inning >= kFirstInningOfHurts) {
    pitcherHurtSeen_[side] = true;
    const int count = g.PitchersUsedCount[side];
    Note("pitcher of side " + Side(side) + " hurt: " + NameOf(side, count >= 1 ? g.PitchersUsed(side, count) : 0));
  }
  if (pitcher != 0 && pitcherHurtSeen_[side] && !pitcherReplaced_[side]) {
    pitcherReplaced_[side] = true;
    Note("pitcher of side " + Side(side) + " now: " + NameOf(side, pitcher));
  }
  // A later empty mound of his own (a sore arm the game's own draws give)
  // is met by the same roads.
  if (side == MySide() && pitcher != 0) bullpenRoad_ = 0;
  if (pitcherReplaced_[1] && pitcherReplaced_[2] && bothReplacedAt_ == 0) bothReplacedAt_ = digests_;
}

// His own club first, then the remote's; at a batter's plate appearance,
// the bases empty, before the call is made.
bool ScriptedPerson::TimeToHurtPitcher() const {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int target = !pitcherHurtSeen_[1] ? 1 : pitcherReplaced_[1] && !pitcherHurtSeen_[2] ? 2 : 0;
  if (target == 0 || HurtBatterArmed() || calling_ || waiter_.Waiting() ||
      QThread::currentThread()->loopLevel() != 1) {
    return false;
  }
  if (!g.GameUnderWay || g.GameOver || c.Inning < kFirstInningOfHurts || c.FieldingSide != target ||
      g.Turns.SideToCall != target || c.Fielders(target, 1) == 0 || !Warming(target)) {
    return false;
  }
  return c.RunnerOnBase[1] == 0 && c.RunnerOnBase[2] == 0 && c.RunnerOnBase[3] == 0;
}

// The call he would make, then the next road to his bullpen.
void ScriptedPerson::TakeBullpenRoad(QWidget* game) {
  const int mine = MySide();
  if (bullpenRoad_ == 0) {
    calling_ = true;
    Click(game, "Command2(1)");
    calling_ = false;
    looking_ = true;
    SaveWindowShots(*game, role_ == Role::Host ? "two_instance_host_empty_mound" : "two_instance_remote_empty_mound");
    looking_ = false;
  }
  const int road = bullpenRoad_++;
  roadOpened_ = false;
  if (road == 0) {
    auto* label = game->findChild<QLabel*>(platform::ControlName("Dlab2", 1));
    const bool shown = label != nullptr && label->isVisible();
    QWidget* hit = shown ? UnderTheMouse(label) : nullptr;
    Note("pitcher's label: " + (shown ? "\"" + label->text().toStdString() + "\"" : std::string("not shown")) +
         (hit != nullptr && hit != label ? ", under " + hit->objectName().toStdString() : ""));
    if (hit != nullptr) QTest::mouseClick(hit, Qt::LeftButton);
  } else if (road == 1) {
    auto* panel = game->findChild<QWidget*>("BullpenPicture");
    auto* list = game->findChild<QListWidget*>("BullpenList");
    const bool shown = panel != nullptr && panel->isVisible() && list != nullptr && list->count() > 0;
    Note(std::string("bullpen panel: ") + (shown ? "shown" : "not shown"));
    if (shown) emit list->itemClicked(list->item(0));
  } else {
    auto* entry = game->findChild<QAction*>(BullpenEntry(mine));
    Note("Options > " + (entry != nullptr ? entry->text().toStdString() : std::string("no bullpen entry")));
    if (entry != nullptr) entry->trigger();
  }
  Note("road " + std::to_string(road + 1) + (roadOpened_ ? " opened the Quick Bullpen" : " opened nothing") +
       "; pitcher of side " + Side(mine) + " " + NameOf(mine, game::Game().Counts.Fielders(mine, 1)));
}

// The Quick Bullpen of his club: before any road, a right-handed reliever
// warmed; on the first roads closed, and on the last the first reliever it
// lists brought in.
void ScriptedPerson::ChooseReliever(QWidget* bullpen) {
  roadOpened_ = true;
  Note("quick bullpen: " + bullpen->windowTitle().toStdString());
  auto* right = bullpen->findChild<QTableWidget*>("BullpenList(2)");
  if (bullpenRoad_ == 0 && right != nullptr && right->rowCount() > 0) {
    emit right->cellDoubleClicked(0, kWarmColumn);
    Click(bullpen, "Command1");
    return;
  }
  if (bullpenRoad_ < kBullpenRoads) {
    Click(bullpen, "Command1");
    return;
  }
  looking_ = true;
  SaveWindowShots(*bullpen,
                  role_ == Role::Host ? "two_instance_host_quick_bullpen" : "two_instance_remote_quick_bullpen");
  looking_ = false;
  for (const char* name : {"BullpenList(2)", "BullpenList(1)"}) {
    auto* grid = bullpen->findChild<QTableWidget*>(name);
    if (grid == nullptr || grid->rowCount() == 0 || grid->item(0, kNameColumn) == nullptr) continue;
    Note("reliever chosen: " + grid->item(0, kNameColumn)->text().toStdString());
    emit grid->cellDoubleClicked(0, kNameColumn);
    return;
  }
  Note("quick bullpen: nobody listed");
  Click(bullpen, "Command1");
}

}  // namespace zephra::test
