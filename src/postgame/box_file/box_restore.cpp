/*
 * Rebuilds the game state from the box-score holders, which must be filled beforehand, as
 * ReadBoxFile does. RestoreGameFromHolders goes through the notes, starters, weather, outs, date,
 * both sides and the pitch log, and writes mostly into the shared game state. Many stored indexes
 * and counts are range-tested, and marker values tell whether an optional part was written. Some
 * steps also change the holders, and the inning tables must be cleared after the sides are
 * restored.
 */
#include "postgame/box_file/box_restore.h"

#include <algorithm>
#include <string_view>

#include "game/state.h"
#include "platform/text_helpers.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/league_tables.h"
#include "store/league/teams/team_numbers.h"

namespace zephra::postgame {

namespace {

constexpr int kBoxInningsOfHits = 30;

using platform::RightTrimmedText;
using platform::TrimmedText;

// A value restored only when it passes its range test.
void SetWithin(int& value, int stored, int lo, int hi) {
  // A value outside the range leaves the old one standing instead of being cut to the limit.
  if (stored >= lo && stored <= hi) value = stored;
}

void RestoreNotes(const BoxScoreText& t) {
  game::GameState& g = game::Game();
  game::GameNotes& notes = g.Notes;
  SetWithin(notes.GameNoteCount, t.GameNoteCount, 0, game::kGameNoteCapacity);
  // The loop covers the full capacity, not just the counted notes, so texts of an earlier game do
  // not remain behind the last one.
  for (int n = 1; n <= game::kGameNoteCapacity; ++n) {
    notes.GameNoteInnings[n] = t.GameNoteInnings[n];
    // The slot and side of a note index the rosters: others name no one.
    notes.GameNoteSlots[n] = t.GameNoteSlots[n] <= store::kRosterSlots ? t.GameNoteSlots[n] : 0;
    notes.GameNoteSides[n] = t.GameNoteSides[n] <= 2 ? t.GameNoteSides[n] : 0;
    notes.GameNoteTexts[n] = RightTrimmedText(t.GameNoteTexts[n].Raw());
    notes.GameNoteLeadChange[n] = t.GameNoteKinds[n];
    // The file's table has the note first and the side second, the game's the other way round.
    for (int side = 1; side <= 2; ++side) notes.GameNoteScores(side, n) = t.GameNoteSideValues(n, side);
  }

  game::GameNoteLists& lists = g.Lists;
  // The loop below appends, so the lines and counts of an earlier game must go first.
  lists.StolenBaseNoteCounts = {};
  lists.StolenBaseNoteLines = {};
  lists.CaughtStealingNoteCounts = {};
  lists.CaughtStealingNoteLines = {};
  for (int k = 1; k <= 10; ++k) {
    const int side = t.RunningNoteSides[k];
    if (side != 1 && side != 2) continue;
    const int kind = t.RunningNoteKinds[k];
    if (kind != 1 && kind != 2) continue;
    // Kind 1 is a stolen base and kind 2 a caught stealing; other kinds were skipped above.
    auto& counts = kind == 1 ? lists.StolenBaseNoteCounts : lists.CaughtStealingNoteCounts;
    auto& lines = kind == 1 ? lists.StolenBaseNoteLines : lists.CaughtStealingNoteLines;
    // Raising the count first gives the next free line, starting at 1: stolen-base notes for sides
    // 1, 2 and 1 land in lines (1, 1), (2, 1) and (1, 2).
    lines(side, ++counts[side]) = RightTrimmedText(t.RunningNoteTexts[k].Raw());
  }
  lists.GameInjuryNotes = TrimmedText(t.GameInjuryNotes.Raw());
  lists.InjuryEjectionNotes = TrimmedText(t.InjuryEjectionNotes.Raw());
  // The count is cut to the game's capacity, so the loop cannot run past the list.
  lists.HitByPitchNoteCount = std::min<int>(t.HitByPitchNoteCount, game::kSideNoteCapacity);
  for (int k = 1; k <= lists.HitByPitchNoteCount; ++k) lists.HitByPitchNotes[k] = TrimmedText(t.HitByPitchNotes[k].Raw());
  lists.GameInjuryCount = std::min<int>(t.GameInjuryCount, game::kBoxInjuryLines);
  for (int k = 1; k <= lists.GameInjuryCount; ++k) lists.GameInjuryTexts[k] = TrimmedText(t.GameInjuryTexts[k].Raw());
}

void RestoreWeatherAndClock(BoxScoreRecord& r, const BoxScoreText& t) {
  game::GameState& g = game::Game();
  game::GameWeather& w = g.Weather;
  w.Sky = TrimmedText(t.SkyCondition.Raw());
  w.GameStartTemperature = t.GameStartTemperature;
  w.GameStartWindSpeed = t.GameStartWindSpeed;
  w.GameStartWind = game::WindDirectionFromText(TrimmedText(t.GameStartWindDirection.Raw()));
  w.GameStartPrecipitation = TrimmedText(t.GameStartPrecipitation.Raw());
  w.GameStartSky = TrimmedText(t.GameStartSky.Raw());
  game::GameRecords& rec = g.Records;
  // The stored clock is taken when its marker holds 99; otherwise the game gets 0.
  g.Rules.GameClock = r.GameClockMarker == 99 ? r.GameClock : 0;
  if (r.ComputerLineupMarker == 99) {
    for (int side = 1; side <= 2; ++side) rec.ComputerLineupUsed[side] = r.ComputerLineupUsed[side];
  } else {
    // The holder itself is zeroed, so whoever reads the box later sees no flags either.
    r.ComputerLineupUsed = {};
  }
}

// The file keeps one value per slot for the side then in the field.
void RestoreOutsAndRunners(const BoxScoreRecord& r, const BoxScoreText& t) {
  game::GameState& g = game::Game();
  // A stored value of 10 or more is ignored and the present one stays.
  if (t.OutsAfterPlay < 10) g.Counts.OutsAfterPlay = t.OutsAfterPlay;
  // The side indexes the tables below, so a value other than 1 or 2 is taken as 2.
  const int fielding = r.Game.FieldingSide == 1 || r.Game.FieldingSide == 2 ? r.Game.FieldingSide : 2;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (t.ReliefOutsAfterPlay[slot] < 10) {
      g.Runs.PitcherExitReconstructedOuts(fielding, slot) = t.ReliefOutsAfterPlay[slot];
    }
    if (t.ReliefOuts[slot] < 10) g.Runs.PitcherExitOuts(fielding, slot) = t.ReliefOuts[slot];
  }
  for (int k = 1; k <= 10; ++k) {
    if (t.RunnerFromBase[k] < 10) g.Counts.RunnerMisplayBases[k] = t.RunnerFromBase[k];
  }
}

void RestoreDateAndSituation(BoxScoreRecord& r, BoxScoreState& box) {
  game::GameState& g = game::Game();
  for (int side = 1; side <= 2; ++side) {
    // A count above 10 becomes 0 in the holder as well as in the game.
    if (r.ReplayChallenges[side] > 10) r.ReplayChallenges[side] = 0;
    g.Rules.ChallengesLeft[side] = r.ReplayChallenges[side];
  }
  g.CurrentDay = r.Header.Day;
  g.CurrentMonth = r.Header.Month;
  g.Records.CurrentYear = r.Header.Year;
  g.Records.DayNight = r.Header.DayNight.bytes[0];
  // Any byte other than N gives the day picture.
  store::Ballparks().ParkImageKind =
      g.Records.DayNight == 'N' ? store::ParkPhotoKind::Night : store::ParkPhotoKind::Day;
  g.CurrentScheduleGame = r.Header.ScheduleGame;
  const int game = g.CurrentScheduleGame;
  // The number is tested before it indexes the schedule; without a valid one the old title stays.
  if (game > 0 && game <= store::kScheduleCapacity) box.GameTitle = store::League().Schedule[game].Title.Str();
  for (int base = 1; base <= 3; ++base) {
    // Zero goes in first, so a percentage outside 1 to 100 does not leave an earlier game's value
    // standing: 100 is kept and 101 gives 0.
    g.Records.BasePercent[base] = 0;
    if (r.BasePercent[base] != 0 && r.BasePercent[base] < 101) g.Records.BasePercent[base] = r.BasePercent[base];
    if (r.HoldRunnerFlags[base] != 0 && r.HoldRunnerFlags[base] < 2) g.Records.HoldRunnerFlags[base] = r.HoldRunnerFlags[base];
  }
  // A stored 0 keeps the present inning.
  if (r.Game.Inning >= 1) g.Counts.Inning = r.Game.Inning;
}

void RestoreSide(BoxScoreState& box, int side) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  const BoxScoreRecord& r = box.CurrentBoxScore;
  const BoxScoreText& t = box.CurrentBoxScoreText;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    g.Players.GameEntryCodes(side, slot) = r.Game.GameEntryCodes(slot, side);
    g.Lineup.SubstituteCodes(side, slot) = TrimmedText(r.Game.SubstituteCodes(slot, side).Raw());
  }
  // The loaded side's team changes when the stored number is in range, while BoxSideTeams below
  // takes the stored number without that test.
  SetWithin(store::Sides().SideTeam[side], r.Header.SideTeam[side], 0, store::kMaxTeamNumber);
  c.TeamRuns[side] = r.Header.TeamRuns[side];
  box.BoxSideTeams[side] = r.Header.SideTeam[side];
  box.BoxSideRuns[side] = r.Header.TeamRuns[side];
  c.TeamHits[side] = r.Header.TeamHits[side];
  c.TeamErrors[side] = r.Header.TeamErrors[side];
  g.Step.TeamLeftOnBase[side] = r.Header.TeamLeftOnBase[side];
  SetWithin(g.Sheet.ScoresheetColumn[side], r.ScoresheetColumn[side], 1, game::kScoresheetColumns);
  SetWithin(g.PitchersUsedCount[side], r.Game.PitchersUsedCount[side], 0, 20);
  // All 20 places are gone through whatever the count is; 0 is in range and overwrites an earlier
  // pitcher.
  for (int n = 1; n <= 20; ++n) SetWithin(g.PitchersUsed(side, n), r.Game.PitchersUsed(n, side), 0, store::kRosterSlots);
  for (int inning = 1; inning <= game::kLineScoreInnings; ++inning) {
    c.InningRuns(side, inning) = r.Header.InningRuns(inning, side);
    c.InningErrors(side, inning) = r.InningErrors(inning, side);
  }
  // Runs and errors above come from record 1, but hits, batters and walks are in the text record,
  // which is read for 30 innings.
  for (int inning = 1; inning <= kBoxInningsOfHits; ++inning) {
    c.InningHits(side, inning) = t.InningHits(inning, side);
    c.InningBatters(side, inning) = t.InningBatters(inning, side);
    c.InningWalks(side, inning) = t.InningWalks(inning, side);
  }
  const BoxScoreTeamCells& cells = box.CurrentBoxTeamCells[side];
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    for (int column = 1; column <= game::kScoresheetColumns; ++column) {
      // Leading blanks are kept in a scoresheet cell, whereas the two pitcher notes below are
      // trimmed at both ends.
      g.Sheet.ScoresheetCells(side, column)[slot] = RightTrimmedText(cells.Cells(slot, column).Raw());
    }
    g.Sheet.PitcherEntryNote(side, slot) = TrimmedText(cells.PitcherInCodes[slot].Raw());
    g.Sheet.PitcherExitNote(side, slot) = TrimmedText(cells.PitcherOutCodes[slot].Raw());
  }
}

// A box written before the inning tables and decision bytes existed has none.
void ClearUnwrittenInningTables(BoxScoreText& t) {
  if (t.InningTablesMarker == 55) return;
  // RestoreSide has already copied whatever the holder had in these tables into the game, so the
  // game's copies are zeroed here.
  game::GameCounts& c = game::Game().Counts;
  for (int side = 1; side <= 2; ++side) {
    for (int inning = 1; inning <= kBoxInningsOfHits; ++inning) {
      c.InningHits(side, inning) = 0;
      c.InningBatters(side, inning) = 0;
      c.InningWalks(side, inning) = 0;
    }
  }
  // The decision bytes are cleared in the holder, because this restore does not copy them into the
  // game.
  t.SaverSaves = t.WinnerWins = t.WinnerLosses = t.LoserWins = t.LoserLosses = 0;
}

void RestorePitchLog(const BoxScoreState& box) {
  game::CurrentPlay& play = game::Game().Play;
  // The count in the first half stands for the whole log, and the clamp keeps it between 0 and the
  // log's capacity.
  play.PitchLogCount = std::clamp<int>(box.CurrentBoxPitchLog[1].Count, 0, game::kPitchLogCapacity);
  for (int k = 1; k <= 200; ++k) {
    RestoreLogEntry(box.CurrentBoxPitchLog[1].Entries[k], play.PitchLog[k]);
    // The second half follows on from the first, so its entry 5 becomes entry 205 of the game's
    // log.
    RestoreLogEntry(box.CurrentBoxPitchLog[2].Entries[k], play.PitchLog[200 + k]);
  }
}

}  // namespace

void RestoreGameFromHolders(BoxScoreState& box) {
  game::GameState& g = game::Game();
  BoxScoreRecord& r = box.CurrentBoxScore;
  BoxScoreText& t = box.CurrentBoxScoreText;
  RestoreNotes(t);
  // The stored starters are used when the marker is 123. Otherwise the table is emptied, so that
  // an earlier game's starters do not pass for this one's.
  if (t.PositionSlotsMarker == 123) {
    for (int side = 1; side <= 2; ++side) {
      for (int k = 1; k <= game::kLineupSpots; ++k) g.Records.StartingPlayers(side, k) = t.PositionSlots(k, side);
    }
  } else {
    g.Records.StartingPlayers = {};
  }
  SetWithin(g.Saves.FilmPageCount, t.FilmPageCount, 0, game::kFilmPageCapacity);
  RestoreWeatherAndClock(r, t);
  RestoreOutsAndRunners(r, t);
  RestoreDateAndSituation(r, box);
  for (int side = 1; side <= 2; ++side) RestoreSide(box, side);
  // This has to follow RestoreSide, which would otherwise copy the unwritten tables back in.
  ClearUnwrittenInningTables(t);
  RestorePitchLog(box);
}

}  // namespace zephra::postgame
