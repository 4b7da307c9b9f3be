#include "exchange/internet_play/player_messages.h"

#include <cmath>

#include "exchange/internet/connection_state.h"
#include "exchange/internet/internet_link.h"
#include "exchange/internet/message_bytes.h"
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

constexpr std::size_t kRecordMessage = 6220;
constexpr std::size_t kPlayoffMessage = 520;
constexpr std::size_t kStatMessage = 6320;
constexpr std::size_t kTiredMessage = 1020;

bool InGameSlot(int slot) { return slot >= 1 && slot <= 100; }
bool GameSide(int side) { return side == 1 || side == 2; }

using Who = GamePlayer;

// The batter and the pitcher as an "UPDATE" names them.
Who UpdateBatter() {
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
  const Who w = Connection().UpdatedBatter;
  return w.Side != 0 ? w : UpdateBatter();
}

Who HostPitcher() {
  const Who w = Connection().UpdatedPitcher;
  return w.Side != 0 ? w : Pitcher();
}

bool Valid(Who w) { return GameSide(w.Side) && InGameSlot(w.Slot); }

void SendRecords(Tag tag, Who w) {
  if (!Valid(w)) return;
  static MessageBuffer<kRecordMessage> m;
  m.Start(tag, '\0');
  PutRecord(m.Payload(), Sides().SidePlayers(w.Side, w.Slot));
  PutRecord(m.Payload() + store::kPlayerRecordLength, Sides().SidePlayers2(w.Side, w.Slot));
  SendFromHost(m.View());
}

bool SamePlayer(const store::PlayerRecord& a, const store::PlayerRecord& b) {
  return a.Team == b.Team && a.PlayerId == b.PlayerId && a.Season == b.Season && a.LastName.Str() == b.LastName.Str() &&
         a.FirstName.Str() == b.FirstName.Str();
}

bool NoPlayer(const store::PlayerRecord& p) { return p.Team == 0 && p.LastName.Str().empty() && p.FirstName.Str().empty(); }

// The slot of the player a record is: the one named when it holds him (or
// nobody), else wherever in the game he is; none when he is not in it.
Who HolderOf(const store::PlayerRecord& sent, Who named) {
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

Who TakeRecords(std::span<const char> message, Who named) {
  const std::uint8_t* payload = PayloadOf(message);
  store::PlayerRecord sent;
  TakeRecord(payload, store::kPlayerRecordLength, sent);
  const Who w = HolderOf(sent, named);
  if (!Valid(w)) return {};
  Sides().SidePlayers(w.Side, w.Slot) = sent;
  TakeRecord(payload + store::kPlayerRecordLength, store::kPlayerRecord2Length, Sides().SidePlayers2(w.Side, w.Slot));
  return w;
}

void SendPlayoff(Tag tag, Who w) {
  if (!Valid(w)) return;
  static MessageBuffer<kPlayoffMessage> m;
  m.Start(tag, '\0');
  PutRecord(m.Payload(), Sides().SidePlayoffStats(w.Side, w.Slot));
  SendFromHost(m.View());
}

void TakePlayoff(std::span<const char> message, Who w) {
  if (!Valid(w)) return;
  TakeRecord(PayloadOf(message), store::kPlayoffStatsRecordLength, Sides().SidePlayoffStats(w.Side, w.Slot));
}

// The counters "FIELDBASERUN" carries of one player, in a stat set 2..3;
// the playoff message carries the playoff record's, the same for both sets.
struct StatCounters {
  store::FieldingStatLine* Fielding;  // of the position asked for
  std::uint8_t* Runs;
  std::int16_t* Rbi[2];  // by split 1..2
  std::int16_t* EarnedRuns;
  std::int16_t* RunsAllowed;
};

StatCounters Regular(int side, int slot, int set, int position) {
  store::PlayerRecord& p = Sides().SidePlayers(side, slot);
  return {&p.Fielding(position, set), &p.BattingExtra[set].R, {&p.Batting(set, 1).RBI, &p.Batting(set, 2).RBI},
          &p.Pitching[3].ER, &p.Pitching[3].R};
}

StatCounters Playoff(int side, int slot, int, int position) {
  store::PlayoffStatsRecord& p = Sides().SidePlayoffStats(side, slot);
  return {&p.PlayoffFielding[position], &p.PlayoffBattingExtra.R,
          {&p.PlayoffBatting[1].RBI, &p.PlayoffBatting[2].RBI}, &p.PlayoffPitching.ER, &p.PlayoffPitching.R};
}

using CountersOf = StatCounters (*)(int side, int slot, int set, int position);

constexpr std::size_t kRunsAt = 200;
constexpr std::size_t kRbiAt = 600;
constexpr std::size_t kSidesAt = 1400;
constexpr std::size_t kEarnedAt = 1402;
constexpr std::size_t kAllowedAt = 1502;

std::size_t FieldingEntry(int set, int position) { return static_cast<std::size_t>(10 * (set - 2) + position - 1) * 10; }
std::size_t PlayerElement(int set, int side, int slot) {
  return static_cast<std::size_t>(200 * (set - 2) + 100 * (side - 1) + slot - 1);
}

void SendStats(Tag tag, CountersOf of) {
  const game::GameCounts& c = game::Game().Counts;
  if (!GameSide(c.BattingSide) || !GameSide(c.FieldingSide)) return;
  static MessageBuffer<kStatMessage> m;
  m.Start(tag, '*');
  char* out = m.Payload();
  std::fill_n(out, kAllowedAt + 100, '\0');
  out[kSidesAt] = static_cast<char>(c.BattingSide);
  out[kSidesAt + 1] = static_cast<char>(c.FieldingSide);
  for (int set = 2; set <= 3; ++set) {
    for (int position = 1; position <= 9; ++position) {
      const int slot = c.Fielders(c.FieldingSide, position);
      if (!InGameSlot(slot)) continue;
      const store::FieldingStatLine& f = *of(c.FieldingSide, slot, set, position).Fielding;
      char* e = out + FieldingEntry(set, position);
      e[0] = static_cast<char>(f.G);
      PutShort(e + 1, f.PO);
      PutShort(e + 3, f.A);
      e[5] = static_cast<char>(f.E);
      e[6] = static_cast<char>(f.DP);
      e[7] = static_cast<char>(f.TP);
      e[8] = static_cast<char>(f.Great);
    }
    for (int side = 1; side <= 2; ++side) {
      for (int slot = 1; slot <= 100; ++slot) {
        const StatCounters s = of(side, slot, set, 1);
        out[kRunsAt + PlayerElement(set, side, slot)] = static_cast<char>(*s.Runs);
        for (int h = 1; h <= 2; ++h) {
          out[kRbiAt + 400 * static_cast<std::size_t>(h - 1) + PlayerElement(set, side, slot)] =
              static_cast<char>(ClampedByte(*s.Rbi[h - 1]));
        }
      }
    }
  }
  for (int slot = 1; slot <= 100; ++slot) {
    const StatCounters s = of(c.FieldingSide, slot, 3, 1);
    out[kEarnedAt + static_cast<std::size_t>(slot - 1)] = static_cast<char>(ClampedByte(*s.EarnedRuns));
    out[kAllowedAt + static_cast<std::size_t>(slot - 1)] = static_cast<char>(ClampedByte(*s.RunsAllowed));
  }
  SendFromHost(m.View());
}

void TakeStats(std::span<const char> message, CountersOf of) {
  const std::uint8_t* in = PayloadOf(message);
  const game::GameCounts& c = game::Game().Counts;
  const int fieldSide = in[kSidesAt + 1];
  for (int set = 2; set <= 3; ++set) {
    for (int position = 1; position <= 9 && GameSide(fieldSide); ++position) {
      const int slot = c.Fielders(fieldSide, position);
      if (!InGameSlot(slot)) continue;
      store::FieldingStatLine& f = *of(fieldSide, slot, set, position).Fielding;
      const std::uint8_t* e = in + FieldingEntry(set, position);
      f.G = e[0];
      f.PO = static_cast<std::int16_t>(ShortAt(e + 1));
      f.A = static_cast<std::int16_t>(ShortAt(e + 3));
      f.E = e[5];
      f.DP = e[6];
      f.TP = e[7];
      f.Great = e[8];
    }
    for (int side = 1; side <= 2; ++side) {
      for (int slot = 1; slot <= 100; ++slot) {
        const StatCounters s = of(side, slot, set, 1);
        *s.Runs = in[kRunsAt + PlayerElement(set, side, slot)];
        for (int h = 1; h <= 2; ++h) *s.Rbi[h - 1] = in[kRbiAt + 400 * static_cast<std::size_t>(h - 1) + PlayerElement(set, side, slot)];
      }
    }
  }
  if (!GameSide(c.FieldingSide)) return;
  for (int slot = 1; slot <= 100; ++slot) {
    const StatCounters s = of(c.FieldingSide, slot, 3, 1);
    const std::uint8_t earned = in[kEarnedAt + static_cast<std::size_t>(slot - 1)];
    const std::uint8_t allowed = in[kAllowedAt + static_cast<std::size_t>(slot - 1)];
    if (earned < 20) *s.EarnedRuns = earned;
    if (allowed < 20) *s.RunsAllowed = allowed;
  }
}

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

int TiredSeasonGames(const store::PlayerRecord& p) {
  const double era = store::EraRowClamped(p.League, p.Season).SeasonGames + 1;
  double games = static_cast<double>(store::RoundHalfEven(era * StartMonthFactor(p.AvailableFromMonth)));
  games = static_cast<double>(store::RoundHalfEven(games * EndMonthFactor(p.AvailableToMonth)));
  return std::max(static_cast<int>(games), kFewestSeasonGames);
}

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
  if (size < static_cast<std::size_t>(slot)) league.Players.resize(static_cast<std::size_t>(slot));
  store::PlayerRecord kept = league.LeaguePlayers(slot);
  league.LeaguePlayers(slot) = Sides().SidePlayers(side, slot);
  store::Cursors& cursor = store::Cursor();
  const store::Cursors before = cursor;
  cursor.CurrentSide = side;
  cursor.PlayerSlot = slot;
  cursor.StatSet = 1;
  ratings::SetRatingSalaryWAR();
  cursor = before;
  league.LeaguePlayers(slot) = kept;
  if (league.Players.size() > size) league.Players.resize(size);
}

}  // namespace

void SendBatterRecord() { SendRecords(Tag::Batter, HostBatter()); }
void SendPitcherRecord() { SendRecords(Tag::Pitcher, HostPitcher()); }
void SendBatterPlayoffStats() { SendPlayoff(Tag::BatterPlayoff, HostBatter()); }
void SendPitcherPlayoffStats() { SendPlayoff(Tag::PitcherPlayoff, HostPitcher()); }
void SendFieldBaseRun() { SendStats(Tag::FieldBaseRun, Regular); }
void SendFieldBaseRunPlayoff() { SendStats(Tag::FieldBaseRunPlayoff, Playoff); }

void NoteUpdatedPlayers() {
  ConnectionState& c = Connection();
  c.UpdatedBatter = UpdateBatter();
  c.UpdatedPitcher = Pitcher();
}

void ReceiveBatterRecord(std::span<const char> message) {
  Connection().ReceivedBatter = TakeRecords(message, UpdateBatter());
  game::Game().GameUnderWay = true;
}

void ReceivePitcherRecord(std::span<const char> message) {
  Connection().ReceivedPitcher = TakeRecords(message, Pitcher());
}

void ReceiveBatterPlayoffStats(std::span<const char> message) {
  TakePlayoff(message, Connection().ReceivedBatter);
  game::Game().GameUnderWay = true;
}

void ReceivePitcherPlayoffStats(std::span<const char> message) { TakePlayoff(message, Connection().ReceivedPitcher); }
void ReceiveFieldBaseRun(std::span<const char> message) { TakeStats(message, Regular); }
void ReceiveFieldBaseRunPlayoff(std::span<const char> message) { TakeStats(message, Playoff); }

void SendTiredData() {
  static MessageBuffer<kTiredMessage> m;
  m.Start(Tag::Tired, ' ');
  char* out = m.Payload();
  store::SideFatigueTables& f = store::FatigueTables();
  for (int side = 1; side <= 2; ++side) {
    for (int slot = 1; slot <= 100; ++slot) {
      const std::size_t at = static_cast<std::size_t>(100 * (side - 1) + slot - 1);
      PutShort(out + 2 * at, f.EstimatedPitchCount(side, slot));
      PutShort(out + 400 + 2 * at, f.PitchLimitToday(side, slot));
      out[800 + at] = static_cast<char>(ClampedByte(f.EstimatedPitchCountFlag(side, slot)));
    }
  }
  SendFromHost(m.View());
}

void ReceiveTiredData(std::span<const char> message) {
  const std::uint8_t* in = PayloadOf(message);
  store::SideFatigueTables& f = store::FatigueTables();
  for (int side = 1; side <= 2; ++side) {
    for (int slot = 1; slot <= 100; ++slot) {
      const std::size_t at = static_cast<std::size_t>(100 * (side - 1) + slot - 1);
      f.EstimatedPitchCount(side, slot) = ShortAt(in + 2 * at);
      f.PitchLimitToday(side, slot) = ShortAt(in + 400 + 2 * at);
      f.EstimatedPitchCountFlag(side, slot) = in[800 + at];
    }
  }
  const int side = Connection().RemoteSide;
  if (GameSide(side)) {
    const int team = Sides().SideTeam[side];
    for (int slot = 1; slot <= 100; ++slot) {
      const store::PlayerRecord& p = Sides().SidePlayers(side, slot);
      if (p.Team != team) continue;
      store::UsageTables().SideSeasonGames(side, slot) = TiredSeasonGames(p);
      f.PitchesPerBatter(side, slot) = TiredPitchesPerBatter(p);
    }
  }
  for (int s = 1; s <= 2; ++s) {
    const int team = Sides().SideTeam[s];
    for (int slot = 1; slot <= 100; ++slot) {
      if (Sides().SidePlayers(s, slot).Team == team) ValueLoadedPlayer(s, slot);
    }
  }
}

}  // namespace zephra::exchange
