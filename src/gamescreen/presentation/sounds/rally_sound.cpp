/*
 * Decides whether the home side at bat gets a rally sound and starts it on player 3. RallyDue
 * draws the chances in favour and RallyHeld the reasons against; both run in full before the
 * decision, so each attempt uses the same six draws whatever the outcome. Before that, a Volume2
 * of 0 silences players 0 to 3, and a visiting side at bat merely pauses player 2.
 */
#include <algorithm>

#include "game/state.h"
#include "gamescreen/sounds/game_sounds.h"
#include "gamescreen/presentation/display_draws.h"
#include "gamescreen/presentation/sounds/sound_files.h"
#include "platform/playback/media_players.h"
#include "store/state/cursors.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"

namespace zephra::gamescreen {

namespace {

constexpr int kVisitors = 1;
constexpr int kRallyPlayer = 3;
constexpr int kFirstRallyTeamSlot = 3;  // team slots 3..8: claps, trumpet, the crowd's call, organ
constexpr int kFirstRallySeason = 1940;
constexpr int kSpeedyRunner = 7;

bool Playing(int player) { return platform::CurrentMediaPlayers().Status(player).starts_with("Playing"); }

// The home side's chances of a rally sound; every draw is made, in order.
bool RallyDue(const game::GameCounts& c) {
  // The length of the text is taken as the number of runners, so the text must hold one character
  // per runner and none for empty bases.
  const int runners = static_cast<int>(game::Text(c.BaseSituation).size());
  const int onBases = R(2);
  const int lateInning = R(4) + 3;
  const int onBasesLate = R(2);
  const int lastInnings = R(2);
  const int anyTime = R(3);
  bool due = runners >= onBases;
  // A draw of 2 for lateInning means 5, so this second chance then opens in the fifth inning.
  due = due || (c.Inning >= lateInning && runners >= onBasesLate);
  due = due || (c.Inning > 8 && runners > 0);
  due = due || (c.Inning > 8 && lastInnings == 1);
  due = due || anyTime == 1;
  const int first = c.RunnerOnBase[1];
  // The range test must come first, since the slot is used as an index and may be no runner at
  // all.
  if (first >= 1 && first <= store::kRosterSlots && store::Sides().SidePlayers(c.BattingSide, first).BaseRun > kSpeedyRunner) {
    due = true;
  }
  return due;
}

// Anything that keeps the rally sound quiet now: another sound playing, no
// game under way, an empty first inning or the seventh-inning stretch.
bool RallyHeld(const game::GameState& g) {
  const game::GameCounts& c = g.Counts;
  const bool empty = c.BaseSituation == game::BaseState::Empty;
  const int earlyInning = R(5);
  bool held = store::Setup().SoundEffectsOn == 0 || !g.GameUnderWay || g.GameOver;
  for (int player = kRallyPlayer; player <= 9; ++player) held = held || Playing(player);
  held = held || (c.Inning == 0 && empty);
  // With a draw of 3, empty bases keep it quiet through the third inning.
  held = held || (empty && c.Inning <= earlyInning);
  held = held || (c.Inning == 7 && c.Outs == 0 && empty);
  return held;
}

}  // namespace

void PlayRallySound() {
  game::GameState& g = game::Game();
  const store::SetupRecord& prefs = store::Setup();
  const game::GameCounts& c = g.Counts;
  const int battingTeam = store::Sides().SideTeam[c.BattingSide];
  // Leaves before AmbienceTicks is reset or a player touched. A team number out of range skips the
  // season test and goes on.
  if (battingTeam >= 1 && battingTeam <= store::kMaxTeamNumber && store::Teams(battingTeam).Season < kFirstRallySeason) return;
  g.Turns.AmbienceTicks = 0;
  platform::MediaPlayers& players = platform::CurrentMediaPlayers();
  if (prefs.Volume2 == 0) {
    for (int player = 0; player <= kRallyPlayer; ++player) {
      if (Playing(player)) players.SetFile(player, "");
    }
    return;
  }
  if (c.BattingSide == kVisitors) {
    players.Pause(2);
    return;
  }
  const bool due = RallyDue(c);
  if (RallyHeld(g) || !due) return;
  const int variant = R(10) - 1;
  // Draws 1 to 6 become team slots 3 to 8.
  const int teamSlot = R(6) + kFirstRallyTeamSlot - 1;
  const std::string_view name = TeamSound(store::Cursor().CurrentTeam, teamSlot, variant);
  // The factor can lift the product past the scale: 80 times 1.5 is 120 and is cut to 100.
  players.SetVolume(kRallyPlayer, static_cast<int>(std::clamp<std::int64_t>(
                                      store::RoundHalfEven(prefs.Volume6 * g.Turns.CrowdVolumeFactor), 0, 100)));
  StartSoundFile(kRallyPlayer, name);
}

}  // namespace zephra::gamescreen
