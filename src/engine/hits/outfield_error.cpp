/*
 * Turns the fielding percentage of the man who fields a single into an error chance out of 10000,
 * draws against it, and tells and charges the error if it stands. DecideOutfieldError drives this:
 * it takes the chance from OutfieldErrorChance, lets Cancelled drop a drawn error that does not
 * suit the situation, then calls TellOutfieldError. The result stays in the play's
 * OutfieldErrorFlag and Single fields, which later steps read, so it is settled before the runners
 * move.
 */
#include <algorithm>
#include <cstdlib>

#include "engine/hits/outfield_error.h"
#include "engine/credits/fielding_credits.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/hits/single_aftermath.h"
#include "engine/hits/single_steps.h"
#include "engine/outcome/pitch_model/era_rates.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrases/phrase_draw.h"
#include "store/basics/random.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

// The cross-era error rate a game played in "all eras" uses.
constexpr double kCrossEraErrorRate = 0.043548387096774194;

double EraRate(int league, int season) { return EraErrorRate(game::EraRow(league, season)); }

// The errors of the era the ball is played in against those of the
// fielder's own; an era row without errors leaves the chance as it is.
double EraFactor(const store::PlayerRecord& fielder) {
  const game::GameState& g = game::Game();
  const int year = fielder.Season >= 1876 && fielder.Season <= 2020 ? fielder.Season : 2007;
  const int league = fielder.League >= 1 && fielder.League <= 3 ? fielder.League : 1;
  const double own = EraRate(league, year);
  if (own <= 0) return 1;
  if (g.GameEra == 1) return kCrossEraErrorRate / own;
  if (g.GameEra > 1) {
    // Era codes from 2 up come in pairs, one per league: 2 is 1876 in league 1, 3 is 1876 in
    // league 2, and 4 is 1877 in league 1.
    const int gameYear = 1876 + (g.GameEra - 2) / 2;
    return EraRate(g.GameEra % 2 == 0 ? 1 : 2, gameYear) / own;
  }
  const game::GameCounts& c = g.Counts;
  const store::PlayerRecord* batter = game::PlayerAt(c.BattingSide, c.CurrentBatter);
  const bool ownEra = batter == nullptr || batter->Season == 0;
  const double batterRate = ownEra ? own : EraRate(batter->League, batter->Season);
  // The mean of both eras over the fielder's own: 0.04 for the batter and 0.02 for the fielder
  // give 0.03 / 0.02 = 1.5. Without a batter season the factor is 1.
  return (batterRate + own) / 2 / own;
}

// In a game set in one year the fielder's season must match it, but his league is not compared.
// Era code 1 gets no factor.
bool FielderFactorApplies(const store::PlayerRecord& fielder) {
  const game::GameState& g = game::Game();
  return g.GameEra == 0 || (g.GameEra > 1 && fielder.Season == 1876 + (g.GameEra - 2) / 2);
}

bool ForcedPanelShown() {
  const game::GameState& g = game::Game();
  return !g.PlayWithoutScreen && g.ForcedResult.Visible;
}

bool Cancelled() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const game::BattedBall kind = g.Play.BattedBallType;
  if (kind == game::BattedBall::Pop || kind == game::BattedBall::OffWall || kind == game::BattedBall::GrounderThrowRare) return true;
  // With two outs and a man on second, a liner loses its error outright and other kinds lose it on
  // a coin flip.
  if (c.Outs == 2 && c.RunnerOnBase[2] != 0) {
    if (kind == game::BattedBall::Liner || game::OneIn(2)) return true;
  }
  const bool close = std::abs(c.TeamRuns[1] - c.TeamRuns[2]) < 4;
  return c.Inning > 8 && c.BattingSide == 2 && close && (c.RunnerOnBase[2] != 0 || c.RunnerOnBase[3] != 0);
}

void TellOutfieldError(int position) {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  g.Scoring.PlayDescription += ", outfield error";
  NoteBatterError(position);
  play.Single.OutfieldError = game::OutfieldErrorKind::Bobble;
  if (store::RandomInt(10) <= 2) {
    play.Single.OutfieldError = game::OutfieldErrorKind::GotPast;
    play.Single.RunnersExtraBase = true;
  }
  // A ball gets past only with first and second empty; otherwise it turns back into a bobble and
  // the extra base is withdrawn. A runner on third alone does not matter.
  if (play.Single.OutfieldError == game::OutfieldErrorKind::GotPast &&
      (g.Counts.RunnerOnBase[1] != 0 || g.Counts.RunnerOnBase[2] != 0)) {
    play.Single.OutfieldError = game::OutfieldErrorKind::Bobble;
    play.Single.RunnersExtraBase = false;
  }
  const std::string_view name = game::FielderName(position);
  if (play.Single.OutfieldError == game::OutfieldErrorKind::GotPast) {
    game::AddPlayLine({narration::Phrase(175), " ", name, "!"});
    play.Single.BallGotPastFlag = true;
  } else {
    game::AddPlayLine({"and ", name, " ", narration::Phrase(174)});
    game::SetBobble(game::CurrentPlayLine(), position);
  }
  const game::BattedBall kind = play.BattedBallType;
  if (kind != game::BattedBall::HighHop && kind != game::BattedBall::Pop && game::OneIn(20)) {
    DescribeMissedCutoff();
  }
  game::MarkStandardPlay(game::CurrentPlayLine());
  game::SetBallEnd(game::CurrentPlayLine(), 1);
  ChargeOutfieldError(position);
  if (play.Single.OutfieldError == game::OutfieldErrorKind::GotPast && game::OneIn(5)) {
    game::AddPlayLine({"it goes all the way to the wall!"});
  }
}

}  // namespace

void ChargeOutfieldError(int position) {
  game::GameCounts& c = game::Game().Counts;
  // The misplay bases are counted by the base held now, so this must run before anyone advances.
  for (int base = 1; base <= 3; ++base) {
    if (c.RunnerOnBase[base] != 0) ++c.RunnerMisplayBases[base];
  }
  CreditError(position);
}

double OutfieldErrorChance() {
  const game::GameState& g = game::Game();
  const int position = g.Play.FielderPosition;
  double chance = (1 - game::FieldingPercentage(position)) * 10000;
  const store::PlayerRecord* fielder = game::FielderAt(position);
  if (fielder != nullptr) {
    chance *= EraFactor(*fielder);
    if (FielderFactorApplies(*fielder) && position >= 1 && position <= 9) chance *= g.Balance.FielderFactors[position];
  }
  // A .980 fielder starts at 200 and drops to 160 here, then 128 in left or 176 in right. The cap
  // comes before those position factors, so right field can reach 1100.
  chance = std::min(chance * 0.8, 1000.0);
  if (position == 7) chance *= 0.8;
  if (position == 9) chance *= 1.1;
  if (ForcedPanelShown()) chance = g.ForcedResult.ForcedErrorChecked ? 10000 : 0;
  return std::max(chance, 5.0);
}

void DecideOutfieldError() {
  game::CurrentPlay& play = game::Game().Play;
  const int position = play.FielderPosition;
  const double chance = OutfieldErrorChance();
  play.OutfieldErrorFlag = store::RandomInt(10000) <= chance;
  // Cancelled makes a random draw of its own, so it is asked only once an error has been drawn.
  if (play.OutfieldErrorFlag && Cancelled()) play.OutfieldErrorFlag = false;
  if (play.OutfieldErrorFlag) TellOutfieldError(position);
}

}  // namespace zephra::engine
