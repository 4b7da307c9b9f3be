/*
 * Copies the state of the game as a whole into the box: count, bases, weather, rules, header
 * totals, schedule number and the closing text fields. GameStateFields runs first,
 * HeaderAndScheduleGame later and TextTail near the end, and some header fields are written by
 * more than one step, the later one prevailing. Most values are narrowed to one or two bytes on
 * the way. Two steps also change the live game: one may clear the schedule number, another cuts
 * back the count of hit-by-pitch notes.
 */
#include <string>

#include "game/parts/game_start_snapshot.h"
#include "game/parts/number_text.h"
#include "game/run_flags.h"
#include "game/state.h"
#include "postgame/box_file/box_date_text.h"
#include "postgame/box_file/save/box_save_steps.h"
#include "postgame/box_file/box_values.h"
#include "postgame/state.h"
#include "store/eras_parks/park_tables.h"
#include "store/basics/program_version.h"

namespace zephra::postgame::box_save {

namespace {

// The parts run minor version, revision, major version, so 2, 5 and 11 for those three give
// "Version: 2-5-11".
std::string VersionText() {
  return "Version: " + std::string(game::NumberText(store::kProgramMinorVersion).View()) + "-" +
         std::string(game::NumberText(store::kProgramRevision).View()) + "-" +
         std::string(game::NumberText(store::kProgramMajorVersion).View());
}

// "N/A", or in an internet game hosted here the host team's city.
std::string_view HostTeamText() {
  const game::GameState& g = game::Game();
  const int host = g.LocalInternetSide;
  // The host side is checked before it indexes SideTeam, and the team number before it indexes the
  // team table. Any value out of range falls back to "N/A".
  if (!g.IsInternetHost || host < 1 || host > 2) return "N/A";
  const int team = store::Sides().SideTeam[host];
  if (team < 1 || team > store::kMaxTeamNumber) return "N/A";
  return game::TrimmedText(store::Teams(team).City.Raw());
}

// The per-slot pickoffs of the game: a playoff game's pitchers count their
// playoff line less its value at game start; the catchers' count is kept
// for regular games only.
void Pickoffs(BoxScoreText& t) {
  const game::GameState& g = game::Game();
  store::LoadedSides& sides = store::Sides();
  t.PickoffMarker = 1;
  for (int side = 1; side <= 2; ++side) {
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      if (g.PlayoffGame) {
        const int now = sides.SidePlayoffStats(side, slot).PlayoffPitching.Pickoffs;
        const int before = game::GameStart().PlayoffPitchingAtGameStart(side, slot).Pickoffs;
        // The playoff line runs on over several games, so the value at game start is taken off: 5
        // now and 3 before gives 2 for this game.
        t.PitcherPickoffs(slot, side) = Byte(now - before);
      } else {
        t.PitcherPickoffs(slot, side) = Byte(sides.SidePlayers(side, slot).Pitching[3].Pickoffs);
        t.CatcherPickoffs(slot, side) = sides.SidePlayers2(side, slot).CatcherPickoffs[3];
      }
    }
  }
}

}  // namespace

// Takes the situation at the moment of saving, which may be the middle of a game: balls, strikes,
// outs, inning and the runners on base all come from the live counts.
void GameStateFields(BoxScoreState& box) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  game::GameRecords& rec = g.Records;
  BoxScoreRecord& r = box.CurrentBoxScore;
  BoxGameLines& lines = r.Game;
  for (int base = 1; base <= 3; ++base) {
    r.BasePercent[base] = Byte(SetNotNegative(rec.BasePercent[base]));
    r.HoldRunnerFlags[base] = Byte(rec.HoldRunnerFlags[base]);
  }
  for (int side = 1; side <= 2; ++side) {
    r.ReplayChallenges[side] = Byte(g.Rules.ChallengesLeft[side]);
    r.Header.SideTeam[side] = Byte(store::Sides().SideTeam[side]);
    r.ComputerLineupUsed[side] = Byte(rec.ComputerLineupUsed[side]);
  }
  r.CalledForRain = rec.GameRainedOut ? 1 : 0;
  r.Balls = Byte(c.Balls);
  r.Strikes = Byte(c.Strikes);
  r.GameTitle = box.GameTitle;
  r.PlayoffGame = YesNo(g.PlayoffGame);
  r.PlayoffSeriesIndex = Byte(g.PlayoffSeriesIndex);
  // For a playoff game whose round is still 0, SaveBoxScore works the round out from the series
  // index before this step runs.
  r.PlayoffRound = Byte(g.PlayoffRound);
  // Only an exhibition is stored as "E"; each other kind of game becomes "L".
  lines.GameType = g.GameType == game::GameKind::Exhibition ? "E" : "L";
  lines.Inning = Byte(c.Inning);
  lines.Outs = Int16(c.Outs);
  lines.BattingSide = Byte(c.BattingSide);
  lines.FieldingSide = Byte(c.FieldingSide);
  lines.UseDH = YesNo(g.Lineup.UseDHThisGame);
  lines.Park = Int16(store::Ballparks().CurrentPark);
  lines.WindSpeed = Byte(SetNotNegative(g.Weather.WindSpeed));
  lines.Temperature = Byte(SetNotNegative(g.Weather.Temperature));
  lines.WindDirection = game::Text(g.Weather.Wind);
  lines.Precipitation = g.Weather.Precipitation.View();
  // The slot comes from the game summary and not from the game state, so the summary must be ready
  // before this step.
  r.GameMvpSlot = Byte(Summary().GameMvpSlot);
  r.GameWinningRbiSide = Byte(g.Record.GameWinningRbiSide);
  r.GameWinningRbiSlot = Byte(g.Record.GameWinningRbiSlot);
  r.ComputerLineupMarker = 99;
  r.GameClockMarker = 99;
  r.GameClock = Int16(g.Rules.GameClock);
  r.Header.Year = Int16(SetNotNegative(rec.CurrentYear));

  BoxScoreText& t = box.CurrentBoxScoreText;
  t.RunnerPitcherMarker = 99;
  for (int base = 1; base <= 3; ++base) {
    // Each base keeps three values together: the runner, the pitcher charged with him and the
    // pitcher responsible for him. The runner goes into the game lines, the two pitchers into the
    // text record.
    lines.RunnerOnBase[base] = Byte(c.RunnerOnBase[base]);
    t.RunnerChargedPitcher[base] = c.RunnerChargedPitcher[base];
    t.RunnerResponsiblePitcher[base] = Byte(c.RunnerResponsiblePitcher[base]);
  }
}

// Fills the header with the final totals and the decisions. The winning side is taken from the
// winning pitcher, so it is no more valid than his side is.
void HeaderAndScheduleGame(BoxScoreState& box) {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  BoxHeader& h = box.CurrentBoxScore.Header;
  for (int side = 1; side <= 2; ++side) {
    h.SideTeam[side] = Byte(store::Sides().SideTeam[side]);
    h.TeamErrors[side] = Byte(c.TeamErrors[side]);
    h.TeamHits[side] = Byte(c.TeamHits[side]);
    h.TeamRuns[side] = Byte(c.TeamRuns[side]);
  }
  h.WinningSide = Byte(g.Record.WinningPitcherSide);
  h.WinningPitcherSlot = Byte(g.Record.WinningPitcherSlot);
  h.LosingPitcherSide = Byte(g.Record.LosingPitcherSide);
  h.LosingPitcherSlot = Byte(g.Record.LosingPitcherSlot);
  h.SavePitcherSlot = Byte(c.SavePitcherSlot);
  h.Day = Byte(g.CurrentDay);
  h.Month = Byte(g.CurrentMonth);
  h.Year = Int16(g.Records.CurrentYear);
  h.SavedDate = TodayDateText();
  // DayNight is a single character with no terminator, so the view is given a length of 1.
  h.DayNight = std::string_view(&g.Records.DayNight, 1);
  // Only a game of the scheduled-games screen keeps its schedule number.
  if (!game::Run().AutoPlayActive) g.CurrentScheduleGame = 0;
  h.ScheduleGame = Int16(g.CurrentScheduleGame);
}

// Fills the fields of the text record that the other steps leave, mostly notes, starting weather
// and pitcher data. It calls Pickoffs at the end for the per-slot table.
void TextTail(BoxScoreState& box) {
  game::GameState& g = game::Game();
  game::GameNoteLists& lists = g.Lists;
  game::GameWeather& weather = g.Weather;
  BoxScoreText& t = box.CurrentBoxScoreText;
  t.SavedDate = TodayDateText();
  t.VersionMarker = 99;
  t.VersionText = VersionText();
  t.HostTeamText = HostTeamText();
  for (int side = 1; side <= 2; ++side) t.ManagerTypes[side].Text = game::Text(g.SideManagerType[side]);
  t.FilmPageCount = Int16(g.Saves.FilmPageCount);
  t.GameInjuryNotes = lists.GameInjuryNotes.View();
  t.InjuryEjectionNotes = lists.InjuryEjectionNotes.View();
  t.ThirdNote = "";
  t.SkyCondition = weather.Sky.View();
  t.GameStartTemperature = Byte(SetNotNegative(weather.GameStartTemperature));
  t.GameStartWindSpeed = Byte(SetNotNegative(weather.GameStartWindSpeed));
  t.GameStartSky = weather.GameStartSky.View();
  t.GameStartWindDirection = game::Text(weather.GameStartWind);
  t.GameStartPrecipitation = weather.GameStartPrecipitation.View();
  // The count is cut in the live list as well, so the stored byte and the loop below agree on how
  // many notes there are.
  if (lists.HitByPitchNoteCount > game::kSideNoteCapacity) lists.HitByPitchNoteCount = game::kSideNoteCapacity;
  t.HitByPitchNoteCount = Byte(lists.HitByPitchNoteCount);
  for (int k = 1; k <= game::kSideNoteCapacity; ++k) {
    // Rows past the count are written as empty text. With 2 notes, rows 3 and up are blanked, so
    // notes from the last box cannot show through.
    t.HitByPitchNotes[k] = k <= lists.HitByPitchNoteCount ? lists.HitByPitchNotes[k].View() : std::string_view();
  }
  const game::GameCounts& c = g.Counts;
  t.OutsAfterPlay = Byte(c.OutsAfterPlay);
  // The file keeps one value per slot: those of the side in the field,
  // whose relieved pitchers the earned runs of the inning still look at.
  const int fielding = c.FieldingSide >= 1 && c.FieldingSide <= 2 ? c.FieldingSide : 2;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    t.ReliefOutsAfterPlay[slot] = Byte(g.Runs.PitcherExitReconstructedOuts(fielding, slot));
    t.ReliefOuts[slot] = Byte(g.Runs.PitcherExitOuts(fielding, slot));
  }
  for (int k = 1; k <= 10; ++k) t.RunnerFromBase[k] = Byte(c.RunnerMisplayBases[k]);
  const game::PitchersOfRecord& rec = g.Record;
  // The winner's text is written in any case and comes out empty when there is no winner. The
  // loser's text is written only for a slot above 0 and otherwise keeps its former value.
  t.WinningPitcherText = PitcherRecordText(rec.WinningPitcherSide, rec.WinningPitcherSlot);
  if (rec.LosingPitcherSlot > 0) {
    t.LosingPitcherText = PitcherRecordText(rec.LosingPitcherSide, rec.LosingPitcherSlot);
  }
  t.PositionSlotsMarker = 123;
  for (int side = 1; side <= 2; ++side) {
    for (int k = 1; k <= game::kLineupSpots; ++k) {
      // The game keeps its starters by side and then spot, the box by spot and then side, so the
      // indexes change places.
      t.PositionSlots(k, side) = Byte(g.Records.StartingPlayers(side, k));
    }
  }
  Pickoffs(t);
}

}  // namespace zephra::postgame::box_save
