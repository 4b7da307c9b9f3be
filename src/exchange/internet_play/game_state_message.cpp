#include "exchange/internet_play/game_state_message.h"

#include <algorithm>

#include "exchange/internet/internet_link.h"
#include "exchange/internet/message_bytes.h"
#include "exchange/internet_play/player_messages.h"
#include "game/game_view.h"
#include "game/helpers/matchup_players.h"
#include "game/state.h"
#include "platform/text_helpers.h"
#include "store/eras_parks/park_tables.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/state/cursors.h"
#include "store/state/sides.h"

namespace zephra::exchange {

namespace {

constexpr std::size_t kUpdateMessage = 6320;
constexpr std::size_t kImageSize = 5930;
constexpr std::uint8_t kPitchBlockMarker = 199;
constexpr std::size_t kMarkerAt = 5329;
constexpr std::size_t kPitchLogAt = 3698;
constexpr std::size_t kPitchLogImage = 143;
constexpr int kLastPark = 1000;

std::size_t At(int value) { return static_cast<std::size_t>(value); }

// The fields that travel as they are, walked alike by the writer (state into
// bytes) and the reader (bytes into state), in the order the remote applies
// them. The fields that need more than a copy follow in Build and Apply.
template <class Io>
void PlainFields(Io& io) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  store::SideFatigueTables& fatigue = store::FatigueTables();
  store::LoadedSides& sides = store::Sides();
  io.Byte(0, c.Inning);
  io.Byte(1, c.Outs);
  io.Byte(2, c.Balls);
  io.Byte(3, c.Strikes);
  io.Byte(4, c.BattingSide);
  io.Byte(5, c.FieldingSide);
  for (int s = 1; s <= 2; ++s) {
    io.Byte(109 + At(s - 1), c.BattingSpot[s]);
    io.Byte(1020 + At(s), g.PitchersUsedCount[s]);
    io.Byte(1323 + At(s - 1), c.TeamRuns[s]);
    io.Byte(1325 + At(s - 1), c.TeamHits[s]);
    io.Byte(1327 + At(s - 1), c.TeamErrors[s]);
    io.Byte(1790 + At(s - 1), c.TeamDoublePlays[s]);
    io.Byte(1792 + At(s - 1), g.Step.TeamLeftOnBase[s]);
    io.Byte(3661 + At(s - 1), g.Sheet.ScoresheetColumn[s]);
    io.Byte(5316 + At(s), g.Rules.ChallengesLeft[s]);
    const int column = game::LineScoreColumn(c.Inning);
    io.Byte(5210 + At(s - 1), c.InningBatters(s, column));
    io.Byte(5212 + At(s - 1), c.InningErrors(s, column));
    io.Byte(5214 + At(s - 1), c.InningHits(s, column));
    for (int p = 1; p <= 100; ++p) {
      const std::size_t bySlot = At(101 * (s - 1) + p);
      const std::size_t packed = At(100 * (s - 1) + p - 1);
      io.Byte(1380 + bySlot, g.Players.BullpenStatus(s, p));
      io.Short(2047 + 2 * bySlot, fatigue.EstimatedPitchCount(s, p));
      io.Short(2451 + 2 * bySlot, fatigue.PitchLimitToday(s, p));
      io.Short(2855 + 2 * bySlot, g.Players.PitcherRestMarks(s, p));
      io.Byte(3259 + packed, sides.UsedInGame(s, p));
      io.Byte(4767 + bySlot, g.Players.WarmUpCount(s, p));
      io.Byte(4973 + packed, g.Players.PlayingHurt(s, p));
    }
  }
  io.Text(1357, 20, g.Lists.InjuryEjectionNotes);
  for (int b = 1; b <= 3; ++b) {
    io.Byte(1377 + At(b - 1), g.Records.BasePercent[b]);
    io.Short(5321 + 2 * At(b - 1), g.Records.HoldRunnerFlags[b]);
  }
  io.Flag(1784, g.GameOver);
  io.Byte(1785, g.Record.WinningPitcherSide);
  io.Byte(1786, g.Record.LosingPitcherSide);
  io.Byte(1787, g.Record.WinningPitcherSlot);
  io.Byte(1788, g.Record.LosingPitcherSlot);
  io.Byte(1789, c.SavePitcherSlot);
  io.Text(1862, 12, g.Weather.Precipitation);
  io.Short(1874, g.Weather.Temperature);
  io.Wind(1876, 20, g.Weather.Wind);
  io.Short(1896, g.Weather.WindSpeed);
  io.Byte(1898, g.Weather.GameStartTemperature);
  io.Byte(1899, g.Weather.GameStartWindSpeed);
  io.Text(1900, 20, g.Weather.GameStartSky);
  io.Wind(1920, 15, g.Weather.GameStartWind);
  io.Text(1935, 15, g.Weather.GameStartPrecipitation);
  io.Byte(3459, g.Records.ForcedPitchingChange);
  io.Flag(3460, g.Records.HitBatsmanFlag);
  io.Byte(3693, g.Sheet.LastCellColumn);
  io.Byte(3694, g.Sheet.LastCellSide);
  io.Byte(3695, g.Sheet.LastCellBatter);
  io.Text(3663, 30, g.Sheet.LastCellText);
  io.Bit(4971, g.Records.RainDelayOccurred);
  io.Byte(4972, g.Records.RainDelaySide);
}

class Writer {
 public:
  explicit Writer(char* out) : out_(out) {}
  void Byte(std::size_t at, int value) { out_[at] = static_cast<char>(ClampedByte(value)); }
  void Short(std::size_t at, int value) { PutShort(out_ + at, value); }
  void Flag(std::size_t at, bool value) { out_[at] = value ? 'Y' : 'N'; }
  void Bit(std::size_t at, bool value) { out_[at] = value ? 1 : 0; }
  template <class Line>
  void Text(std::size_t at, std::size_t width, const Line& line) {
    std::fill_n(out_ + at, width, ' ');
    line.View().substr(0, width).copy(out_ + at, width);
  }
  void Wind(std::size_t at, std::size_t width, game::WindDirection wind) {
    std::fill_n(out_ + at, width, ' ');
    game::Text(wind).substr(0, width).copy(out_ + at, width);
  }

 private:
  char* out_;
};

class Reader {
 public:
  explicit Reader(const std::uint8_t* in) : in_(in) {}
  void Byte(std::size_t at, int& value) { value = in_[at]; }
  void Short(std::size_t at, int& value) { value = ShortAt(in_ + at); }
  void Flag(std::size_t at, bool& value) { value = in_[at] == 'Y'; }
  void Bit(std::size_t at, bool& value) { value = in_[at] != 0; }
  template <class Line>
  void Text(std::size_t at, std::size_t width, Line& line) {
    line = platform::RightTrimmed(Chars(at, width));
  }
  void Wind(std::size_t at, std::size_t width, game::WindDirection& wind) {
    wind = game::WindDirectionFromText(platform::Trimmed(Chars(at, width)));
  }

 private:
  std::string_view Chars(std::size_t at, std::size_t width) const {
    return std::string_view(reinterpret_cast<const char*>(in_) + at, width);
  }
  const std::uint8_t* in_;
};

bool GameSide(int side) { return side == 1 || side == 2; }
bool InGameSlot(int slot) { return slot >= 1 && slot <= 100; }

int CurrentPitcher(int side) {
  const int slot = game::Game().Counts.Fielders(side, 1);
  return InGameSlot(slot) ? slot : 0;
}

// A text of `width` with its 16-bit length in front.
void PutPrefixed(char* at, std::size_t width, std::string_view text) {
  PutShort(at, static_cast<int>(width));
  std::fill_n(at + 2, width, ' ');
  text.substr(0, width).copy(at + 2, width);
}

std::string_view PrefixedAt(const std::uint8_t* at, std::size_t width) {
  const std::size_t length = std::min<std::size_t>(width, static_cast<std::size_t>(std::max(0, ShortAt(at))));
  return platform::RightTrimmed(std::string_view(reinterpret_cast<const char*>(at) + 2, length));
}

void BuildRecord(char* out) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  Writer w(out);
  // The host's own negative values go as 0.
  for (int b = 1; b <= 3; ++b) g.Records.BasePercent[b] = std::max(0, g.Records.BasePercent[b]);
  for (int s = 1; s <= 2; ++s) g.Step.TeamLeftOnBase[s] = std::max(0, g.Step.TeamLeftOnBase[s]);
  g.Weather.GameStartTemperature = std::max(0, g.Weather.GameStartTemperature);
  PlainFields(w);
  out[kMarkerAt] = static_cast<char>(kPitchBlockMarker);
  for (int s = 1; s <= 2; ++s) {
    for (int p = 1; p <= 100; ++p) {
      w.Byte(5330 + At(100 * (s - 1) + p - 1), g.PitchesThrown(s, p));
      w.Byte(111 + At(101 * s + p), g.Players.GameEntryCodes(s, p));
      w.Text(414 + 2 * At(101 * s + p), 2, g.Lineup.SubstituteCodes(s, p));
    }
    for (int n = 1; n <= 30; ++n) w.Byte(1023 + At(100 * s + n), g.PitchersUsed(s, n));
    for (int n = 1; n <= std::min(c.Inning, game::kLineScoreInnings); ++n) {
      w.Byte(6 + At(50 * (s - 1) + n - 1), c.InningRuns(s, n));
    }
    for (int i = 1; i <= game::kLineupSpots; ++i) {
      const std::size_t e = At(10 * (s - 1) + i - 1);
      if (c.BattingOrder(s, i) > 0) w.Byte(1794 + e, c.BattingOrder(s, i));
      if (c.BattingOrderPosition(s, i) > 0) w.Byte(1814 + e, c.BattingOrderPosition(s, i));
      if (c.Fielders(s, i) > 0) w.Byte(1834 + e, c.Fielders(s, i));
    }
    const int pitcher = CurrentPitcher(s);
    w.Short(1329 + 2 * At(s - 1), g.PitchesThrown(s, pitcher));
    w.Short(1333 + 2 * At(s - 1), g.PitcherBallsThrown(s, pitcher));
    for (int n = 1; n <= 20; ++n) {
      const int slot = n <= 30 ? g.PitchersUsed(s, n) : 0;
      if (!InGameSlot(slot)) continue;
      w.Text(4127 + 8 * At(20 * (s - 1) + n - 1), 8, g.Sheet.PitcherEntryNote(s, slot));
      w.Text(4447 + 8 * At(20 * (s - 1) + n - 1), 8, g.Sheet.PitcherExitNote(s, slot));
    }
    const int team = store::Sides().SideTeam[s];
    if (team >= 1 && team <= store::kMaxTeamNumber) {
      const store::TeamRecord& t = store::Teams(team);
      std::fill_n(out + 5216 + 20 * At(s - 1), 20, ' ');
      t.City.Raw().copy(out + 5216 + 20 * At(s - 1), 15);
      PutPrefixed(out + 5256 + 17 * At(s - 1), 15, t.Nickname.Raw());
      PutPrefixed(out + 5290 + 5 * At(s - 1), 3, t.Abbreviation.Raw());
      PutRecord(out + 5300 + 4 * At(s - 1), t.HomeForeColor);
      PutRecord(out + 5308 + 4 * At(s - 1), t.HomeBackColor);
    }
  }
  for (int b = 1; b <= 3; ++b) w.Byte(106 + At(b - 1), c.RunnerOnBase[b]);
  w.Short(3696, g.Play.PitchLogCount);
  for (int k = 0; k <= 2; ++k) {
    const int index = g.Play.PitchLogCount - k;
    if (index < 1 || index > game::kPitchLogCapacity) continue;
    game::PitchLogEntry entry = g.Play.PitchLog[index];
    // The entry's first two bytes and its code are not sent.
    entry.Reserved = store::SpareBytes<2>{};
    entry.Spare.Set("");
    PutRecord(out + kPitchLogAt + kPitchLogImage * At(k), entry);
  }
  const int note = g.Notes.GameNoteCount;
  w.Byte(5173, note);
  if (note >= 1 && note <= game::kGameNoteCapacity) {
    w.Byte(5174, g.Notes.GameNoteSides[note]);
    w.Byte(5175, g.Notes.GameNoteSlots[note]);
    w.Byte(5176, g.Notes.GameNoteInnings[note]);
    w.Text(5177, 30, g.Notes.GameNoteTexts[note]);
    w.Byte(5207, g.Notes.GameNoteLeadChange[note]);
    w.Byte(5208, g.Notes.GameNoteScores(1, note));
    w.Byte(5209, g.Notes.GameNoteScores(2, note));
  }
  w.Short(4969, store::Ballparks().CurrentPark);
}

int Within(int value, int low, int high) { return value >= low && value <= high ? value : low; }

// What the remote's tables are indexed by stays inside them, whatever came.
void KeepIndexesInRange() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  c.Inning = std::max(1, c.Inning);
  c.BattingSide = Within(c.BattingSide, 1, 2);
  c.FieldingSide = GameSide(c.FieldingSide) && c.FieldingSide != c.BattingSide ? c.FieldingSide : 3 - c.BattingSide;
  g.Record.WinningPitcherSide = Within(g.Record.WinningPitcherSide, 0, 2);
  g.Record.LosingPitcherSide = Within(g.Record.LosingPitcherSide, 0, 2);
  g.Record.WinningPitcherSlot = Within(g.Record.WinningPitcherSlot, 0, 100);
  g.Record.LosingPitcherSlot = Within(g.Record.LosingPitcherSlot, 0, 100);
  c.SavePitcherSlot = Within(c.SavePitcherSlot, 0, 100);
  g.Records.RainDelaySide = Within(g.Records.RainDelaySide, 0, 2);
  const int note = g.Notes.GameNoteCount;
  if (note >= 1 && note <= game::kGameNoteCapacity) {
    g.Notes.GameNoteSides[note] = Within(g.Notes.GameNoteSides[note], 0, 2);
    g.Notes.GameNoteSlots[note] = Within(g.Notes.GameNoteSlots[note], 0, 100);
  }
  for (int s = 1; s <= 2; ++s) {
    g.PitchersUsedCount[s] = std::min(g.PitchersUsedCount[s], 30);
    c.BattingSpot[s] = Within(c.BattingSpot[s], 1, game::kLineupSpots);
    g.Sheet.ScoresheetColumn[s] = Within(g.Sheet.ScoresheetColumn[s], 1, game::kScoresheetColumns);
    for (int n = 1; n <= 30; ++n) g.PitchersUsed(s, n) = Within(g.PitchersUsed(s, n), 0, 100);
    for (int i = 1; i <= game::kLineupSpots; ++i) {
      c.BattingOrderPosition(s, i) = Within(c.BattingOrderPosition(s, i), 0, 12);
    }
  }
}

void ApplyRecord(const std::uint8_t* in) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  Reader r(in);
  const int park = ShortAt(in + 4969);
  int& current = store::Ballparks().CurrentPark;
  if (park >= 1 && park <= kLastPark) current = park;
  if (current < 1 || current > kLastPark) current = 1;
  if (in[kMarkerAt] == kPitchBlockMarker) {
    for (int s = 1; s <= 2; ++s) {
      for (int p = 1; p <= 100; ++p) {
        g.PitchesThrown(s, p) = in[5330 + At(100 * (s - 1) + p - 1)];
        r.Byte(111 + At(101 * s + p), g.Players.GameEntryCodes(s, p));
      }
    }
  }
  // The counts of the pitcher on the host's mound, whom the record's own
  // lineup names: a pitcher who has just left the game keeps the count he
  // left with, and none is taken while the mound is empty.
  for (int s = 1; s <= 2; ++s) {
    if (const int pitcher = in[1834 + At(10 * (s - 1))]; InGameSlot(pitcher)) {
      g.PitchesThrown(s, pitcher) = ShortAt(in + 1329 + 2 * At(s - 1));
      g.PitcherBallsThrown(s, pitcher) = ShortAt(in + 1333 + 2 * At(s - 1));
    }
  }
  PlainFields(r);
  const int column = g.Sheet.LastCellColumn;
  const int side = g.Sheet.LastCellSide;
  const int slot = g.Sheet.LastCellBatter;
  if (column >= 1 && column <= game::kScoresheetColumns && GameSide(side) && InGameSlot(slot)) {
    g.Sheet.ScoresheetCells(side, column)[slot] = g.Sheet.LastCellText.View();
  }
  const int logCount = ShortAt(in + 3696);
  g.Play.PitchLogCount = std::clamp(logCount, 0, game::kPitchLogCapacity);
  for (int k = 0; k <= 2; ++k) {
    const int index = logCount - k;
    if (index < 1 || index > game::kPitchLogCapacity) continue;
    game::PitchLogEntry& entry = g.Play.PitchLog[index];
    const auto reserved = entry.Reserved;
    const auto spare = entry.Spare;
    TakeRecord(in + kPitchLogAt + kPitchLogImage * At(k), kPitchLogImage, entry);
    entry.Reserved = reserved;
    entry.Spare = spare;
  }
  for (int s = 1; s <= 2; ++s) {
    const int team = store::Sides().SideTeam[s];
    if (team < 1 || team > store::kMaxTeamNumber) continue;
    store::TeamRecord& t = store::Teams(team);
    t.City.Set(std::string_view(reinterpret_cast<const char*>(in) + 5216 + 20 * At(s - 1), 15));
    t.Nickname.Set(PrefixedAt(in + 5256 + 17 * At(s - 1), 15));
    t.Abbreviation.Set(PrefixedAt(in + 5290 + 5 * At(s - 1), 3));
    TakeRecord(in + 5300 + 4 * At(s - 1), 4, t.HomeForeColor);
    TakeRecord(in + 5308 + 4 * At(s - 1), 4, t.HomeBackColor);
  }
  const int note = in[5173];
  if (note >= 1 && note <= game::kGameNoteCapacity) {
    game::GameNotes& n = g.Notes;
    n.GameNoteCount = note;
    r.Byte(5174, n.GameNoteSides[note]);
    r.Byte(5175, n.GameNoteSlots[note]);
    r.Byte(5176, n.GameNoteInnings[note]);
    r.Text(5177, 30, n.GameNoteTexts[note]);
    r.Byte(5207, n.GameNoteLeadChange[note]);
    n.GameNoteScores(1, note) = in[5208];
    n.GameNoteScores(2, note) = in[5209];
  }
  for (int b = 1; b <= 3; ++b) {
    const int runner = in[106 + At(b - 1)];
    c.RunnerOnBase[b] = InGameSlot(runner) ? runner : 0;
    g.Records.HoldRunnerFlags[b] = g.Records.HoldRunnerFlags[b] == 1 ? 1 : 0;
  }
  c.BaseSituation = game::BasesFromRunners(c);
  for (int s = 1; s <= 2; ++s) {
    for (int p = 1; p <= 99; ++p) {
      r.Byte(111 + At(101 * s + p), g.Players.GameEntryCodes(s, p));
      r.Text(414 + 2 * At(101 * s + p), 2, g.Lineup.SubstituteCodes(s, p));
    }
    for (int n = 1; n <= 30; ++n) r.Byte(1023 + At(100 * s + n), g.PitchersUsed(s, n));
    for (int n = 1; n <= std::min(c.Inning, game::kLineScoreInnings); ++n) {
      r.Byte(6 + At(50 * (s - 1) + n - 1), c.InningRuns(s, n));
    }
    for (int i = 1; i <= game::kLineupSpots; ++i) {
      const std::size_t e = At(10 * (s - 1) + i - 1);
      r.Byte(1794 + e, c.BattingOrder(s, i));
      r.Byte(1814 + e, c.BattingOrderPosition(s, i));
      r.Byte(1834 + e, c.Fielders(s, i));
      // A slot beyond the roster stands for nobody.
      if (!InGameSlot(c.BattingOrder(s, i))) c.BattingOrder(s, i) = 0;
      if (!InGameSlot(c.Fielders(s, i))) c.Fielders(s, i) = 0;
    }
    for (int n = 1; n <= 20; ++n) {
      const int pitcher = g.PitchersUsed(s, n);
      if (!InGameSlot(pitcher)) continue;
      r.Text(4127 + 8 * At(20 * (s - 1) + n - 1), 8, g.Sheet.PitcherEntryNote(s, pitcher));
      r.Text(4447 + 8 * At(20 * (s - 1) + n - 1), 8, g.Sheet.PitcherExitNote(s, pitcher));
    }
    for (int p = 1; p <= 100; ++p) {
      if (g.Players.BullpenStatus(s, p) == 0) g.Players.WarmUpCount(s, p) = 0;
    }
  }
  KeepIndexesInRange();
}

}  // namespace

void SendGameUpdate() {
  if (game::Game().IsInternetClient) return;
  static MessageBuffer<kUpdateMessage> m;
  m.Start(Tag::Update, '\0');
  std::fill(m.bytes.begin() + kTagWidth + kImageSize, m.bytes.end(), '*');
  BuildRecord(m.Payload());
  SendFromHost(m.View());
  NoteUpdatedPlayers();
}

void ReceiveGameUpdate(std::span<const char> message) {
  game::GameState& g = game::Game();
  const int side = store::Cursor().CurrentSide;
  if (!g.GameUnderWay) g.RestoringGame = true;
  ApplyRecord(PayloadOf(message));
  game::CurrentGameView().RefreshGameScreen();
  store::Cursor().CurrentSide = side;
}

void SendInGameState() {
  if (!game::Game().IsInternetHost) return;
  SendFieldBaseRun();
  SendFieldBaseRunPlayoff();
  SendBatterRecord();
  SendBatterPlayoffStats();
  SendPitcherRecord();
  SendPitcherPlayoffStats();
  SendGameUpdate();
}

}  // namespace zephra::exchange
