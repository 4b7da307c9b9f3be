/*
 * Draws whether a throw goes wild or is dropped, then charges the error and writes it in the
 * batter's scoresheet cell. The two Test functions draw against a chance per 10000 and leave flags
 * on the play, and the two Charge functions act on the result afterwards. `PlayFinished` links
 * them: a wild throw sets it, and the receiver's test and charge then return at once. The store
 * cursor's player slot is shared state that both chance functions point at the fielder they rate,
 * so it must be read before the next call moves it.
 */
#include "engine/outs/throws/throw_errors.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/credits/fielding_credits.h"
#include "engine/outcome/pitch_model/era_rates.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_people.h"
#include "game/parts/box_score/scoresheet.h"
#include "game/state.h"
#include "platform/text_helpers.h"
#include "store/state/cursors.h"
#include "store/formulas/side_fielding_tables.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

// The errors of an era played across all eras.
constexpr double kCrossEraErrorRate = 0.043548387096774194;
constexpr double kThrowingErrorCap = 1500;
constexpr double kReceiverErrorCap = 30;

// How often each position throws the ball away, by position 1..9: the
// catcher's hurried throws most, the outfielders' least.
constexpr std::array<double, 10> kThrowPositionFactor = {0, 1.5, 25, 5, 4.2, 3.5, 3.5, 1, 1, 1};

double EraRate(int league, int season) { return EraErrorRate(game::EraRow(league, season)); }

// A ratio to an era's rate; an empty era row leaves the chance as it is.
double Ratio(double rate, double own) { return own > 0 ? rate / own : 1; }

bool ForcedPanelShown() {
  const game::GameState& g = game::Game();
  return !g.PlayWithoutScreen && g.ForcedResult.Visible;
}

bool ThrowTested() {
  const game::CurrentPlay& play = game::Game().Play;
  const game::ThrowPlay& t = play.Throw;
  return play.PlayFielderPosition <= 6 && !t.SkipThrowTest && t.ErrorTestSlot != 0 && t.ErrorTestPosition >= 1 &&
         t.ErrorTestPosition <= 9 && !play.Calls.HitAndRunOn && !play.Calls.RunAndHitOn;
}

// Seasons outside 1876..2011 borrow the 2007 row: 1875 and 2012 both read 2007.
int ThrowerSeason(const store::PlayerRecord& thrower) {
  return thrower.Season < 1876 || thrower.Season > 2011 ? 2007 : thrower.Season;
}
int ThrowerLeague(const store::PlayerRecord& thrower) {
  return thrower.League < 1 || thrower.League > 2 ? 1 : thrower.League;
}

// The era the game is played in against the thrower's own.
double EraFactor(const store::PlayerRecord& thrower, const store::PlayerRecord& batter) {
  const game::GameState& g = game::Game();
  const double own = EraRate(ThrowerLeague(thrower), ThrowerSeason(thrower));
  if (g.GameEra == 0) {
    const int season = batter.Season < 1876 ? 2009 : batter.Season;
    const int league = batter.League < 1 ? 1 : batter.League;
    // The mean of the batter's era and the thrower's own, over his own: rates of 0.04 and 0.02
    // give 0.03 / 0.02 = 1.5.
    return Ratio((EraRate(league, season) + own) / 2, own);
  }
  if (g.GameEra == 1) return Ratio(kCrossEraErrorRate, own);
  // ThrowingErrorChance fills these two fields from `GameEra` before it calls here.
  return Ratio(EraRate(g.Outcome.GameEraLeague, g.Outcome.GameEraSeason), own);
}

// Errors per 1000 at-bats of the game's era season against the thrower's
// own season in his own league.
double SeasonErrorFactor(const store::PlayerRecord& thrower) {
  const game::OutcomeState& o = game::Game().Outcome;
  if (o.GameEraSeason <= 0 || o.GameEraLeague <= 0) return 1;
  const int season = thrower.Season < 1880 ? 2013 : thrower.Season;
  return Ratio(game::EraRow(o.GameEraLeague, o.GameEraSeason).ErrorRate, game::EraRow(ThrowerLeague(thrower), season).ErrorRate);
}

// The added 1.0 keeps an empty line from dividing by zero and makes the division a floating one:
// 10 errors, 100 putouts and 289 assists give 10 / 400 = 0.025.
double ErrorShare(const store::FieldingStatLine& line) { return line.E / (line.E + line.PO + line.A + 1.0); }

// A fielder who made more errors this season than his real one throws
// more carefully, one who made fewer less so.
double FormFactor(const store::PlayerRecord& thrower) {
  const int position = game::Game().Play.FielderPosition;
  if (position < 1 || position > 9) return 1;
  const store::FieldingStatLine& real = thrower.Fielding(position, 1);
  const store::FieldingStatLine& now = thrower.Fielding(position, 2);
  const double r1 = ErrorShare(real);
  const double r2 = ErrorShare(now);
  // Also keeps the ratio below from dividing by zero.
  if (real.E == 0 || now.E == 0 || r1 <= 0 || r2 <= 0) return 1;
  // The band around 1 in which form changes nothing is drawn anew for each test: a draw of 0.5
  // puts the limits at 1.015 and 0.985.
  if (r2 / r1 >= 1 + 0.03 * store::NextRandom()) return 0.5;
  if (r2 / r1 <= 1 - 0.03 * store::NextRandom()) return 1.5;
  return 1;
}

// A bunt fielded in a hurry: the real-season errors of the fielder who
// picked it up add to the chance.
double BuntChance(double chance) {
  const int position = game::Game().Play.FielderPosition;
  // A chance of 10 becomes 31, then 155 for the catcher or 62 for the pitcher.
  chance = 3 * chance + 1;
  if (position == 2) chance *= 5;
  if (position == 1) chance *= 2;
  const store::PlayerRecord* fielder = position >= 1 && position <= 9 ? game::FielderAt(position) : nullptr;
  const int errors = fielder != nullptr ? fielder->Fielding(position, 1).E : 0;
  if (errors >= store::RandomInt(3)) chance += 3;
  return chance;
}

// Position 6 adds "/e6". The fragment has no terminating zero, so its length must be passed along.
void ChargeToCell(int position, std::string_view after) {
  game::ScoresheetCell* cell = game::CurrentBatterCell();
  if (cell == nullptr) return;
  const char fragment[] = {'/', 'e', static_cast<char>('0' + position)};
  game::AppendAfterTrim(*cell, std::string_view(fragment, sizeof fragment));
  *cell += after;
}

bool CellEndsWithError(int position) {
  const game::ScoresheetCell* cell = game::CurrentBatterCell();
  if (cell == nullptr) return false;
  // Trimming first lets a charge written with a trailing blank match as well.
  const std::string_view text = platform::RightTrimmed(cell->View());
  const char ending[] = {'/', 'e', static_cast<char>('0' + position)};
  return text.ends_with(std::string_view(ending, sizeof ending));
}

}  // namespace

double ThrowingErrorChance() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int p = g.Play.Throw.ErrorTestPosition;
  if (p < 1 || p > 9) return 0;
  const int slot = c.Fielders(c.FieldingSide, p);
  // Set before the null check, since TestThrowingError takes the error's slot from the cursor.
  store::Cursor().PlayerSlot = slot;
  const store::PlayerRecord* thrower = game::PlayerAt(c.FieldingSide, slot);
  const double pct = thrower != nullptr ? store::FieldingTables().FieldingPctByPosition(c.FieldingSide, slot)[p] : 1;
  // Worked through for a shortstop at .970 with the later factors at 1 and no bunt: 300 * 3.5 *
  // 1.3 = 1365, plus 1 is 1366, times 0.3 is 409.8, and the last line makes it about 471 or 389.
  double chance = (1 - pct) * 10000;
  if (store::RandomInt(5) == 1) chance += 1;
  if (thrower == nullptr) return 0;
  // A left-hander at second, third or short without a real-season assist there: 300 becomes 903.
  if ((p >= 4 && p <= 6) && game::Letter(thrower->Throws) == 'L' && thrower->Fielding(p, 1).A == 0) chance = (chance + 1) * 3;
  chance *= kThrowPositionFactor[static_cast<std::size_t>(p)] * 1.3;
  const store::PlayerRecord& batter = game::Batter();
  const store::PlayerRecord& pitcher = game::Pitcher();
  game::OutcomeState& o = g.Outcome;
  const bool sameEra = std::abs(batter.Season - pitcher.Season) < 30;
  if (sameEra || g.GameEra == 0 || (g.GameEra > 1 && thrower->Season == o.GameEraSeason)) {
    chance *= g.Balance.FielderFactors[p];
  }
  if (g.GameEra > 1) {
    // Two values of `GameEra` share a season, one for each league: 2 is 1876 in league 1, 3 is
    // 1876 in league 2, 4 is 1877 in league 1. This has to come before EraFactor and
    // SeasonErrorFactor, which read both fields.
    o.GameEraSeason = 1876 + (g.GameEra - 2) / 2;
    o.GameEraLeague = g.GameEra % 2 == 0 ? 1 : 2;
  }
  chance *= EraFactor(*thrower, batter);
  // Leaves a fielder with a perfect percentage a small chance.
  chance += 1;
  if (g.Play.FielderPosition != 2) chance *= 0.3;
  if (g.Play.Calls.BuntOn) chance = BuntChance(chance);
  chance *= SeasonErrorFactor(*thrower);
  if (g.GameEra == 0 && thrower->Season == batter.Season) chance *= FormFactor(*thrower);
  // Capped before the situation's factor, so the result can still reach 1500 * 1.15 = 1725.
  chance = std::min(chance, kThrowingErrorCap);
  if (chance < 1 && store::RandomInt(5) == 1) chance = 1;
  // Replaces everything worked out above, after the draws have been made.
  if (ForcedPanelShown()) chance = g.ForcedResult.ForcedErrorChecked ? 10000 : 0;
  return chance * (c.RunnerOnBase[3] > 0 || c.Outs == 2 ? 1.15 : 0.95);
}

void TestThrowingError() {
  if (!ThrowTested()) return;
  game::GameState& g = game::Game();
  const double chance = ThrowingErrorChance();
  if (store::RandomInt(10000) < chance) {
    g.Scoring.PlayFinished = true;
    ++g.Counts.OutsAfterPlay;
  }
  // A play that was already finished before the draw passes here too and gets the same marks.
  if (!g.Scoring.PlayFinished) return;
  if (g.Play.Calls.BuntOn && g.Counts.BaseSituation != game::BaseState::Empty) g.Scoring.SacrificePending = true;
  if (g.Scoring.RunnerPlayerSlots[3] > 0) g.Play.Throw.ErrorWithRunnerOnThird = true;
  // Still the thrower's slot, as ThrowingErrorChance left it.
  g.Play.ErrorFielderSlot = store::Cursor().PlayerSlot;
}

double ReceiverErrorChance() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int receiver = g.Play.RelayPosition;
  const int slot = receiver >= 1 && receiver <= 9 ? c.Fielders(c.FieldingSide, receiver) : 0;
  store::Cursor().PlayerSlot = slot;
  // His first-base percentage, whatever position he covers from.
  const double pct = game::PlayerAt(c.FieldingSide, slot) != nullptr
                         ? store::FieldingTables().FieldingPctByPosition(c.FieldingSide, slot)[3]
                         : 1;
  // A percentage of .990 gives (100 + 1) * 0.15 = 15.15. A covering pitcher's 5.5 would lift that
  // to about 83, which the cap brings down to 30.
  double chance = ((1 - pct) * 10000 + 1) * 0.15;
  if (receiver == 1) chance *= 5.5;
  return std::min(chance, kReceiverErrorCap);
}

void TestReceiverError() {
  game::GameState& g = game::Game();
  if (g.Scoring.PlayFinished) return;
  // Cleared before the draw so that an earlier drop does not linger. When the throw was wild the
  // return above leaves the flag untouched.
  g.Play.Throw.DroppedThrowFlag = false;
  if (store::RandomInt(10000) < ReceiverErrorChance()) {
    g.Play.Throw.DroppedThrowFlag = true;
    ++g.Counts.OutsAfterPlay;
  }
  if (g.Play.Calls.BuntOn && g.Counts.BaseSituation != game::BaseState::Empty) g.Scoring.SacrificePending = true;
}

void ChargeThrowingError() {
  game::GameState& g = game::Game();
  game::ThrowPlay& t = g.Play.Throw;
  if (g.Scoring.ThrowingErrorCharged) return;
  // Returns before the charged flag is set, so a later call on the same play can still charge the
  // error once a base has been gained.
  if (t.DoublePlayTried && t.ErrorGainedBase == 0 && t.ErrorBaseCount != 2) return;
  g.Scoring.ThrowingErrorCharged = true;
  const int p = t.ErrorTestPosition;
  // The flag is already set here, so a cell that ends in this error is neither credited nor
  // written twice.
  if (p < 1 || p > 9 || CellEndsWithError(p)) return;
  const game::GameCounts& c = g.Counts;
  // The slot is looked up again from the position, because ReceiverErrorChance may have moved the
  // cursor since the throw was tested.
  t.ErrorTestSlot = store::Cursor().PlayerSlot = c.Fielders(c.FieldingSide, p);
  CreditError(p);
  g.Play.ErrorFielderSlot = t.ErrorTestSlot;
  ChargeToCell(p, "");
}

void ChargeReceiverError() {
  game::GameState& g = game::Game();
  // `DroppedThrowFlag` is not looked at here: the caller checks it and calls once per play.
  if (g.Scoring.PlayFinished) return;
  const int r = g.Play.RelayPosition;
  if (r < 1 || r > 9) return;
  g.Scoring.ReceiverErrorOnPlay = true;
  const game::GameCounts& c = g.Counts;
  store::Cursor().PlayerSlot = c.Fielders(c.FieldingSide, r);
  CreditError(r);
  g.Play.ErrorFielderSlot = store::Cursor().PlayerSlot;
  ChargeToCell(r, " ");
}

}  // namespace zephra::engine
