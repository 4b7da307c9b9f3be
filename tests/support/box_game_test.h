/*
 * Fills the global store, narration and game tables with one fixed, half-played game, so a test
 * can compare what it reads or shows against known values. SetUp points the league folder at the
 * temporary one, then FillNames loads the month and ordinal texts, BuildSide writes each team with
 * its players, and BuildGame adds score, notes, weather and pitch log. BuildGame reads the side
 * teams that BuildSide stored, so it comes last. Many player values are remainders of the slot
 * number, so they can be worked out by hand.
 */
#pragma once

#include <string>

#include "game/state.h"
#include "narration/state.h"
#include "postgame/state.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/state/sides.h"
#include "support/fixed_clock.h"
#include "support/store_test.h"

namespace zephra::test {

// A game in progress built field by field in a temporary league folder:
// Rivertown (team 1) at Lakeview (team 41) on October 12, 2025, the visitors
// at bat in the top of the 4th. Each side's slots 1..30 are team players
// with player numbers team x 100 + slot; slots 1..12 of each side have
// played, slot 1 of each side pitching.
class BoxGameTest : public StoreTest {
 protected:
  static constexpr int kVisitors = 1;
  static constexpr int kHome = 41;
  static constexpr int kPlayers = 30;
  static constexpr int kPlayed = 12;

  void SetUp() override {
    StoreTest::SetUp();
    store::Folders().LeagueFolder = folder_.Path();
    FillNames();
    for (int side = 1; side <= 2; ++side) BuildSide(side, side == 1 ? kVisitors : kHome);
    BuildGame();
  }

  // Slot 5 is player 105 for the visitors and 4105 for the home side, so the two sides' numbers
  // never meet.
  static int PlayerNumber(int side, int slot) { return (side == 1 ? kVisitors : kHome) * 100 + slot; }

  // Empties the game lines (stat set 3) of every player of both sides.
  static void ClearGameLines() {
    for (int side = 1; side <= 2; ++side) {
      for (int slot = 1; slot <= kPlayers; ++slot) {
        store::PlayerRecord& p = Player(side, slot);
        // Both splits are emptied, since a game total may add them. LeftOnBase[3] sits in the
        // second player record and keeps the value BuildSide gave it.
        p.Batting(3, 1) = {};
        p.Batting(3, 2) = {};
        p.BattingExtra[3] = {};
        p.Pitching[3] = {};
        p.Against(3, 1) = {};
        p.Against(3, 2) = {};
        for (int position = 1; position <= 9; ++position) p.Fielding(position, 3) = {};
      }
    }
  }
  static store::PlayerRecord& Player(int side, int slot) { return store::Sides().SidePlayers(side, slot); }
  static store::PlayerRecord2& Player2(int side, int slot) { return store::Sides().SidePlayers2(side, slot); }

  // A date unlike the game's own, so a text dated from the clock can be told from one dated from
  // the game.
  FixedClock clock_{2026, 3, 14};

 private:
  static void FillNames() {
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    static constexpr const char* kOrdinals[] = {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th",
                                                "8th", "9th", "10th", "11th", "12th"};
    narration::NameTables& names = narration::Names();
    // The name tables count from 1 and the arrays here from 0: month 10, the game's month, takes
    // kMonths[9], "Oct".
    for (int m = 1; m <= 12; ++m) names.MonthAbbreviations[m] = kMonths[m - 1];
    for (int n = 1; n <= 12; ++n) names.OrdinalTexts[n] = kOrdinals[n - 1];
  }

  static void BuildSide(int side, int team) {
    store::TeamRecord& t = store::Teams(team);
    t.City = side == 1 ? "Rivertown" : "Lakeview";
    t.Abbreviation = side == 1 ? "RIV" : "LAK";
    t.Season = 2019;
    t.Wins = static_cast<std::int16_t>(side == 1 ? 45 : 101);
    t.Losses = static_cast<std::int16_t>(side == 1 ? 40 : 7);
    // Player() looks players up by side, and BuildGame copies this number into SavedSideTeams.
    store::Sides().SideTeam[side] = team;
    for (int slot = 1; slot <= kPlayers; ++slot) {
      t.Roster[slot] = static_cast<std::int16_t>(PlayerNumber(side, slot));
      store::PlayerRecord& p = Player(side, slot);
      p.Team = static_cast<std::int16_t>(team);
      p.ShortName = "Player" + std::to_string(slot);
      p.Throws = side == 1 ? "R" : "L";
      // Slots 13..30 stop here with a roster place, name, team and throwing hand but no game
      // lines: the bench.
      if (slot > kPlayed) continue;
      p.BattingExtra[3].G = 1;
      p.BattingExtra[3].R = static_cast<std::uint8_t>(slot % 3);
      // Odd slots get 4 at bats and even ones 3, while hits are at most 2, so hits never exceed at
      // bats. Slot 5 goes 2 for 4; slots 1..12 together go 12 for 42.
      p.Batting(3, 2).AB = static_cast<std::int16_t>(3 + slot % 2);
      p.Batting(3, 2).H = static_cast<std::int16_t>(slot % 3);
      // Slots 1..9 field the position of their own number, and 10..12 all share position 9, which
      // keeps the index within 1..9.
      p.Fielding(slot > 9 ? 9 : slot, 3).G = 1;
      p.Fielding(slot > 9 ? 9 : slot, 3).PO = static_cast<std::int16_t>(slot);
      Player2(side, slot).LeftOnBase[3] = static_cast<std::int16_t>(slot % 4);
      game::Game().Players.GameEntryCodes(side, slot) = slot <= 9 ? slot * 20 + 1 : 0;
      game::Game().Lineup.SubstituteCodes(side, slot) = slot <= 9 ? "SS" : "";
    }
    store::PlayerRecord& pitcher = Player(side, 1);
    pitcher.Pitching[3].G = 1;
    pitcher.Pitching[3].BF = 17;
    // Nine outs are three full innings, which fits a game now in its 4th.
    pitcher.Pitching[3].Outs = 9;
    pitcher.Pitching[3].GIDPInduced = 2;
    // The two pitchers get different records, 12-4 and 3-9, so a mix-up of the sides shows.
    pitcher.Pitching[2].W = static_cast<std::uint8_t>(side == 1 ? 12 : 3);
    pitcher.Pitching[2].L = static_cast<std::uint8_t>(side == 1 ? 4 : 9);
  }

  static void BuildGame() {
    game::GameState& g = game::Game();
    g.GameInProgress = true;
    g.GameUnderWay = true;
    g.CurrentMonth = 10;
    g.CurrentDay = 12;
    g.Records.CurrentYear = 2025;
    store::League().LeagueRules.ScheduleSeasonYear = 2025;
    g.Records.DayNight = 'N';
    game::GameCounts& c = g.Counts;
    c.Inning = 4;
    c.BattingSide = 1;
    c.FieldingSide = 2;
    for (int side = 1; side <= 2; ++side) {
      c.SavedSideTeams[side] = store::Sides().SideTeam[side];
      g.PitchersUsedCount[side] = 1;
      g.PitchersUsed(side, 1) = 1;
      g.PitchesThrown(side, 1) = 61;
      g.PitcherBallsThrown(side, 1) = 22;
      c.BattingSpot[side] = 3;
      for (int spot = 1; spot <= 9; ++spot) {
        // Order, position and fielder are the same number: slot 1 pitches and bats first, slot 9
        // plays position 9 and bats ninth.
        c.BattingOrder(side, spot) = spot;
        c.BattingOrderPosition(side, spot) = spot;
        c.Fielders(side, spot) = spot;
        g.Lineup.SpotPlayerCount(side, spot) = 1;
        g.Records.StartingPlayers(side, spot) = spot;
      }
      g.Sheet.ScoresheetColumn[side] = 3;
      g.Sheet.ScoresheetCells(side, 1)[1] = " 1>6-3";
      g.Sheet.PitcherEntryNote(side, 1) = "AB1-1";
    }
    c.TeamRuns[1] = 2;
    c.TeamHits[1] = 5;
    // The only inning runs set, equal to TeamRuns[1]; change the two together, along with the game
    // note that gives the score as 2.
    c.InningRuns(1, 2) = 2;
    c.TeamErrors[2] = 1;
    c.InningErrors(2, 1) = 1;
    c.InningHits(1, 2) = 3;
    c.InningBatters(1, 2) = 5;
    c.InningWalks(1, 3) = 1;
    g.Step.TeamLeftOnBase[1] = 4;
    c.RunnerOnBase[2] = 7;
    c.RunnerChargedPitcher[2] = 1;
    c.RunnerResponsiblePitcher[2] = 1;
    g.Record.WinningPitcherSide = 1;
    g.Record.WinningPitcherSlot = 1;
    g.Record.LosingPitcherSide = 2;
    g.Record.LosingPitcherSlot = 1;
    g.Notes.GameNoteCount = 1;
    g.Notes.GameNoteInnings[1] = 2;
    g.Notes.GameNoteSlots[1] = 4;
    g.Notes.GameNoteSides[1] = 1;
    g.Notes.GameNoteTexts[1] = "doubled scoring 2";
    g.Notes.GameNoteLeadChange[1] = 2;
    g.Notes.GameNoteScores(1, 1) = 2;
    g.Lists.StolenBaseNoteCounts[2] = 1;
    g.Lists.StolenBaseNoteLines(2, 1) = "Swift (1, 2nd base off Player1/Player2)";
    g.Lists.CaughtStealingNoteCounts[1] = 1;
    g.Lists.CaughtStealingNoteLines(1, 1) = "Slow (2nd base by Player2)";
    g.Lists.HomeRunNoteCounts[1] = 1;
    g.Lists.HomeRunNoteLines(1, 1) = "Player4 (1, 2nd inning off Player1, 1 on)";
    g.Lists.HitByPitchNoteCount = 1;
    g.Lists.HitByPitchNotes[1] = "by Player1 (Player6)";
    g.Lists.GameInjuryNotes = "Player8 left with a sore back";
    g.Weather.Sky = "Cloudy";
    g.Weather.Temperature = 58;
    g.Weather.WindSpeed = 12;
    g.Weather.Wind = game::WindDirection::OutToLeft;
    g.Weather.Precipitation = "None";
    // The starting weather differs from the current weather in all but precipitation, so a reader
    // that takes the wrong set is noticed.
    g.Weather.GameStartTemperature = 61;
    g.Weather.GameStartWindSpeed = 9;
    g.Weather.GameStartWind = game::WindDirection::InFromRight;
    g.Weather.GameStartSky = "Clear";
    g.Weather.GameStartPrecipitation = "None";
    g.Rules.GameClock = 2015;
    g.Records.BasePercent[2] = 35;
    g.Rules.ChallengesLeft[2] = 1;
    g.SideManagerType[1] = game::ManagerType::Human;
    g.SideManagerType[2] = game::ManagerType::Computer;
    g.Saves.FilmPageCount = 31;
    g.Play.PitchLogCount = 202;
    // The bound must equal PitchLogCount above, and the log's entries count from 1.
    for (int k = 1; k <= 202; ++k) {
      game::PitchLogEntry& e = g.Play.PitchLog[k];
      // Whole-number division puts entries 1..59 in inning 1, 60..119 in inning 2 and 180..202 in
      // inning 4, the current one. The last entry, 202, has batter slot 5, side 1 and empty bases.
      e.Inning = 1 + k / 60;
      e.BatterSlot = 1 + k % 9;
      e.BattingSide = 1 + k % 2;
      e.Bases = k % 3 == 0 ? "12" : "-";
      e.Description = "play " + std::to_string(k);
    }
  }
};

}  // namespace zephra::test
