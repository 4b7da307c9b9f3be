/*
 * Packs the running game on the host into one fixed record and unpacks it into the remote's own
 * game state. One templated walk serves both directions for fields that are plain copies, while
 * BuildRecord and ApplyRecord handle those that need a choice, a limit or a repair. Both ends work
 * straight on the shared game state and the store's side tables, and compute element numbers with
 * the same arithmetic, so a change to one end needs the same change at the other. Applying is
 * order dependent: later steps use the inning, last cell and pitcher lists that earlier ones
 * brought in, and index repair comes last.
 */
#include "exchange/internet_play/game_state_message.h"

#include <algorithm>

#include "exchange/internet/game_state_layout.h"
#include "exchange/internet/internet_link.h"
#include "exchange/internet/message_bytes.h"
#include "exchange/internet/wire_fields.h"
#include "exchange/internet_play/play_box_notes.h"
#include "exchange/internet_play/player_messages.h"
#include "exchange/internet_play/steal_note_lines.h"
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

using F = GameStateField;
using Writer = FieldWriter<GameStateField>;
using Reader = FieldReader<GameStateField>;
constexpr const WireLayout<GameStateField>& kLayout = kNetGameStateRecord;
// BuildRecord writes this value, and ApplyRecord takes the per-player pitch counts only when it
// finds it.
constexpr std::uint8_t kPitchBlockMarker = 199;
constexpr int kLastPark = 1000;
constexpr int kPitchersKept = 30;
constexpr int kWindCodes = static_cast<int>(game::WindDirection::RightToLeft) + 1;

// Elements of the tables by side and slot.
int BySlot(int side, int slot) { return 101 * (side - 1) + slot; }
// Zero-based, 100 elements a side: side 1 slot 1 is 0, side 2 slot 1 is 100, side 2 slot 100 is
// 199. BySlot has 101 a side and keeps the slot number itself, so side 2 slot 1 is 102 there. The
// two are not interchangeable.
int Packed(int side, int slot) { return 100 * (side - 1) + slot - 1; }
// Has a row for side 0 in front of the two sides: side 1 slot 1 is 102 and side 2 slot 100 is 302.
int ByEntry(int side, int slot) { return 101 * side + slot; }

// The fields that travel as they are, walked alike by the writer (state into
// bytes) and the reader (bytes into state), in the order the remote applies
// them. The fields that need more than a copy follow in Build and Apply.
template <class Io>
void PlainFields(Io& io) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  store::SideFatigueTables& fatigue = store::FatigueTables();
  store::LoadedSides& sides = store::Sides();
  io.Number(F::Inning, c.Inning);
  io.Number(F::Outs, c.Outs);
  io.Number(F::Balls, c.Balls);
  io.Number(F::Strikes, c.Strikes);
  io.Number(F::BattingSide, c.BattingSide);
  io.Number(F::FieldingSide, c.FieldingSide);
  for (int s = 1; s <= 2; ++s) {
    io.Number(F::BattingSpot, s - 1, c.BattingSpot[s]);
    // This count and ChallengesLeft are numbered by the side itself, elements 1 and 2, unlike
    // their neighbours, which start at 0. ApplyRecord reads the count back with the same number.
    io.Number(F::PitchersUsedCount, s, g.PitchersUsedCount[s]);
    io.Number(F::TeamRuns, s - 1, c.TeamRuns[s]);
    io.Number(F::TeamHits, s - 1, c.TeamHits[s]);
    io.Number(F::TeamErrors, s - 1, c.TeamErrors[s]);
    io.Number(F::TeamDoublePlays, s - 1, c.TeamDoublePlays[s]);
    io.Number(F::TeamLeftOnBase, s - 1, g.Step.TeamLeftOnBase[s]);
    io.Number(F::ScoresheetColumn, s - 1, g.Sheet.ScoresheetColumn[s]);
    io.Number(F::ChallengesLeft, s, g.Rules.ChallengesLeft[s]);
    // Only the current inning's column of these three tables travels. When reading, Inning has
    // been taken a few lines above, so the column is the one of the inning just received; moving
    // Inning below this loop would file the numbers under the old inning.
    const int column = game::LineScoreColumn(c.Inning);
    io.Number(F::InningBatters, s - 1, c.InningBatters(s, column));
    io.Number(F::InningErrors, s - 1, c.InningErrors(s, column));
    io.Number(F::InningHits, s - 1, c.InningHits(s, column));
    for (int p = 1; p <= 100; ++p) {
      io.Number(F::BullpenStatus, BySlot(s, p), g.Players.BullpenStatus(s, p));
      io.Number(F::EstimatedPitchCount, BySlot(s, p), fatigue.EstimatedPitchCount(s, p));
      io.Number(F::PitchLimitToday, BySlot(s, p), fatigue.PitchLimitToday(s, p));
      io.Number(F::PitcherRestMarks, BySlot(s, p), g.Players.PitcherRestMarks(s, p));
      io.Number(F::UsedInGame, Packed(s, p), sides.UsedInGame(s, p));
      io.Number(F::WarmUpCount, BySlot(s, p), g.Players.WarmUpCount(s, p));
      io.Number(F::PlayingHurt, Packed(s, p), g.Players.PlayingHurt(s, p));
    }
  }
  io.Line(F::InjuryEjectionNotes, g.Lists.InjuryEjectionNotes);
  for (int b = 1; b <= 3; ++b) {
    io.Number(F::BasePercent, b - 1, g.Records.BasePercent[b]);
    io.Number(F::HoldRunnerFlags, b - 1, g.Records.HoldRunnerFlags[b]);
  }
  io.Flag(F::GameOver, g.GameOver);
  // The field names differ from what they carry here: LoopSide holds the winning pitcher's side
  // and, below, StarPlayerSlot his slot.
  io.Number(F::LoopSide, g.Record.WinningPitcherSide);
  io.Number(F::LosingPitcherSide, g.Record.LosingPitcherSide);
  io.Number(F::StarPlayerSlot, g.Record.WinningPitcherSlot);
  io.Number(F::LosingPitcherSlot, g.Record.LosingPitcherSlot);
  io.Number(F::SavePitcherSlot, c.SavePitcherSlot);
  io.Line(F::Precipitation, g.Weather.Precipitation);
  io.Number(F::Temperature, g.Weather.Temperature);
  io.Code(F::WindDirection, g.Weather.Wind, kWindCodes);
  io.Number(F::WindSpeed, g.Weather.WindSpeed);
  io.Number(F::GameStartTemperature, g.Weather.GameStartTemperature);
  io.Number(F::BoxWindSpeed, g.Weather.GameStartWindSpeed);
  io.Line(F::BoxSkyCondition, g.Weather.GameStartSky);
  io.Code(F::BoxWindDirection, g.Weather.GameStartWind, kWindCodes);
  io.Line(F::BoxPrecipitation, g.Weather.GameStartPrecipitation);
  io.Number(F::ForcedPitchingChange, g.Records.ForcedPitchingChange);
  io.Flag(F::HitBatsmanFlag, g.Records.HitBatsmanFlag);
  // The last scoresheet cell written travels as column, side, slot and text. ApplyRecord then
  // copies the text into the full table, so one record updates one cell.
  io.Number(F::ScoresheetCellColumn, g.Sheet.LastCellColumn);
  io.Number(F::ScoresheetCellSide, g.Sheet.LastCellSide);
  io.Number(F::ScoresheetCellSlot, g.Sheet.LastCellBatter);
  io.Line(F::ScoresheetCellText, g.Sheet.LastCellText);
  io.Bit(F::RainDelayOccurred, g.Records.RainDelayOccurred);
  io.Number(F::RainDelaySide, g.Records.RainDelaySide);
}

bool GameSide(int side) { return side == 1 || side == 2; }
bool InGameSlot(int slot) { return slot >= 1 && slot <= 100; }

// Fielding position 1 is the mound. An empty or out-of-range entry gives 0, which CountedPitcher
// takes as nobody there.
int CurrentPitcher(int side) {
  const int slot = game::Game().Counts.Fielders(side, 1);
  return InGameSlot(slot) ? slot : 0;
}

// The pitcher whose counts go with the record: the one on the mound, or
// while it is empty (he has just left it hurt) the last one used, so his
// last pitches reach the remote. `used` is the side's count of pitchers and
// `last` the pitcher in that place.
int CountedPitcher(int mound, int used, int last) {
  // With the mound at 0, three pitchers used and slot 47 the third, the result is 47. With none
  // used either, it is 0. Both ends call this on the same values, so they settle on the same
  // pitcher.
  if (InGameSlot(mound)) return mound;
  return used >= 1 && used <= 30 && InGameSlot(last) ? last : 0;
}

// A text of `width` with its 16-bit length in front.
void PutPrefixed(char* at, std::size_t width, std::string_view text) {
  // The length in front is always the full width, not that of the text: a 3-letter text in a width
  // of 15 is sent as 15, the letters and 12 spaces. PrefixedAt trims the spaces again.
  PutShort(at, static_cast<int>(width));
  std::fill_n(at + 2, width, ' ');
  text.substr(0, width).copy(at + 2, width);
}

std::string_view PrefixedAt(const std::uint8_t* at, std::size_t width) {
  // A negative length counts as 0 and one above the width as the width, so the view never reaches
  // past the field.
  const std::size_t length = std::min<std::size_t>(width, static_cast<std::size_t>(std::max(0, ShortAt(at))));
  return platform::RightTrimmed(std::string_view(reinterpret_cast<const char*>(at) + 2, length));
}

void BuildRecord(char* out) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  Writer w(out, kLayout);
  // The host's own negative values go as 0.
  for (int b = 1; b <= 3; ++b) g.Records.BasePercent[b] = std::max(0, g.Records.BasePercent[b]);
  // These limits are set in the host's own state, not just in the bytes sent, so the host plays on
  // with the 0 as well. They must come before PlainFields, which copies the values out.
  for (int s = 1; s <= 2; ++s) g.Step.TeamLeftOnBase[s] = std::max(0, g.Step.TeamLeftOnBase[s]);
  g.Weather.GameStartTemperature = std::max(0, g.Weather.GameStartTemperature);
  PlainFields(w);
  w.Number(F::PitchBlockMarker, kPitchBlockMarker);
  for (int s = 1; s <= 2; ++s) {
    for (int p = 1; p <= 100; ++p) {
      w.Number(F::PitchesThrown, Packed(s, p), g.PitchesThrown(s, p));
      w.Number(F::GameEntryCodes, ByEntry(s, p), g.Players.GameEntryCodes(s, p));
      w.Line(F::SubstituteCodes, ByEntry(s, p), g.Lineup.SubstituteCodes(s, p));
    }
    // Side 1's first pitcher is element 101 and side 2's thirtieth is 230.
    for (int n = 1; n <= kPitchersKept; ++n) w.Number(F::PitchersUsed, 100 * s + n, g.PitchersUsed(s, n));
    // Innings not yet reached are left out. In the third inning, side 1 fills elements 0 to 2 and
    // side 2 elements 50 to 52.
    for (int n = 1; n <= std::min(c.Inning, game::kLineScoreInnings); ++n) {
      w.Number(F::InningRuns, 50 * (s - 1) + n - 1, c.InningRuns(s, n));
    }
    for (int i = 1; i <= game::kLineupSpots; ++i) {
      const int e = 10 * (s - 1) + i - 1;
      // Only positive entries are written; the others keep the fill that SendGameUpdate started
      // the payload with.
      if (c.BattingOrder(s, i) > 0) w.Number(F::BattingOrder, e, c.BattingOrder(s, i));
      if (c.BattingOrderPosition(s, i) > 0) w.Number(F::BattingOrderPosition, e, c.BattingOrderPosition(s, i));
      if (c.Fielders(s, i) > 0) w.Number(F::Fielders, e, c.Fielders(s, i));
    }
    const int used = g.PitchersUsedCount[s];
    // The count is checked before it is used as an index. When nobody is found the pitcher is 0;
    // the reader reaches the same answer and skips both counts.
    const int pitcher = CountedPitcher(CurrentPitcher(s), used, used >= 1 && used <= 30 ? g.PitchersUsed(s, used) : 0);
    w.Number(F::PitcherPitchesThrown, s - 1, g.PitchesThrown(s, pitcher));
    w.Number(F::PitcherBallsThrown, s - 1, g.PitcherBallsThrown(s, pitcher));
    // The notes are filed by order of appearance, not by slot: side 2's third pitcher is element
    // 22. The reader needs its PitchersUsed list up to date to turn that back into a slot.
    for (int n = 1; n <= 20; ++n) {
      const int slot = g.PitchersUsed(s, n);
      if (!InGameSlot(slot)) continue;
      w.Line(F::PitcherEntryText, 20 * (s - 1) + n - 1, g.Sheet.PitcherEntryNote(s, slot));
      w.Line(F::PitcherExitText, 20 * (s - 1) + n - 1, g.Sheet.PitcherExitNote(s, slot));
    }
    const int team = store::Sides().SideTeam[s];
    if (team >= 1 && team <= store::kMaxTeamNumber) {
      const store::TeamRecord& t = store::Teams(team);
      w.Text(F::TeamCities, s - 1, t.City.Raw().substr(0, 15));
      PutPrefixed(w.At(F::TeamNicknames, s - 1), 15, t.Nickname.Raw());
      PutPrefixed(w.At(F::TeamAbbreviations, s - 1), 3, t.Abbreviation.Raw());
      w.Number(F::TeamFirstColors, s - 1, t.HomeForeColor);
      w.Number(F::TeamSecondColors, s - 1, t.HomeBackColor);
    }
  }
  for (int b = 1; b <= 3; ++b) w.Number(F::RunnerOnBase, b - 1, c.RunnerOnBase[b]);
  w.Number(F::PitchLogCount, g.Play.PitchLogCount);
  // The newest three log entries go, newest first: with a count of 120 they are 120, 119 and 118.
  // With a count of 1 only the first pass finds an entry.
  for (int k = 0; k <= 2; ++k) {
    const int index = g.Play.PitchLogCount - k;
    if (index < 1 || index > game::kPitchLogCapacity) continue;
    // A copy, so that blanking the unsent parts leaves the host's own log untouched.
    game::PitchLogEntry entry = g.Play.PitchLog[index];
    // The entry's first two bytes and its code are not sent.
    entry.Reserved = store::SpareBytes<2>{};
    entry.Spare.Set("");
    w.Image(F::PitchLogEntries, k, entry);
  }
  // The count goes whatever it is, but only the newest note's contents go with it.
  const int note = g.Notes.GameNoteCount;
  w.Number(F::GameNoteCount, note);
  if (note >= 1 && note <= game::kGameNoteCapacity) {
    w.Number(F::GameNoteSides, g.Notes.GameNoteSides[note]);
    w.Number(F::GameNoteSlots, g.Notes.GameNoteSlots[note]);
    w.Number(F::GameNoteInnings, g.Notes.GameNoteInnings[note]);
    w.Line(F::GameNoteTexts, g.Notes.GameNoteTexts[note]);
    w.Number(F::GameNoteKinds, g.Notes.GameNoteLeadChange[note]);
    w.Number(F::GameNoteMarks, 0, g.Notes.GameNoteScores(1, note));
    w.Number(F::GameNoteMarks, 1, g.Notes.GameNoteScores(2, note));
  }
  w.Number(F::CurrentPark, store::Ballparks().CurrentPark);
  PutStealNotes(w);
}

// A value outside the range becomes the low end, not the nearest end: a slot of 150 in 0 to 100
// turns into 0, which stands for nobody, rather than into player 100.
int Within(int value, int low, int high) { return value >= low && value <= high ? value : low; }

// What the remote's tables are indexed by stays inside them, whatever came.
void KeepIndexesInRange() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  c.Inning = std::max(1, c.Inning);
  c.BattingSide = Within(c.BattingSide, 1, 2);
  // The two sides must differ, and the batting side, already repaired above, decides: 3 minus 1 is
  // 2, and 3 minus 2 is 1.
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

void ApplyRecord(Reader& r) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  const int park = r.Value(F::CurrentPark);
  int& current = store::Ballparks().CurrentPark;
  // A park number out of range leaves the remote's park as it was; the next line repairs that one
  // if it is out of range too.
  if (park >= 1 && park <= kLastPark) current = park;
  if (current < 1 || current > kLastPark) current = 1;
  if (r.Value(F::PitchBlockMarker) == kPitchBlockMarker) {
    for (int s = 1; s <= 2; ++s) {
      for (int p = 1; p <= 100; ++p) {
        g.PitchesThrown(s, p) = r.Value(F::PitchesThrown, Packed(s, p));
        r.Number(F::GameEntryCodes, ByEntry(s, p), g.Players.GameEntryCodes(s, p));
      }
    }
  }
  // The counts of the pitcher on the host's mound, whom the record's own
  // lineup names, or of the one who has just left it empty: a pitcher who
  // has left keeps the count he left with.
  for (int s = 1; s <= 2; ++s) {
    // Read from the record, because the state's own lineup and pitcher list are still those from
    // before this update. These two counts follow the table above, so they have the last word for
    // that pitcher.
    const int used = r.Value(F::PitchersUsedCount, s);
    const int last = used >= 1 && used <= 30 ? r.Value(F::PitchersUsed, 100 * s + used) : 0;
    if (const int pitcher = CountedPitcher(r.Value(F::Fielders, 10 * (s - 1)), used, last); pitcher != 0) {
      r.Number(F::PitcherPitchesThrown, s - 1, g.PitchesThrown(s, pitcher));
      r.Number(F::PitcherBallsThrown, s - 1, g.PitcherBallsThrown(s, pitcher));
    }
  }
  // Must come before the rest: the cell copy below uses the last-cell fields and the line score
  // loop uses the new inning.
  PlainFields(r);
  const int column = g.Sheet.LastCellColumn;
  const int side = g.Sheet.LastCellSide;
  const int slot = g.Sheet.LastCellBatter;
  // All three indexes are checked before the table is touched, so a record that names no cell
  // changes none.
  if (column >= 1 && column <= game::kScoresheetColumns && GameSide(side) && InGameSlot(slot)) {
    g.Sheet.ScoresheetCells(side, column)[slot] = g.Sheet.LastCellText.View();
  }
  const int logCount = r.Value(F::PitchLogCount);
  g.Play.PitchLogCount = std::clamp(logCount, 0, game::kPitchLogCapacity);
  for (int k = 0; k <= 2; ++k) {
    // Indexes come from the count as received, not the limited one, so each entry lands in the
    // place it has in the host's log. If the count is one above capacity, the first entry is
    // skipped and the second still goes to the last place.
    const int index = logCount - k;
    if (index < 1 || index > game::kPitchLogCapacity) continue;
    game::PitchLogEntry& entry = g.Play.PitchLog[index];
    // Image fills the whole entry, including the parts the host blanked before sending, so the
    // remote's own values are set aside and put back.
    const auto reserved = entry.Reserved;
    const auto spare = entry.Spare;
    r.Image(F::PitchLogEntries, k, entry);
    entry.Reserved = reserved;
    entry.Spare = spare;
  }
  for (int s = 1; s <= 2; ++s) {
    const int team = store::Sides().SideTeam[s];
    if (team < 1 || team > store::kMaxTeamNumber) continue;
    store::TeamRecord& t = store::Teams(team);
    t.City.Set(r.Text(F::TeamCities, s - 1).substr(0, 15));
    t.Nickname.Set(PrefixedAt(r.At(F::TeamNicknames, s - 1), 15));
    t.Abbreviation.Set(PrefixedAt(r.At(F::TeamAbbreviations, s - 1), 3));
    r.Number(F::TeamFirstColors, s - 1, t.HomeForeColor);
    r.Number(F::TeamSecondColors, s - 1, t.HomeBackColor);
  }
  const int note = r.Value(F::GameNoteCount);
  // A count out of range, 0 included, leaves the remote's notes and their count as they are.
  if (note >= 1 && note <= game::kGameNoteCapacity) {
    game::GameNotes& n = g.Notes;
    n.GameNoteCount = note;
    r.Number(F::GameNoteSides, n.GameNoteSides[note]);
    r.Number(F::GameNoteSlots, n.GameNoteSlots[note]);
    r.Number(F::GameNoteInnings, n.GameNoteInnings[note]);
    r.Line(F::GameNoteTexts, n.GameNoteTexts[note]);
    r.Number(F::GameNoteKinds, n.GameNoteLeadChange[note]);
    r.Number(F::GameNoteMarks, 0, n.GameNoteScores(1, note));
    r.Number(F::GameNoteMarks, 1, n.GameNoteScores(2, note));
  }
  for (int b = 1; b <= 3; ++b) {
    const int runner = r.Value(F::RunnerOnBase, b - 1);
    c.RunnerOnBase[b] = InGameSlot(runner) ? runner : 0;
    // PlainFields took this flag as it came; anything but 1 now counts as not set.
    g.Records.HoldRunnerFlags[b] = g.Records.HoldRunnerFlags[b] == 1 ? 1 : 0;
  }
  // Derived from the runners rather than sent, so it has to wait until all three bases are filled
  // and checked.
  c.BaseSituation = game::BasesFromRunners(c);
  TakeStealNotes(r);
  for (int s = 1; s <= 2; ++s) {
    for (int p = 1; p <= 99; ++p) {
      r.Number(F::GameEntryCodes, ByEntry(s, p), g.Players.GameEntryCodes(s, p));
      r.Line(F::SubstituteCodes, ByEntry(s, p), g.Lineup.SubstituteCodes(s, p));
    }
    // Has to precede the entry and exit notes below, which find each pitcher's slot through this
    // list.
    for (int n = 1; n <= kPitchersKept; ++n) r.Number(F::PitchersUsed, 100 * s + n, g.PitchersUsed(s, n));
    for (int n = 1; n <= std::min(c.Inning, game::kLineScoreInnings); ++n) {
      r.Number(F::InningRuns, 50 * (s - 1) + n - 1, c.InningRuns(s, n));
    }
    for (int i = 1; i <= game::kLineupSpots; ++i) {
      const int e = 10 * (s - 1) + i - 1;
      r.Number(F::BattingOrder, e, c.BattingOrder(s, i));
      r.Number(F::BattingOrderPosition, e, c.BattingOrderPosition(s, i));
      r.Number(F::Fielders, e, c.Fielders(s, i));
      // A slot beyond the roster stands for nobody.
      if (!InGameSlot(c.BattingOrder(s, i))) c.BattingOrder(s, i) = 0;
      if (!InGameSlot(c.Fielders(s, i))) c.Fielders(s, i) = 0;
    }
    for (int n = 1; n <= 20; ++n) {
      const int pitcher = g.PitchersUsed(s, n);
      if (!InGameSlot(pitcher)) continue;
      r.Line(F::PitcherEntryText, 20 * (s - 1) + n - 1, g.Sheet.PitcherEntryNote(s, pitcher));
      r.Line(F::PitcherExitText, 20 * (s - 1) + n - 1, g.Sheet.PitcherExitNote(s, pitcher));
    }
    for (int p = 1; p <= 100; ++p) {
      // A pitcher with bullpen status 0 keeps no warm-up count, even if the record brought one.
      if (g.Players.BullpenStatus(s, p) == 0) g.Players.WarmUpCount(s, p) = 0;
    }
  }
  // Last, so that it covers everything taken above, whichever step brought it in.
  KeepIndexesInRange();
}

}  // namespace

// Does nothing on the remote, whose state comes from the host and must not be sent back.
void SendGameUpdate() {
  if (game::Game().IsInternetClient) return;
  // The one buffer serves every call, so Start has to fill it afresh: BuildRecord skips empty
  // lineup places and missing notes, and these would otherwise go out with the last update's
  // bytes.
  static MessageBuffer<kLayout.Length> m;
  m.Start(kLayout.Message, '\0');
  std::fill_n(m.Payload() + kLayout[F::Padding].Offset, kLayout[F::Padding].Width, '*');
  BuildRecord(m.Payload());
  SendFromHost(m.View());
  NoteUpdatedPlayers();
}

void ReceiveGameUpdate(std::span<const char> message) {
  game::GameState& g = game::Game();
  // Kept here and put back at the end, so the screen's current side is the same after the update,
  // whatever the steps between do with the cursor.
  const int side = store::Cursor().CurrentSide;
  Reader r(message, kLayout);
  // An incomplete record is dropped before anything has changed.
  if (!r.Whole()) return;
  // An update that arrives before play has begun here means the host's game is already going.
  // StartRemotePlay reads this flag and opens the game window instead of the starting lineup.
  if (!g.GameUnderWay) g.RestoringGame = true;
  // The two note calls must stay on either side of ApplyRecord: the first still sees the old
  // state, the second the new one.
  WritePlayNotesBeforeUpdate();
  ApplyRecord(r);
  WritePlayNotesAfterUpdate();
  game::CurrentGameView().RefreshGameScreen();
  store::Cursor().CurrentSide = side;
}

// The game record goes after the player messages, since its arrival is what redraws the remote's
// screen.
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
