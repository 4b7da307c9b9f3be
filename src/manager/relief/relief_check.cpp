/*
 * Gates the pitching-change judgement: CheckReliefNeeded answers true when the side's pitcher
 * should be judged now, and also when the mound is empty. The early returns come first; after them
 * WorthJudging gives a first answer that the settings, the last play and a rain delay overwrite in
 * turn, so the last matching test wins. On the way it leaves the pitcher's slot in the cursor and
 * his batters faced and outs in the bench tables.
 */
#include <algorithm>
#include <array>

#include "game/state.h"
#include "manager/game_decisions.h"
#include "manager/relief/relief_facts.h"
#include "manager/state.h"
#include "store/state/state.h"

namespace zephra::manager {

namespace {

// Events after which the same batter stays at the plate.
constexpr std::array kSameBatter = {
    game::ResultCode::Foul,     game::ResultCode::WildPitch, game::ResultCode::PassedBall,
    game::ResultCode::Pitchout, game::ResultCode::Pickoff,   game::ResultCode::Hidden,
    game::ResultCode::HiddenFailed, game::ResultCode::CatcherPickoff, game::ResultCode::Ball,
    game::ResultCode::Strike};

// One sign is enough. With a limit of 80 today the first test starts to hold at 71 pitches, since
// 71 + 10 exceeds 80.
bool WorthJudging(const game::GameState& g, int side, int pitcher, const GamePitching& line) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, pitcher);
  const store::SideFatigueTables& fatigue = store::FatigueTables();
  const int pitches = g.PitchesThrown(side, pitcher);
  return pitches + 10 > fatigue.PitchLimitToday(side, pitcher) || pitches > 90 || g.Counts.Inning > 4 ||
         line.EarnedRuns > 3 || p.DontPitchPast != 0 || p.OneBatterMax == 1 || g.PlayWithoutScreen;
}

}  // namespace

bool CheckReliefNeeded(int side) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  const int pitcher = c.Fielders(side, 1);
  store::Cursor().PlayerSlot = pitcher;
  if (pitcher == 0) return true;
  if (c.Balls > 0 || c.Strikes > 0) return false;
  c.CurrentPitcher = pitcher;
  const GamePitching line = GamePitchingLine(side, pitcher);
  Bench().PitcherGameBattersFaced = line.BattersFaced;
  Bench().PitcherGameOuts = line.Outs;
  // A pitcher who has faced nobody yet is judged only after a rain delay.
  if (line.BattersFaced == 0 && !g.Records.RainDelayOccurred) return false;
  const int batter = c.CurrentBatter;
  const bool batterKnown = batter >= 1 && batter <= store::kSpareSlot;
  const char bats = batterKnown ? store::Sides().SidePlayers(3 - side, batter).Bats.bytes[0] : ' ';
  // The pitcher already has the same hand as this pinch hitter, so no change is looked for.
  if (g.PlateAppearance.PinchHitterIn && bats == store::Sides().SidePlayers(side, pitcher).Throws.bytes[0]) return false;
  bool judge = WorthJudging(g, side, pitcher, line);
  const bool computer = g.SideManagerType[side] == game::ManagerType::Computer;
  const bool humanSubsOnly = store::Setup().HumanSubsOnly == 1;
  if (!g.PlayWithoutScreen && computer && humanSubsOnly) judge = false;
  if (computer && !humanSubsOnly && store::Setup().ComputerManagesBothDefenses == 1) judge = true;
  if (std::ranges::find(kSameBatter, g.Play.Result) != kSameBatter.end()) judge = false;
  // Stands last so that a rain delay overrules even the same-batter test above.
  if (g.Records.RainDelayOccurred) judge = true;
  return judge;
}

}  // namespace zephra::manager
