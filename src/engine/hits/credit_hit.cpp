/*
 * Books a hit for the batter, the pitcher and the team. CreditHit looks up the kind's row in
 * kRules and runs the steps of HitCredit in the order that row asks for. CreditLongerHit later
 * turns a hit already booked into the next longer kind through LongerHit, without raising the hit
 * totals again. Playoff games write to the playoff lines, and most regular-season breakdowns are
 * then skipped. Both classes work on the parties of the current plate appearance, so the game
 * state must still describe that appearance when they run.
 */
#include "engine/hits/credit_hit.h"

#include <array>

#include "engine/credits/at_bat_credits.h"
#include "engine/credits/byte_counters.h"
#include "engine/credits/credit_parties.h"
#include "game/helpers/matchup_players.h"
#include "game/state.h"

namespace zephra::engine {

namespace {

using LineCounter = std::uint8_t store::BattingStatLine::*;
using OpponentTable = store::PlayerRecord3::Table<std::uint8_t> store::PlayerRecord3::*;

// How each hit resolver's credit differs.
struct HitCreditRule {
  bool BuntHit;  // a bunt for a hit raises the bunt-hit counters
  int Bases;     // 2..4 picks the kind's game tables; 1 none
  LineCounter Kind;  // the kind counter beside each hit counter, none for singles
  OpponentTable BatterOpponentKind;
  OpponentTable PitcherOpponentKind;
  bool GrandSlam;
  bool SituationInPlayoffs;  // the scoring-position counters also in playoff games
  // Gates only the per-game count of two-out hits; the batting lines under the same flag are
  // raised regardless.
  bool TwoOutGameHits;
  bool MonthlyHomeRuns;
  // Home runs take the at-bat and the month before the home, day/night and
  // opponent counters; the single off a runner takes the month first and
  // the at-bat last.
  enum Order : std::uint8_t { AtBatLate, AtBatBeforeHome, MonthFirst } Sequence;
};

// Indexed by the value of HitKind, so rows and enumerators must keep the same order. LongerHit
// also takes the row just above as the shorter hit, which is why the single, double, triple and
// home run rows must stay next to each other.
constexpr std::array<HitCreditRule, 5> kRules = {{
    {true, 1, nullptr, nullptr, nullptr, false, false, true, false, HitCreditRule::AtBatLate},
    {false, 2, &store::BattingStatLine::Doubles, &store::PlayerRecord3::OppDoubles,
     &store::PlayerRecord3::OppDoublesAllowed, false, false, true, false, HitCreditRule::AtBatLate},
    {false, 3, &store::BattingStatLine::Triples, &store::PlayerRecord3::OppTriples,
     &store::PlayerRecord3::OppTriplesAllowed, false, false, true, false, HitCreditRule::AtBatLate},
    {false, 4, &store::BattingStatLine::HR, &store::PlayerRecord3::OppHR, &store::PlayerRecord3::OppHRAllowed, true,
     true, true, true, HitCreditRule::AtBatBeforeHome},
    {false, 1, nullptr, nullptr, nullptr, false, false, false, false, HitCreditRule::MonthFirst},
}};

// The parameter is a reference, so the counter's exact type selects the overload. Changing a field
// between the two types also changes how it behaves at its limit.
void Raise(std::int16_t& counter) { ++counter; }
void Raise(std::uint8_t& counter) { RaiseByteTo255(counter); }

// The hit and its kind on one batting line.
void RaiseLine(store::BattingStatLine& line, const HitCreditRule& rule) {
  Raise(line.H);
  // Singles have a null member pointer, which must not be applied to a line.
  if (rule.Kind != nullptr) Raise(line.*rule.Kind);
}

// Each public method is one step of the credit. Some check for a playoff game themselves, but
// PinchAndTwoOut, Situations and HomeDayNightOpponents do not, so the caller must decide whether
// to run them. The class keeps references only: the parties and the rule have to outlive it.
class HitCredit {
 public:
  HitCredit(const PlateAppearanceParties& p, const HitCreditRule& rule) : p_(p), rule_(rule) {}

  void BuntHit() {
    if (!rule_.BuntHit || !game::Game().Play.Calls.BuntOn || game::Game().PlayoffGame) return;
    store::PlayerRecord2& batter = p_.BatterRecord2();
    for (int set = 2; set <= 3; ++set) Raise(batter.BuntSingles[set]);
  }

  void TeamAndInning() {
    game::GameCounts& c = game::Game().Counts;
    ++c.TeamHits[p_.BattingSide];
    ++c.InningHits(p_.BattingSide, game::LineScoreColumn(c.Inning));
  }

  // The hands cross over: the batter's line is chosen by the pitcher's hand, and the pitcher's
  // line by the batter's. A regular hit goes into sets 2 and 3 alike, a playoff hit into one line
  // for each man.
  void BattingLines() {
    if (game::Game().PlayoffGame) {
      RaiseLine(p_.BatterPlayoffs().PlayoffBatting[p_.PitcherHand], rule_);
      RaiseLine(p_.PitcherPlayoffs().PlayoffAgainst[p_.BatterHand], rule_);
      return;
    }
    for (int set = 2; set <= 3; ++set) {
      RaiseLine(p_.BatterRecord().Batting(set, p_.PitcherHand), rule_);
      RaiseLine(p_.PitcherRecord().Against(set, p_.BatterHand), rule_);
    }
  }

  void PinchAndTwoOut() {
    const game::PlateAppearanceSituation& pa = game::Game().PlateAppearance;
    game::GameStatTables& box = game::Game().BoxTables;
    store::PlayerRecord& batter = p_.BatterRecord();
    if (p_.PinchHitting) {
      RaiseLine(batter.BattingPinch, rule_);
      ++box.GamePinchHits(p_.BattingSide, p_.Batter);
      // The table is indexed by bases, 2 to 4, so a single must not reach it. A pinch-hit double
      // raises H and Doubles on the pinch line, GamePinchHits, and entry 2 here.
      if (rule_.Bases > 1) ++box.GamePinchExtraBaseHits[rule_.Bases](p_.BattingSide, p_.Batter);
    }
    if (pa.TwoOutRispFlag) {
      RaiseLine(batter.BattingTwoOutRisp, rule_);
      RaiseLine(p_.PitcherRecord().AgainstTwoOutRisp, rule_);
      if (rule_.TwoOutGameHits) ++box.GameTwoOutRispHits(p_.BattingSide, p_.Batter);
      if (rule_.Bases > 1) ++box.GameTwoOutRispExtraBaseHits[rule_.Bases](p_.BattingSide, p_.Batter);
    }
  }

  // The flags are tested separately, so one hit can count under several situations. Each situation
  // is booked twice, in the tables of this game and in the batter's record.
  void Situations() {
    const game::PlateAppearanceSituation& pa = game::Game().PlateAppearance;
    game::GameStatTables& box = game::Game().BoxTables;
    store::PlayerRecord& batter = p_.BatterRecord();
    const bool homeRun = rule_.Bases == 4;
    const int side = p_.BattingSide;
    const int slot = p_.Batter;
    if (pa.ScoringPositionFlag) {
      ++box.GameRispHits(side, slot);
      if (homeRun) ++box.GameRispHomeRuns(side, slot);
    }
    if (pa.TwoOutScoringPositionFlag) {
      ++box.GameRispTwoOutHits(side, slot);
      if (homeRun) ++box.GameRispTwoOutHomeRuns(side, slot);
    }
    if (pa.BasesLoadedFlag) {
      ++box.GameBasesLoadedHits(side, slot);
      if (homeRun) ++box.GameBasesLoadedHomeRuns(side, slot);
    }
    if (pa.ScoringPositionFlag) RaiseSituation(batter.RispHits, batter.RispHomeRuns);
    if (pa.TwoOutScoringPositionFlag) RaiseSituation(batter.Risp2OutHits, batter.Risp2OutHomeRuns);
    if (pa.BasesLoadedFlag) RaiseSituation(batter.LoadedHits, batter.LoadedHomeRuns);
  }

  void HomeDayNightOpponents() {
    // Side 2 is the home side: the batter's home line needs it at bat, the pitcher's needs it in
    // the field. One hit therefore raises one of the two lines, not both.
    if (p_.BattingSide == 2) RaiseLine(p_.BatterRecord().BattingHome, rule_);
    if (p_.FieldingSide == 2) RaiseLine(p_.PitcherRecord().AgainstHome, rule_);
    RaiseLine(p_.BatterRecord2().DayNightBatting[p_.DayNight], rule_);
    RaiseLine(p_.PitcherRecord2().DayNightAgainst[p_.DayNight], rule_);
    // Opponent 0 means there is no entry to raise, for the batter here and for the pitcher below.
    if (p_.BatterOpponent != 0) {
      store::PlayerRecord3& batter = p_.BatterRecord3();
      Raise(batter.OppH[p_.BatterOpponent]);
      if (rule_.BatterOpponentKind != nullptr) Raise((batter.*rule_.BatterOpponentKind)[p_.BatterOpponent]);
    }
    if (p_.PitcherOpponent != 0) {
      store::PlayerRecord3& pitcher = p_.PitcherRecord3();
      Raise(pitcher.OppHAllowed[p_.PitcherOpponent]);
      if (rule_.PitcherOpponentKind != nullptr) Raise((pitcher.*rule_.PitcherOpponentKind)[p_.PitcherOpponent]);
    }
  }

  void GrandSlam() {
    // BaseSituation must still show the bases as the batter found them. If it were updated for the
    // runners' moves first, the grand slam would go uncounted.
    if (!rule_.GrandSlam || game::Game().Counts.BaseSituation != game::BaseState::Loaded) return;
    if (game::Game().PlayoffGame) {
      Raise(p_.BatterPlayoffs().PlayoffBattingExtra.GrandSlams);
      return;
    }
    for (int set = 2; set <= 3; ++set) Raise(p_.BatterRecord().BattingExtra[set].GrandSlams);
  }

  // The month's hits (and home runs) of a regular game, in the at-bat's
  // month, which is always one of the table's six.
  void Month() {
    if (game::Game().PlayoffGame) return;
    const int month = game::SeasonMonthIndex();
    store::PlayerRecord& batter = p_.BatterRecord();
    Raise(batter.MonthlyHits[month]);
    if (rule_.MonthlyHomeRuns) Raise(batter.MonthlyHomeRuns[month]);
  }

 private:
  void RaiseSituation(std::uint8_t& hits, std::uint8_t& homeRuns) const {
    RaiseByte(hits);
    if (rule_.Bases == 4) RaiseByte(homeRuns);
  }

  const PlateAppearanceParties& p_;
  const HitCreditRule& rule_;
};

}  // namespace

namespace {

// Moves one hit of the kind before `longer` (none before a double) to
// `longer` on a line, and on a per-game table when there is one.
class LongerHit {
 public:
  // A triple takes row 2 as the new kind and row 1 as the old, so Triples goes up and Doubles
  // down. Row 0 has no row before it, and the subtraction would wrap; CreditLongerHit turns such
  // kinds away first.
  LongerHit(const PlateAppearanceParties& p, HitKind longer)
      : p_(p), to_(kRules[static_cast<std::size_t>(longer)]), from_(kRules[static_cast<std::size_t>(longer) - 1]) {}

  // H stays as it is because the hit was counted when it was first credited. From a single to a
  // double there is no old kind to lower.
  void Move(store::BattingStatLine& line) const {
    Raise(line.*to_.Kind);
    if (from_.Kind != nullptr) LowerAboveZero(line.*from_.Kind);
  }
  // Only extra-base hits have entries here, so a single that becomes a double raises entry 2 and
  // lowers nothing.
  template <class Table>
  void MoveGame(Table& table) const {
    ++table[to_.Bases](p_.BattingSide, p_.Batter);
    if (from_.Bases > 1) LowerAboveZero(table[from_.Bases](p_.BattingSide, p_.Batter));
  }
  void MoveOpponent(store::PlayerRecord3& record, OpponentTable to, OpponentTable from, int opponent) const {
    if (opponent == 0) return;
    Raise((record.*to)[opponent]);
    if (from != nullptr) LowerAboveZero((record.*from)[opponent]);
  }

  void BattingLines() const {
    if (game::Game().PlayoffGame) {
      Move(p_.BatterPlayoffs().PlayoffBatting[p_.PitcherHand]);
      Move(p_.PitcherPlayoffs().PlayoffAgainst[p_.BatterHand]);
      return;
    }
    for (int set = 2; set <= 3; ++set) {
      Move(p_.BatterRecord().Batting(set, p_.PitcherHand));
      Move(p_.PitcherRecord().Against(set, p_.BatterHand));
    }
  }

  // Must touch the same lines the hit was first booked on. The pinch and two-out flags, the sides
  // and the opponents therefore have to be unchanged since CreditHit, or a different line would
  // lose a hit.
  void RegularLines() const {
    const game::PlateAppearanceSituation& pa = game::Game().PlateAppearance;
    game::GameStatTables& box = game::Game().BoxTables;
    store::PlayerRecord& batter = p_.BatterRecord();
    if (p_.PinchHitting) {
      Move(batter.BattingPinch);
      MoveGame(box.GamePinchExtraBaseHits);
    }
    if (pa.TwoOutRispFlag) {
      Move(batter.BattingTwoOutRisp);
      Move(p_.PitcherRecord().AgainstTwoOutRisp);
      MoveGame(box.GameTwoOutRispExtraBaseHits);
    }
    if (p_.BattingSide == 2) Move(batter.BattingHome);
    if (p_.FieldingSide == 2) Move(p_.PitcherRecord().AgainstHome);
    Move(p_.BatterRecord2().DayNightBatting[p_.DayNight]);
    Move(p_.PitcherRecord2().DayNightAgainst[p_.DayNight]);
    MoveOpponent(p_.BatterRecord3(), to_.BatterOpponentKind, from_.BatterOpponentKind, p_.BatterOpponent);
    MoveOpponent(p_.PitcherRecord3(), to_.PitcherOpponentKind, from_.PitcherOpponentKind, p_.PitcherOpponent);
    // MonthlyHits already holds this hit, so only the home run is new to the month.
    if (to_.MonthlyHomeRuns) Raise(batter.MonthlyHomeRuns[game::SeasonMonthIndex()]);
  }

 private:
  const PlateAppearanceParties& p_;
  const HitCreditRule& to_;
  const HitCreditRule& from_;
};

}  // namespace

// Expects the hit to stand booked as the kind one base shorter, since that is the only counter it
// lowers. Going from a double to a home run takes two calls, Triple and then HomeRun; a direct
// call would lower Triples and leave the double standing. Other kinds and missing parties change
// nothing.
void CreditLongerHit(HitKind longer) {
  if (longer != HitKind::Double && longer != HitKind::Triple && longer != HitKind::HomeRun) return;
  const auto parties = CurrentParties("CreditLongerHit");
  if (!parties) return;
  const LongerHit move(*parties, longer);
  move.BattingLines();
  // Called apart from the moves because a shorter hit never counted as a grand slam, so there is
  // nothing to lower.
  HitCredit(*parties, kRules[static_cast<std::size_t>(longer)]).GrandSlam();
  if (!game::Game().PlayoffGame) move.RegularLines();
}

// Without parties nothing is booked, not even the team's hit. Each Sequence value leads to exactly
// one CreditAtBat and one Month call, at different points; a new value would need its own branch,
// or both would be left out.
void CreditHit(HitKind kind) {
  const auto parties = CurrentParties("CreditHit");
  if (!parties) return;
  const HitCreditRule& rule = kRules[static_cast<std::size_t>(kind)];
  HitCredit credit(*parties, rule);
  const bool regular = !game::Game().PlayoffGame;
  if (rule.Sequence == HitCreditRule::MonthFirst) credit.Month();
  credit.BuntHit();
  credit.TeamAndInning();
  credit.BattingLines();
  if (regular) credit.PinchAndTwoOut();
  // In the playoffs only the home run row lets this step run.
  if (regular || rule.SituationInPlayoffs) credit.Situations();
  credit.GrandSlam();
  if (rule.Sequence == HitCreditRule::AtBatBeforeHome) {
    CreditAtBat();
    credit.Month();
  }
  if (regular) credit.HomeDayNightOpponents();
  if (rule.Sequence == HitCreditRule::AtBatLate) {
    CreditAtBat();
    credit.Month();
  }
  if (rule.Sequence == HitCreditRule::MonthFirst) CreditAtBat();
}

}  // namespace zephra::engine
