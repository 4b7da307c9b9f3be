/*
 * Brings the remote's player records up to date after a play and shares the pitchers' fatigue
 * figures. The host sends the batter's and the pitcher's records whole, and the remote finds which
 * slot holds each man before it overwrites anything. The playoff lines name nobody: they go to the
 * holder found for the last batter or pitcher record, so that record must come first. Fielding,
 * run and pitching counters travel in a separate message, for which the Regular and Playoff
 * functions choose the records used, so one sender and one reader serve both.
 */
#include "exchange/internet_play/player_messages.h"

#include <cmath>

#include "exchange/internet/connection_state.h"
#include "exchange/internet/internet_link.h"
#include "exchange/internet/message_bytes.h"
#include "exchange/internet/player_layouts.h"
#include "exchange/internet/wire_fields.h"
#include "game/state.h"
#include "ratings/ratings.h"
#include "store/basics/numbers.h"
#include "store/eras_parks/era_tables.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "store/formulas/usage/side_usage_tables.h"
#include "store/league/league_players.h"
#include "store/state/cursors.h"
#include "store/state/sides.h"

namespace zephra::exchange {

namespace {

using store::Sides;

using Stat = FieldBaseRunField;

// The side tables are walked from slot 1 to 100 throughout. Slot 0 stands for nobody and fails
// here.
bool InGameSlot(int slot) { return slot >= 1 && slot <= 100; }
bool GameSide(int side) { return side == 1 || side == 2; }

using Who = GamePlayer;

// The batter and the pitcher as an "UPDATE" names them.
Who UpdateBatter() {
  // An empty result has side 0, which Valid refuses, so a batting side or lineup spot out of range
  // ends with nothing sent.
  const game::GameCounts& c = game::Game().Counts;
  if (!GameSide(c.BattingSide)) return {};
  const int spot = c.BattingSpot[c.BattingSide];
  if (spot < 1 || spot > game::kLineupSpots) return {};
  return {c.BattingSide, c.BattingOrder(c.BattingSide, spot)};
}

Who Pitcher() {
  const game::GameCounts& c = game::Game().Counts;
  if (!GameSide(c.FieldingSide)) return {};
  return {c.FieldingSide, c.Fielders(c.FieldingSide, 1)};
}

// Before the first "UPDATE" the players as the state has them now.
Who HostBatter() {
  // The noted batter comes before the one the counts give, since the counts may have moved on to
  // the next man by the time the record of the play goes out.
  const Who w = Connection().UpdatedBatter;
  return w.Side != 0 ? w : UpdateBatter();
}

Who HostPitcher() {
  const Who w = Connection().UpdatedPitcher;
  return w.Side != 0 ? w : Pitcher();
}

bool Valid(Who w) { return GameSide(w.Side) && InGameSlot(w.Slot); }

void SendRecords(const WireLayout<PlayerRecordsField>& layout, Who w) {
  if (!Valid(w)) return;
  // The batter's and the pitcher's messages share this buffer, which is sized by the batter's
  // layout, so the pitcher's must fit in it.
  static MessageBuffer<kBatterMessage.Length> m;
  m.Start(layout.Message, '\0');
  FieldWriter out(m.Payload(), layout);
  out.Image(PlayerRecordsField::Player, 0, Sides().SidePlayers(w.Side, w.Slot));
  out.Image(PlayerRecordsField::Player2, 0, Sides().SidePlayers2(w.Side, w.Slot));
  SendFromHost(m.View());
}

// Team and season are compared as well as the id, so the same man from another season or club
// counts as a different player.
bool SamePlayer(const store::PlayerRecord& a, const store::PlayerRecord& b) {
  return a.Team == b.Team && a.PlayerId == b.PlayerId && a.Season == b.Season && a.LastName.Str() == b.LastName.Str() &&
         a.FirstName.Str() == b.FirstName.Str();
}

bool NoPlayer(const store::PlayerRecord& p) { return p.Team == 0 && p.LastName.Str().empty() && p.FirstName.Str().empty(); }

// The slot of the player a record is: the one named when it holds him (or
// nobody), else wherever in the game he is; none when he is not in it.
Who HolderOf(const store::PlayerRecord& sent, Who named) {
  // The named slot is tried first, so an empty place can receive a player the remote does not have
  // yet. The search that follows accepts exact matches alone and takes the first, side 1 before
  // side 2.
  if (Valid(named)) {
    const store::PlayerRecord& there = Sides().SidePlayers(named.Side, named.Slot);
    if (SamePlayer(there, sent) || NoPlayer(there)) return named;
  }
  for (int side = 1; side <= 2; ++side) {
    for (int slot = 1; slot <= 100; ++slot) {
      if (store::IsTeamPlayer(side, slot) && SamePlayer(Sides().SidePlayers(side, slot), sent)) return {side, slot};
    }
  }
  return {};
}

// The first record is read into a local copy, because the man it describes decides where it
// belongs. The second is read straight into place once the slot is known. The holder is returned
// for the playoff message; it is empty when the message is short or the man is not found.
Who TakeRecords(std::span<const char> message, const WireLayout<PlayerRecordsField>& layout, Who named) {
  const FieldReader r(message, layout);
  if (!r.Whole()) return {};
  store::PlayerRecord sent;
  r.Image(PlayerRecordsField::Player, 0, sent);
  const Who w = HolderOf(sent, named);
  if (!Valid(w)) return {};
  Sides().SidePlayers(w.Side, w.Slot) = sent;
  r.Image(PlayerRecordsField::Player2, 0, Sides().SidePlayers2(w.Side, w.Slot));
  return w;
}

void SendPlayoff(const WireLayout<PlayoffLineField>& layout, Who w) {
  if (!Valid(w)) return;
  static MessageBuffer<kBatterPlayoffMessage.Length> m;
  m.Start(layout.Message, '\0');
  FieldWriter(m.Payload(), layout).Image(PlayoffLineField::PlayoffStats, 0, Sides().SidePlayoffStats(w.Side, w.Slot));
  SendFromHost(m.View());
}

void TakePlayoff(std::span<const char> message, const WireLayout<PlayoffLineField>& layout, Who w) {
  // An empty holder, left by a record that could not be placed, drops the line here instead of
  // putting it on another player.
  if (!Valid(w)) return;
  FieldReader(message, layout).Image(PlayoffLineField::PlayoffStats, 0, Sides().SidePlayoffStats(w.Side, w.Slot));
}

// The counters "FIELDBASERUN" carries of one player, in a stat set 2..3;
// the playoff message carries the playoff record's, the same for both sets.
struct StatCounters {
  // The pointers lead into the live records, so SendStats reads and TakeStats stores through the
  // same structure. They are meant for use at once, not for keeping.
  store::FieldingStatLine* Fielding;  // of the position asked for
  std::uint8_t* Runs;
  std::int16_t* Rbi[2];  // by split 1..2
  std::int16_t* EarnedRuns;
  std::int16_t* RunsAllowed;
};

// Fielding, runs and runs batted in follow the set asked for, but the pitching counters are those
// of set 3 whatever it is.
StatCounters Regular(int side, int slot, int set, int position) {
  store::PlayerRecord& p = Sides().SidePlayers(side, slot);
  return {&p.Fielding(position, set), &p.BattingExtra[set].R, {&p.Batting(set, 1).RBI, &p.Batting(set, 2).RBI},
          &p.Pitching[3].ER, &p.Pitching[3].R};
}

// The set is ignored, so the playoff message carries the same values in its parts for sets 2 and
// 3, and the remote stores them twice with the same result.
StatCounters Playoff(int side, int slot, int, int position) {
  store::PlayoffStatsRecord& p = Sides().SidePlayoffStats(side, slot);
  return {&p.PlayoffFielding[position], &p.PlayoffBattingExtra.R,
          {&p.PlayoffBatting[1].RBI, &p.PlayoffBatting[2].RBI}, &p.PlayoffPitching.ER, &p.PlayoffPitching.R};
}

using CountersOf = StatCounters (*)(int side, int slot, int set, int position);

// Ten entries are set aside for each set though nine are used: set 2, position 1 is entry 0, and
// set 3, position 9 is entry 10 + 9 - 1 = 18.
int FieldingEntry(int set, int position) { return 10 * (set - 2) + position - 1; }
// Ordered by set, then side, then slot: set 3, side 2, slot 5 is 200 + 100 + 4 = 304. For split 2,
// RbiElement adds 400 and gives 704.
int PlayerElement(int set, int side, int slot) { return 200 * (set - 2) + 100 * (side - 1) + slot - 1; }
int RbiElement(int split, int set, int side, int slot) { return 400 * (split - 1) + PlayerElement(set, side, slot); }

// The counters go with the side that fielded the play just made, which
// the remote still has in the field until the "UPDATE" that follows.
void SendStats(const WireLayout<FieldBaseRunField>& layout, CountersOf of) {
  const game::GameCounts& c = game::Game().Counts;
  if (!GameSide(c.BattingSide) || !GameSide(c.FieldingSide)) return;
  const int fielding = PlayFieldingSide();
  static MessageBuffer<kNetFieldBaseRunRecord.Length> m;
  m.Start(layout.Message, '*');
  char* out = m.Payload();
  // The payload starts as asterisks, and the part before Padding is zeroed. A position without a
  // valid fielder is skipped below and so goes out as zeros.
  std::fill_n(out, layout[Stat::Padding].Offset, '\0');
  FieldWriter w(out, layout);
  // Sides are 1 and 2, so 3 - fielding is the other one.
  w.Number(Stat::BattingSide, 3 - fielding);
  w.Number(Stat::FieldingSide, fielding);
  for (int set = 2; set <= 3; ++set) {
    for (int position = 1; position <= 9; ++position) {
      const int slot = c.Fielders(fielding, position);
      if (!InGameSlot(slot)) continue;
      const store::FieldingStatLine& f = *of(fielding, slot, set, position).Fielding;
      // The line is packed by hand: one byte for games, errors, double plays, triple plays and
      // great plays, a short for putouts and assists. TakeStats must read the same widths at the
      // same offsets; it reads unsigned bytes, so a count of 200 survives the cast to char.
      char* e = w.At(Stat::FieldingLines, FieldingEntry(set, position));
      e[fielding_line::kGames] = static_cast<char>(f.G);
      PutShort(e + fielding_line::kPutouts, f.PO);
      PutShort(e + fielding_line::kAssists, f.A);
      e[fielding_line::kErrors] = static_cast<char>(f.E);
      e[fielding_line::kDoublePlays] = static_cast<char>(f.DP);
      e[fielding_line::kTriplePlays] = static_cast<char>(f.TP);
      e[fielding_line::kGreatPlays] = static_cast<char>(f.Great);
    }
    for (int side = 1; side <= 2; ++side) {
      for (int slot = 1; slot <= 100; ++slot) {
        // Position 1 is passed just to complete the call; the fielding pointer it yields is not
        // used here.
        const StatCounters s = of(side, slot, set, 1);
        w.Number(Stat::Runs, PlayerElement(set, side, slot), *s.Runs);
        for (int h = 1; h <= 2; ++h) w.Number(Stat::RunsBattedIn, RbiElement(h, set, side, slot), *s.Rbi[h - 1]);
      }
    }
  }
  for (int slot = 1; slot <= 100; ++slot) {
    const StatCounters s = of(fielding, slot, 3, 1);
    w.Number(Stat::EarnedRuns, slot - 1, *s.EarnedRuns);
    w.Number(Stat::RunsAllowed, slot - 1, *s.RunsAllowed);
  }
  SendFromHost(m.View());
}

void TakeStats(std::span<const char> message, const WireLayout<FieldBaseRunField>& layout, CountersOf of) {
  const FieldReader r(message, layout);
  if (!r.Whole()) return;
  const game::GameCounts& c = game::Game().Counts;
  // Stays 0 when no side is taken from the message. The fielding lines and the pitchers' counters
  // are then skipped, while runs and runs batted in, which do not depend on it, are still stored.
  int fieldSide = 0;
  r.Number(Stat::FieldingSide, fieldSide);
  for (int set = 2; set <= 3; ++set) {
    for (int position = 1; position <= 9 && fieldSide != 0; ++position) {
      // The message gives a line per position, not per player, so the remote's own fielders decide
      // who gets it. They must still be those of the play just made.
      const int slot = c.Fielders(fieldSide, position);
      if (!InGameSlot(slot)) continue;
      store::FieldingStatLine& f = *of(fieldSide, slot, set, position).Fielding;
      const std::uint8_t* e = r.At(Stat::FieldingLines, FieldingEntry(set, position));
      f.G = e[fielding_line::kGames];
      f.PO = static_cast<std::int16_t>(ShortAt(e + fielding_line::kPutouts));
      f.A = static_cast<std::int16_t>(ShortAt(e + fielding_line::kAssists));
      f.E = e[fielding_line::kErrors];
      f.DP = e[fielding_line::kDoublePlays];
      f.TP = e[fielding_line::kTriplePlays];
      f.Great = e[fielding_line::kGreatPlays];
    }
    for (int side = 1; side <= 2; ++side) {
      for (int slot = 1; slot <= 100; ++slot) {
        const StatCounters s = of(side, slot, set, 1);
        r.Number(Stat::Runs, PlayerElement(set, side, slot), *s.Runs);
        for (int h = 1; h <= 2; ++h) r.Number(Stat::RunsBattedIn, RbiElement(h, set, side, slot), *s.Rbi[h - 1]);
      }
    }
  }
  // The pitchers' counters are those of the side the message names in the
  // field, as its fielders' lines are.
  if (!GameSide(fieldSide)) return;
  for (int slot = 1; slot <= 100; ++slot) {
    const StatCounters s = of(fieldSide, slot, 3, 1);
    // The season's line takes the game's new runs too: a pitcher charged
    // after he left sends no record of his own again.
    store::PitchingStatLine& season = Sides().SidePlayers(fieldSide, slot).Pitching[2];
    // Both old values must be copied before the reads below overwrite them, as the season's line
    // grows by the difference.
    const int earned = *s.EarnedRuns;
    const int allowed = *s.RunsAllowed;
    r.Number(Stat::EarnedRuns, slot - 1, *s.EarnedRuns);
    r.Number(Stat::RunsAllowed, slot - 1, *s.RunsAllowed);
    // The playoff counters have no part in the season's line.
    if (of != Regular) continue;
    // If the game's earned runs go from 2 to 4, a season total of 31 becomes 33. The same message
    // again gives no difference and adds nothing, and neither does a lower count. A pitcher whose
    // own record has just arrived already has the new game figure, so he is not charged twice.
    if (*s.EarnedRuns > earned) season.ER = static_cast<std::int16_t>(season.ER + *s.EarnedRuns - earned);
    if (*s.RunsAllowed > allowed) season.R = static_cast<std::int16_t>(season.R + *s.RunsAllowed - allowed);
  }
}

// The share of the season left to a player who becomes available in the given month: 0.9 for month
// 5 down to 0.25 for month 9. Other months, including 0, count as a full season.
double StartMonthFactor(int month) {
  switch (month) {
    case 5: return 0.9;
    case 6: return 0.75;
    case 7: return 0.6;
    case 8: return 0.4;
    case 9: return 0.25;
    default: return 1;
  }
}

// The counterpart for the last month he is available, so the shares rise with the month instead of
// falling.
double EndMonthFactor(int month) {
  switch (month) {
    case 5: return 0.25;
    case 6: return 0.4;
    case 7: return 0.6;
    case 8: return 0.75;
    case 9: return 0.9;
    default: return 1;
  }
}

constexpr int kFewestSeasonGames = 45;

// Rounds after each factor, so the order of the two affects the result. With 162 season games,
// from month 6 to month 8: 163 * 0.75 = 122.25 gives 122, then 122 * 0.75 = 91.5 gives 92. Short
// stays are raised to 45.
int TiredSeasonGames(const store::PlayerRecord& p) {
  const double era = store::EraRowClamped(p.League, p.Season).SeasonGames + 1;
  double games = static_cast<double>(store::RoundHalfEven(era * StartMonthFactor(p.AvailableFromMonth)));
  games = static_cast<double>(store::RoundHalfEven(games * EndMonthFactor(p.AvailableToMonth)));
  return std::max(static_cast<int>(games), kFewestSeasonGames);
}

// More walks and strikeouts per batter faced mean more pitches per batter. With 250 of them and
// 799 batters, 2.25 + 6 * 250 / 800 = 4.125, within the limits of 3.0 and 4.25. The 1 added to the
// batters avoids a division by zero; a pitcher with no batters gets 2.25, raised to 3.0.
double TiredPitchesPerBatter(const store::PlayerRecord& p) {
  const double s = p.Against(1, 1).BB + p.Against(1, 1).K + p.Against(1, 2).BB + p.Against(1, 2).K;
  const double t = p.Pitching[1].BF;
  return std::clamp(2.25 + 1.5 * 4 * s / (t + 1), 3.0, 4.25);
}

// The player's values from his loaded record, worked out in the league
// table's place for his slot and that place given back afterwards.
void ValueLoadedPlayer(int side, int slot) {
  store::LeaguePlayerTables& league = store::PlayerTables();
  const std::size_t size = league.Players.size();
  // The table may be shorter than the slot number, so it is lengthened for the work and cut back
  // at the end.
  if (size < static_cast<std::size_t>(slot)) league.Players.resize(static_cast<std::size_t>(slot));
  // This has to be a copy, not a reference, since the next line overwrites the place.
  store::PlayerRecord kept = league.LeaguePlayers(slot);
  league.LeaguePlayers(slot) = Sides().SidePlayers(side, slot);
  store::Cursors& cursor = store::Cursor();
  // The whole cursor is copied, so whatever SetRatingSalaryWAR moves in it is undone as well as
  // the three values set here.
  const store::Cursors before = cursor;
  cursor.CurrentSide = side;
  cursor.PlayerSlot = slot;
  cursor.StatSet = 1;
  ratings::SetRatingSalaryWAR();
  cursor = before;
  // The record goes back before the table is shortened, because the slot may lie in the part that
  // is cut off.
  league.LeaguePlayers(slot) = kept;
  if (league.Players.size() > size) league.Players.resize(size);
}

}  // namespace

// Once the half inning has switched, the side that fielded the play is already the batting side:
// if side 2 fielded the last out, BattingSide is now 2, and 2 is returned. When the game is over
// the fielding side is used as it stands.
int PlayFieldingSide() {
  const game::GameState& g = game::Game();
  return g.Step.HalfInningSwitched && !g.GameOver ? g.Counts.BattingSide : g.Counts.FieldingSide;
}

void SendBatterRecord() { SendRecords(kBatterMessage, HostBatter()); }
void SendPitcherRecord() { SendRecords(kPitcherMessage, HostPitcher()); }
void SendBatterPlayoffStats() { SendPlayoff(kBatterPlayoffMessage, HostBatter()); }
void SendPitcherPlayoffStats() { SendPlayoff(kPitcherPlayoffMessage, HostPitcher()); }
void SendFieldBaseRun() { SendStats(kNetFieldBaseRunRecord, Regular); }
void SendFieldBaseRunPlayoff() { SendStats(kNetFieldBaseRunPlayoffRecord, Playoff); }

// Fixes both players for the record messages that follow, until the next call. One who cannot be
// determined is stored empty, and HostBatter or HostPitcher then falls back on the current state.
void NoteUpdatedPlayers() {
  ConnectionState& c = Connection();
  c.UpdatedBatter = UpdateBatter();
  c.UpdatedPitcher = Pitcher();
}

void ReceiveBatterRecord(std::span<const char> message) {
  // Overwritten even when the record could not be placed, so a playoff line that follows is
  // dropped and does not land on the previous batter.
  Connection().ReceivedBatter = TakeRecords(message, kBatterMessage, UpdateBatter());
  game::Game().GameUnderWay = true;
}

void ReceivePitcherRecord(std::span<const char> message) {
  Connection().ReceivedPitcher = TakeRecords(message, kPitcherMessage, Pitcher());
}

void ReceiveBatterPlayoffStats(std::span<const char> message) {
  TakePlayoff(message, kBatterPlayoffMessage, Connection().ReceivedBatter);
  game::Game().GameUnderWay = true;
}

void ReceivePitcherPlayoffStats(std::span<const char> message) {
  TakePlayoff(message, kPitcherPlayoffMessage, Connection().ReceivedPitcher);
}
void ReceiveFieldBaseRun(std::span<const char> message) { TakeStats(message, kNetFieldBaseRunRecord, Regular); }
void ReceiveFieldBaseRunPlayoff(std::span<const char> message) {
  TakeStats(message, kNetFieldBaseRunPlayoffRecord, Playoff);
}

void SendTiredData() {
  static MessageBuffer<kTiredMessage.Length> m;
  m.Start(kTiredMessage.Message, ' ');
  FieldWriter w(m.Payload(), kTiredMessage);
  store::SideFatigueTables& f = store::FatigueTables();
  for (int side = 1; side <= 2; ++side) {
    for (int slot = 1; slot <= 100; ++slot) {
      // Side 1 fills elements 0 to 99 and side 2 elements 100 to 199; ReceiveTiredData uses the
      // same formula.
      const int at = 100 * (side - 1) + slot - 1;
      w.Number(TiredField::EstimatedPitchCount, at, f.EstimatedPitchCount(side, slot));
      w.Number(TiredField::PitchLimitToday, at, f.PitchLimitToday(side, slot));
      w.Number(TiredField::EstimatedPitchCountFlag, at, f.EstimatedPitchCountFlag(side, slot));
    }
  }
  SendFromHost(m.View());
}

void ReceiveTiredData(std::span<const char> message) {
  const FieldReader r(message, kTiredMessage);
  if (!r.Whole()) return;
  store::SideFatigueTables& f = store::FatigueTables();
  for (int side = 1; side <= 2; ++side) {
    for (int slot = 1; slot <= 100; ++slot) {
      const int at = 100 * (side - 1) + slot - 1;
      r.Number(TiredField::EstimatedPitchCount, at, f.EstimatedPitchCount(side, slot));
      r.Number(TiredField::PitchLimitToday, at, f.PitchLimitToday(side, slot));
      r.Number(TiredField::EstimatedPitchCountFlag, at, f.EstimatedPitchCountFlag(side, slot));
    }
  }
  // The season games and the pitches per batter are not in the message, so the remote works them
  // out from the loaded records, for its own side alone.
  const int side = Connection().RemoteSide;
  if (GameSide(side)) {
    const int team = Sides().SideTeam[side];
    for (int slot = 1; slot <= 100; ++slot) {
      const store::PlayerRecord& p = Sides().SidePlayers(side, slot);
      // Slots that hold nobody of the side's team keep the values they had.
      if (p.Team != team) continue;
      store::UsageTables().SideSeasonGames(side, slot) = TiredSeasonGames(p);
      f.PitchesPerBatter(side, slot) = TiredPitchesPerBatter(p);
    }
  }
  // Unlike the step above, this covers both sides. It goes through the league table one player at
  // a time, each time leaving the table and the cursor as it found them.
  for (int s = 1; s <= 2; ++s) {
    const int team = Sides().SideTeam[s];
    for (int slot = 1; slot <= 100; ++slot) {
      if (Sides().SidePlayers(s, slot).Team == team) ValueLoadedPlayer(s, slot);
    }
  }
}

}  // namespace zephra::exchange
