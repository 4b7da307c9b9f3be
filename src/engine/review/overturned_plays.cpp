/*
 * Rewrites the game state and statistics after a replay review reverses a call. Each entry point
 * handles one reversal: a hit becomes a foul ball, an infield single an out, a ground out a
 * single, or a runner's call at a base flips. It adds the review line and corrects what that
 * ruling touches, such as outs, bases, description, scoresheet cell and credits. Counters are
 * lowered through LowerAboveZero or set back from the replay data, and playoff games use their own
 * records in place of the regular season lines. The order matters in the foul ball case, where the
 * runners must be back on base before the home run counters are taken away.
 */
#include <array>
#include <cstdint>

#include "engine/credits/at_bat_credits.h"
#include "engine/credits/byte_counters.h"
#include "engine/credits/credit_guards.h"
#include "engine/credits/credit_parties.h"
#include "engine/review/replay_review.h"
#include "engine/review/review_outcome_steps.h"
#include "game/helpers/matchup_players.h"
#include "game/parts/number_text.h"
#include "game/state.h"
#include "platform/text_helpers.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

using KindCounter = std::uint8_t store::BattingStatLine::*;
using OpponentTable = store::PlayerRecord3::Table<std::uint8_t> store::PlayerRecord3::*;

// The counters of an extra-base hit's kind, by its bases 2..4.
struct ExtraBaseKind {
  KindCounter Line;
  OpponentTable BatterOpponent;
  OpponentTable PitcherOpponent;
};

// Indexed by bases minus 2, so a triple (3) uses entry 1. Each row names the same kind of hit in
// the batting line, the batter's table by opponent and the pitcher's table by opponent.
constexpr std::array<ExtraBaseKind, 3> kKinds = {{
    {&store::BattingStatLine::Doubles, &store::PlayerRecord3::OppDoubles, &store::PlayerRecord3::OppDoublesAllowed},
    {&store::BattingStatLine::Triples, &store::PlayerRecord3::OppTriples, &store::PlayerRecord3::OppTriplesAllowed},
    {&store::BattingStatLine::HR, &store::PlayerRecord3::OppHR, &store::PlayerRecord3::OppHRAllowed},
}};

void Lower(store::BattingStatLine& line, KindCounter kind) { LowerAboveZero(line.*kind); }

// What only a home run raised: the month's home runs, the home runs in
// scoring position and with the bases loaded, and the grand slam. The
// overturn puts the runners back first, so loaded bases tell the slam.
void RemoveHomeRunOnlyCounters(const PlateAppearanceParties& p) {
  game::GameState& g = game::Game();
  const game::PlateAppearanceSituation& pa = g.PlateAppearance;
  game::GameStatTables& box = g.BoxTables;
  const game::GameCounts& c = g.Counts;
  // A base holds 0 when empty, so all three must be nonzero.
  const bool loaded = c.RunnerOnBase[1] != 0 && c.RunnerOnBase[2] != 0 && c.RunnerOnBase[3] != 0;
  if (g.PlayoffGame) {
    if (loaded) LowerAboveZero(p.BatterPlayoffs().PlayoffBattingExtra.GrandSlams);
  } else {
    store::PlayerRecord& batter = p.BatterRecord();
    LowerAboveZero(batter.MonthlyHomeRuns[game::SeasonMonthIndex()]);
    // The loop condition also tests `loaded`, so with a base empty the body never runs and no
    // grand slam is removed.
    for (int set = 2; set <= 3 && loaded; ++set) LowerAboveZero(batter.BattingExtra[set].GrandSlams);
  }
  store::PlayerRecord& batter = p.BatterRecord();
  // These flags describe the plate appearance, so they are read as stored rather than worked out
  // from the bases again.
  if (pa.ScoringPositionFlag) {
    LowerAboveZero(box.GameRispHomeRuns(p.BattingSide, p.Batter));
    LowerAboveZero(batter.RispHomeRuns);
  }
  if (pa.TwoOutScoringPositionFlag) {
    LowerAboveZero(box.GameRispTwoOutHomeRuns(p.BattingSide, p.Batter));
    LowerAboveZero(batter.Risp2OutHomeRuns);
  }
  if (pa.BasesLoadedFlag) {
    LowerAboveZero(box.GameBasesLoadedHomeRuns(p.BattingSide, p.Batter));
    LowerAboveZero(batter.LoadedHomeRuns);
  }
}

// The extra-base hit taken back, by one, from every line that counted it.
void RemoveExtraBases(int bases) {
  const auto parties = CurrentParties("ReviewedExtraBaseHit");
  // Without valid parties nothing is lowered, since every line below belongs to one of them.
  if (!parties) return;
  const PlateAppearanceParties& p = *parties;
  const ExtraBaseKind& kind = kKinds[static_cast<std::size_t>(bases - 2)];
  game::GameState& g = game::Game();
  // Runs before the playoff split because it makes its own choice between playoff and season
  // counters.
  if (bases == 4) RemoveHomeRunOnlyCounters(p);
  if (g.PlayoffGame) {
    // The batter's line is filed by the pitcher's hand and the pitcher's line by the batter's
    // hand; the season lines below follow the same crossing.
    Lower(p.BatterPlayoffs().PlayoffBatting[p.PitcherHand], kind.Line);
    Lower(p.PitcherPlayoffs().PlayoffAgainst[p.BatterHand], kind.Line);
    // Playoff games stop here, so the season splits below stay untouched.
    return;
  }
  store::PlayerRecord& batter = p.BatterRecord();
  store::PlayerRecord& pitcher = p.PitcherRecord();
  for (int set = 2; set <= 3; ++set) {
    Lower(batter.Batting(set, p.PitcherHand), kind.Line);
    Lower(pitcher.Against(set, p.BatterHand), kind.Line);
  }
  const game::PlateAppearanceSituation& pa = g.PlateAppearance;
  if (p.PinchHitting) {
    Lower(batter.BattingPinch, kind.Line);
    // This table is indexed by the bases themselves, 2 to 4, not by the shifted index used for
    // kKinds.
    LowerAboveZero(g.BoxTables.GamePinchExtraBaseHits[bases](p.BattingSide, p.Batter));
  }
  if (pa.TwoOutRispFlag) {
    Lower(batter.BattingTwoOutRisp, kind.Line);
    Lower(pitcher.AgainstTwoOutRisp, kind.Line);
    LowerAboveZero(g.BoxTables.GameTwoOutRispExtraBaseHits[bases](p.BattingSide, p.Batter));
  }
  // Side 2 is the home side, so at most one of these two lines is lowered on a play.
  if (p.BattingSide == 2) Lower(batter.BattingHome, kind.Line);
  if (p.FieldingSide == 2) Lower(pitcher.AgainstHome, kind.Line);
  Lower(p.BatterRecord2().DayNightBatting[p.DayNight], kind.Line);
  Lower(p.PitcherRecord2().DayNightAgainst[p.DayNight], kind.Line);
  // An opponent of 0 means there is no entry to lower. The member pointer from the kind's row
  // selects the table, and the opponent number selects the cell.
  if (p.BatterOpponent != 0) LowerAboveZero((p.BatterRecord3().*kind.BatterOpponent)[p.BatterOpponent]);
  if (p.PitcherOpponent != 0) LowerAboveZero((p.PitcherRecord3().*kind.PitcherOpponent)[p.PitcherOpponent]);
}

// The batter's cell as it was before the play, for a close play at first
// scored anew.
void CellFromSnapshot(game::ScoresheetCell& cell) {
  cell = platform::RightTrimmedText(game::Game().Replay.BatterCell.View());
  // Pads a short cell so that the review mark starts clear of the left edge: an empty cell becomes
  // two spaces, and a one-character cell grows to three.
  if (cell.Size() < 2) cell += "  ";
}

// Positions run from 1 to 9, with an empty entry at 0 so the number can index directly. Position 6
// gives "short", so the description reads "grounded to short"; anything outside the range gives
// empty text.
std::string_view FielderPhrase(int position) {
  constexpr std::array<std::string_view, 10> kPhrases = {
      "", "the pitcher", "the catcher", "first", "second", "third", "short", "left", "center", "right"};
  return position >= 1 && position <= 9 ? kPhrases[static_cast<std::size_t>(position)] : std::string_view();
}

// Gives the pitcher an out, the fielder an assist and the receiver a putout, in the playoff
// records or in both season sets, never in both kinds.
void CreditOutAtFirst(int fielder, int receiver) {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int side = c.FieldingSide;
  store::LoadedSides& sides = store::Sides();
  const int pitcher = c.CurrentPitcher;
  // The range test keeps a bad position from indexing the fielders' table; slot 0 then stands for
  // nobody and is put to IsGamePlayer like any other slot.
  const int fielderSlot = fielder >= 1 && fielder <= 9 ? c.Fielders(side, fielder) : 0;
  const int receiverSlot = receiver >= 1 && receiver <= 9 ? c.Fielders(side, receiver) : 0;
  if (g.PlayoffGame) {
    if (IsGamePlayer(side, pitcher)) ++sides.SidePlayoffStats(side, pitcher).PlayoffPitching.Outs;
    if (IsGamePlayer(side, fielderSlot)) ++sides.SidePlayoffStats(side, fielderSlot).PlayoffFielding[fielder].A;
    if (IsGamePlayer(side, receiverSlot)) ++sides.SidePlayoffStats(side, receiverSlot).PlayoffFielding[receiver].PO;
    return;
  }
  for (int set = 2; set <= 3; ++set) {
    if (IsGamePlayer(side, pitcher)) ++sides.SidePlayers(side, pitcher).Pitching[set].Outs;
    if (IsGamePlayer(side, fielderSlot)) ++sides.SidePlayers(side, fielderSlot).Fielding(fielder, set).A;
    if (IsGamePlayer(side, receiverSlot)) ++sides.SidePlayers(side, receiverSlot).Fielding(receiver, set).PO;
  }
}

// The fielders' counts and the pitcher's outs go back to before the play;
// a run scored on it stays, and so does its charge to the pitcher.
void RestoreDefenceKeepingRuns() {
  const game::GameCounts& c = game::Game().Counts;
  const int side = c.FieldingSide;
  const int slot = c.Fielders(side, 1);
  if (!IsGamePlayer(side, slot)) {
    // With no valid pitcher slot there are no runs to keep, so a plain restore is enough.
    RestoreReviewDefence();
    return;
  }
  store::PlayerRecord& pitcher = store::Sides().SidePlayers(side, slot);
  // The playoff line and both season lines are saved whatever the kind of game, so the restore may
  // touch any of them. The pointers are used again after the restore.
  const std::array<store::PitchingStatLine*, 3> lines = {
      &store::Sides().SidePlayoffStats(side, slot).PlayoffPitching, &pitcher.Pitching[2], &pitcher.Pitching[3]};
  std::array<store::PitchingStatLine, 3> before{};
  for (std::size_t i = 0; i < lines.size(); ++i) before[i] = *lines[i];
  // Copies must be taken before this call. If the play raised the pitcher's runs from 2 to 3, the
  // restore brings back 2 and the loop below writes 3 again, while his outs stay restored.
  RestoreReviewDefence();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    lines[i]->R = before[i].R;
    lines[i]->ER = before[i].ER;
  }
}

}  // namespace

void OverturnHitToFoul(int bases) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  const int side = c.BattingSide;
  // The home run note is dropped by lowering the count; its text is not erased here.
  if (bases == 4) LowerAboveZero(g.Lists.HomeRunNoteCounts[side]);
  AddReviewLine({"foul ball"});
  // Puts the runners back before RemoveExtraBases, which reads the bases to tell a grand slam.
  RestoreReplaySnapshot();
  RemoveAtBat();
  RemoveReviewedHit();
  LowerAboveZero(c.InningHits(side, game::LineScoreColumn(c.Inning)));
  RemoveExtraBases(bases);
  // A foul adds a strike only up to two: a count of 1 becomes 2, and 2 stays 2, so the batter is
  // never struck out here.
  if (c.Strikes < 2) ++c.Strikes;
}

void OverturnInfieldSingle() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  // Both positions are read from the play as it was called; they feed the description, the
  // scoresheet and the fielding credits.
  const int fielder = g.Play.FielderPosition;
  const int receiver = g.Play.RelayPosition;
  g.Scoring.PlayDescription += g.Play.Calls.BuntOn ? ", Review: bunted to " : ", Review: grounded to ";
  g.Scoring.PlayDescription += FielderPhrase(fielder);
  AddReviewLine({g.Play.BatterNameText.View(), " is out at 1st"});
  ++c.Outs;
  c.RunnerOnBase[1] = 0;
  const int side = c.BattingSide;
  LowerAboveZero(c.TeamHits[side]);
  LowerAboveZero(c.InningHits(side, game::LineScoreColumn(c.Inning)));
  RemoveReviewedHit();
  // There may be no cell for the batter, in which case only the scoresheet entry is skipped.
  if (game::ScoresheetCell* cell = game::CurrentBatterCell()) {
    // Starts again from the cell before the play, so the single's notation does not remain. A
    // grounder from position 6 to position 3 then adds "Rv* G63 ".
    CellFromSnapshot(*cell);
    *cell += "Rv* G";
    *cell += game::NumberText(fielder).View();
    *cell += game::NumberText(receiver).View();
    *cell += " ";
  }
  CreditOutAtFirst(fielder, receiver);
}

void OverturnGroundOut() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  g.Scoring.PlayDescription += g.Play.Calls.BuntOn ? ", Review: bunted for a single" : ", Review: singled on the infield";
  AddReviewLine({g.Play.BatterNameText.View(), " is safe at 1st"});
  // Guarded so the number of outs cannot go below zero.
  if (c.Outs > 0) --c.Outs;
  // The batter takes first base, and the current pitcher becomes answerable for him if he later
  // scores.
  c.RunnerOnBase[1] = c.CurrentBatter;
  c.RunnerResponsiblePitcher[1] = c.CurrentPitcher;
  c.RunnerChargedPitcher[1] = static_cast<std::uint8_t>(c.CurrentPitcher);
  RestoreDefenceKeepingRuns();
  if (game::ScoresheetCell* cell = game::CurrentBatterCell()) {
    CellFromSnapshot(*cell);
    *cell += "Rv* S ";
    // Adds the advances of the other runners, the lead runner first: with second and third
    // occupied the cell ends in "S,23,12 ".
    if (c.RunnerOnBase[3] != 0) game::AppendAfterTrim(*cell, ",23 ");
    if (c.RunnerOnBase[2] != 0) game::AppendAfterTrim(*cell, ",12 ");
  }
  CreditReviewedHit();
}

// Records the ruling in the description, RunnerSafe, the review line and the scoresheet. Outs and
// bases are not changed in this function.
void OverturnBasePlay(bool nowSafe) {
  game::GameState& g = game::Game();
  const std::string_view base = g.Play.ReviewBaseText.View();
  g.Scoring.PlayDescription += nowSafe ? ", Review: safe at " : ", Review: out at ";
  g.Scoring.PlayDescription += base;
  g.Play.RunnerSafe = std::string_view(nowSafe ? "Y" : "N");
  AddReviewLine({g.Play.RunnerNameText.View(), nowSafe ? " is safe at " : " is out at ", base});
  // Appended to the cell as it stands, not to the snapshot, because the batter's own result is not
  // in question.
  if (game::ScoresheetCell* cell = game::CurrentBatterCell()) *cell += "Rv* ";
}

}  // namespace zephra::engine
