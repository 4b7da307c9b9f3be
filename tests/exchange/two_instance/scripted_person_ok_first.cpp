// The game of the host's early Ok: the host leaves its roster with "Ok"
// before the remote's lineup has come and is told to wait; the remote sets
// its lineup only once the host's has come, so the host's "Ok" is the
// first. The host notes whether its open roster tells it that the remote is
// ready, and presses "Ok" again, which starts the game.
#include <QLabel>

#include <string>

#include "exchange/internet/connection_state.h"
#include "exchange/two_instance/person_windows.h"
#include "exchange/two_instance/scripted_person.h"
#include "game/state.h"
#include "store/state/cursors.h"
#include "support/windows/window_shot.h"

namespace zephra::test {

bool ScriptedPerson::RosterNeedsMeOkFirst() const {
  const int mine = MySide();
  if (!LineupWhole(mine)) {
    return lineupTries_ == 0 || (lineupTries_ == 1 && game::Game().Counts.Fielders(3 - mine, 1) != 0);
  }
  if (role_ == Role::Remote) return LineupWhole(3 - mine);
  return okPresses_ == 0 || exchange::Connection().OpponentLineupReady;
}

void ScriptedPerson::SetLineupOkFirst(QWidget* roster) {
  bool filled = false;
  if (!FillOwnLineup(roster, filled)) return;
  const int mine = MySide();
  const bool host = role_ == Role::Host;
  if (!host && !LineupWhole(3 - mine)) return;
  if (host && okPresses_ == 1) {
    auto* ready = roster->findChild<QLabel*>("OpponentReadyLabel");
    const bool shown = ready != nullptr && ready->isVisible();
    Note("ready label while the roster is open: " + (shown ? "shown \"" + ready->text().toStdString() + "\"" : "hidden"));
    looking_ = true;
    SaveWindowShots(*roster, "two_instance_host_roster_opponent_ready");
    looking_ = false;
  }
  lineupDone_ = !host || okPresses_ == 1;
  ++okPresses_;
  Click(roster, "Command1");
  if (host) {
    Note("host's Ok " + std::to_string(okPresses_) + ": " +
         (Shown("BBROSTER") != nullptr ? "roster open" : "roster closed") +
         (game::Game().GameUnderWay ? ", game under way" : ", game not under way"));
  }
}

}  // namespace zephra::test
