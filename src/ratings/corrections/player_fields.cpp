/*
 * Turns the field names used by correction rows into references to the actual members of a
 * player's record. A FieldRef gives a kind, a Which and sometimes a Where; FieldOf picks the
 * matching helper, and that returns a NumberField pointing into the record, so Set changes the
 * player at once. LineOf and CounterOf do the same for the batting and against lines, and
 * RecomputeTotals uses them to add the left and right rows into the totals.
 */
#include "ratings/corrections/player_fields.h"

#include "store/basics/numbers.h"
#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"

namespace zephra::ratings {

namespace {

using store::PlayerRecord;

// The last case leaves the switch and is answered by the final return, so a value outside the enum
// also ends at Outs. The other lookups here are built the same way, each with its own last field.
NumberField PitchingOf(store::PitchingStatLine& p, PitchingField field) {
  switch (field) {
    case PitchingField::Games: return NumberField(p.G);
    case PitchingField::GamesStarted: return NumberField(p.GS);
    case PitchingField::GamesFinished: return NumberField(p.GF);
    case PitchingField::CompleteGames: return NumberField(p.CG);
    case PitchingField::Saves: return NumberField(p.Sv);
    case PitchingField::Wins: return NumberField(p.W);
    case PitchingField::Losses: return NumberField(p.L);
    case PitchingField::Runs: return NumberField(p.R);
    case PitchingField::EarnedRuns: return NumberField(p.ER);
    case PitchingField::Shutouts: return NumberField(p.ShO);
    case PitchingField::BattersFaced: return NumberField(p.BF);
    case PitchingField::WildPitches: return NumberField(p.WP);
    case PitchingField::Balks: return NumberField(p.BK);
    case PitchingField::OutsRecorded: break;
  }
  return NumberField(p.Outs);
}

// The result points into the line passed in, so it must not outlive that record.
NumberField ExtraOf(store::BattingExtraLine& e, ExtraField field) {
  switch (field) {
    case ExtraField::Games: return NumberField(e.G);
    case ExtraField::RunsScored: return NumberField(e.R);
    case ExtraField::StolenBases: return NumberField(e.SB);
    case ExtraField::DoublePlaysGrounded: return NumberField(e.GIDP);
    case ExtraField::CaughtStealing: break;
  }
  return NumberField(e.CS);
}

NumberField FieldingOf(store::FieldingStatLine& f, FieldingField field) {
  switch (field) {
    case FieldingField::Games: return NumberField(f.G);
    case FieldingField::Putouts: return NumberField(f.PO);
    case FieldingField::Assists: return NumberField(f.A);
    case FieldingField::Errors: return NumberField(f.E);
    case FieldingField::DoublePlays: break;
  }
  return NumberField(f.DP);
}

// The inactive period a row names: 1..5, 0 meaning the first.
int Period(int where) { return where < 1 ? 1 : where > 5 ? 5 : where; }

// Only the four inactive-period fields use `where`; the others ignore it. A row naming period 0
// reaches slot 1, and one naming 7 reaches slot 5, so slot 0 of those arrays is never touched from
// here.
NumberField PlayerOf(PlayerRecord& p, PlayerField field, int where) {
  switch (field) {
    case PlayerField::Season: return NumberField(p.Season);
    case PlayerField::Age: return NumberField(p.Age);
    case PlayerField::HomePark: return NumberField(p.HomePark);
    case PlayerField::PlayerTeamNumber: return NumberField(p.Team);
    case PlayerField::Durability: return NumberField(p.Durability);
    case PlayerField::BatterType: return NumberField(p.BatterType);
    case PlayerField::PitcherType: return NumberField(p.PitcherType);
    case PlayerField::BaseRunRating: return NumberField(p.BaseRun);
    case PlayerField::CatcherArm: return NumberField(p.CatcherArm);
    case PlayerField::OutfieldArm: return NumberField(p.OutfieldArm);
    case PlayerField::DPPivotRating: return NumberField(p.DPPivot);
    case PlayerField::AvailableFromMonth: return NumberField(p.AvailableFromMonth);
    case PlayerField::AvailableFromDay: return NumberField(p.AvailableFromDay);
    case PlayerField::AvailableToMonth: return NumberField(p.AvailableToMonth);
    case PlayerField::AvailableToDay: return NumberField(p.AvailableToDay);
    case PlayerField::InactiveStartMonth: return NumberField(p.InactiveFromMonth[Period(where)]);
    case PlayerField::InactiveStartDay: return NumberField(p.InactiveFromDay[Period(where)]);
    case PlayerField::InactiveStopMonth: return NumberField(p.InactiveToMonth[Period(where)]);
    case PlayerField::InactiveStopDay: return NumberField(p.InactiveToDay[Period(where)]);
    case PlayerField::StealJumpRating: return NumberField(p.SBJump);
    case PlayerField::BuntSacRating: return NumberField(p.BuntSac);
    case PlayerField::FastballSpeed: return NumberField(p.FastballSpeed);
    case PlayerField::PassedBallRating: return NumberField(p.PBRate);
    // Slot 1 is the one used, as with the pitching, extra and fielding lines chosen in FieldOf.
    case PlayerField::PassedBalls: return NumberField(p.PassedBalls[1]);
    case PlayerField::CaughtStealingSecond: return NumberField(p.CaughtStealing2nd);
    case PlayerField::CaughtStealingThird: return NumberField(p.CaughtStealing3rd);
    case PlayerField::CaughtStealingHome: break;
  }
  return NumberField(p.CaughtStealingHome);
}

// These fields live in the second record, which is why they have a lookup apart from PlayerOf.
NumberField ExtendedOf(store::PlayerRecord2& r, ExtendedField field) {
  switch (field) {
    case ExtendedField::Salary: return NumberField(r.Salary);
    case ExtendedField::HeightFeet: return NumberField(r.HeightFeet);
    case ExtendedField::HeightInches: return NumberField(r.HeightInches);
    case ExtendedField::Weight: break;
  }
  return NumberField(r.Weight);
}

// A position of a row outside 1..9 is taken as the nearest one.
int Position(int where) { return where < 1 ? 1 : where > 9 ? 9 : where; }

}  // namespace

// Exactly one of the three pointers is set by the constructor, and the first that is not null
// decides the width. A value too large for a byte, such as 300, is stored as 255 instead of
// wrapping to 44; the 32-bit case needs no clamp.
void NumberField::Set(int value) {
  if (byte_ != nullptr) {
    *byte_ = store::ClampToByte(value);
  } else if (word_ != nullptr) {
    *word_ = store::ClampToInt16(value);
  } else {
    *whole_ = value;
  }
}

// Returns the line itself, not a copy. The left and right rows are stored apart from the season
// totals, so writing a row leaves the totals as they were until RecomputeTotals is called.
store::BattingStatLine& LineOf(PlayerRecord& player, Line line) {
  switch (line) {
    case Line::BattingLeft: return player.Batting(1, 1);
    case Line::BattingRight: return player.Batting(1, 2);
    case Line::BattingTotals: return player.SeasonBatting;
    case Line::AgainstLeft: return player.Against(1, 1);
    case Line::AgainstRight: return player.Against(1, 2);
    case Line::AgainstTotals: break;
  }
  return player.SeasonAgainst;
}

// Works for batting and against lines alike, since both are BattingStatLine; the caller's choice
// of line decides whose counter is changed.
NumberField CounterOf(store::BattingStatLine& line, Counter counter) {
  switch (counter) {
    case Counter::AtBats: return NumberField(line.AB);
    case Counter::Hits: return NumberField(line.H);
    case Counter::Doubles: return NumberField(line.Doubles);
    case Counter::Triples: return NumberField(line.Triples);
    case Counter::HomeRuns: return NumberField(line.HR);
    case Counter::Walks: return NumberField(line.BB);
    case Counter::Strikeouts: return NumberField(line.K);
    case Counter::HitByPitch: return NumberField(line.HBP);
    case Counter::SacrificeHits: return NumberField(line.SH);
    case Counter::SacrificeFlies: return NumberField(line.SF);
    case Counter::RunsBattedIn: return NumberField(line.RBI);
    case Counter::IntentionalWalks: break;
  }
  return NumberField(line.IBB);
}

// Which is cast to the enum that belongs to the kind, so the same number means a different field
// under another kind. Where is a line for Line, a position for Fielding and Range, and a period
// for some Player fields.
NumberField FieldOf(PlayerRecord& player, FieldRef field) {
  switch (field.What) {
    case FieldRef::Kind::Line:
      return CounterOf(LineOf(player, static_cast<Line>(field.Where)), static_cast<Counter>(field.Which));
    case FieldRef::Kind::Pitching: return PitchingOf(player.Pitching[1], static_cast<PitchingField>(field.Which));
    case FieldRef::Kind::Extra: return ExtraOf(player.BattingExtra[1], static_cast<ExtraField>(field.Which));
    case FieldRef::Kind::Fielding:
      // The position is brought into 1..9 before indexing: 0 reads position 1 and 12 reads
      // position 9.
      return FieldingOf(player.Fielding(Position(field.Where), 1), static_cast<FieldingField>(field.Which));
    case FieldRef::Kind::Range: return NumberField(player.Range[Position(field.Where)]);
    case FieldRef::Kind::Player:
    case FieldRef::Kind::Extended: break;
  }
  return PlayerOf(player, static_cast<PlayerField>(field.Which), field.Where);
}

NumberField FieldOf(PlayerRecord& player, store::PlayerRecord2& extended, FieldRef field) {
  // Extended has to be picked out first, because the shorter overload has no second record to read
  // from. The other kinds go through it unchanged.
  if (field.What == FieldRef::Kind::Extended) return ExtendedOf(extended, static_cast<ExtendedField>(field.Which));
  return FieldOf(player, field);
}

// The old totals are overwritten, not added to, so calling this twice gives the same result. Both
// rows must already hold their final numbers.
void RecomputeTotals(PlayerRecord& player, bool against, std::uint16_t counters) {
  store::BattingStatLine& left = LineOf(player, against ? Line::AgainstLeft : Line::BattingLeft);
  store::BattingStatLine& right = LineOf(player, against ? Line::AgainstRight : Line::BattingRight);
  store::BattingStatLine& total = LineOf(player, against ? Line::AgainstTotals : Line::BattingTotals);
  // The loop turns each number from 0 into a Counter, so the order of that enum and
  // kRecomputedCounters decide which counters can be summed at all.
  for (int c = 0; c < kRecomputedCounters; ++c) {
    const auto counter = static_cast<Counter>(c);
    // A counter whose bit is not in the mask keeps its total, even when it differs from the sum of
    // the rows.
    if ((counters & CounterBit(counter)) == 0) continue;
    // With 30 in the left row and 50 in the right the total becomes 80. The sum is made as an int
    // and clamped only when stored.
    CounterOf(total, counter).Set(CounterOf(left, counter).Get() + CounterOf(right, counter).Get());
  }
}

}  // namespace zephra::ratings
