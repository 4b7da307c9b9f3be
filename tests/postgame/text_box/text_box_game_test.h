#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "game/state.h"
#include "narration/state.h"
#include "postgame/state.h"
#include "postgame/text_box_score.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "support/fixed_clock.h"
#include "support/fixtures/store_test.h"

namespace zephra::test {

// A game built field by field for the text box score: two teams in a
// temporary league folder, players entered with their lines of the game,
// and the page written on demand.
class TextBoxGameTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    store::Folders().LeagueFolder = folder_.Path();
    store::Folders().DataRoot = folder_.Path();
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int m = 1; m <= 12; ++m) narration::Names().MonthAbbreviations[m] = kMonths[m - 1];
    store::League().LeagueRules.ScheduleSeasonYear = 2025;
    game::GameState& g = game::Game();
    g.GameInProgress = true;
    g.GameUnderWay = true;
    g.CurrentMonth = 7;
    g.CurrentDay = 19;
    g.Records.DayNight = 'D';
    g.Records.GameTimeHours = 2;
    g.Records.GameTimeMinutesText = "51";
    g.Weather.GameStartTemperature = 77;
    g.Weather.GameStartPrecipitation = "None";
    g.Weather.Precipitation = "None";
    g.Weather.GameStartSky = "Clear";
    g.PitchersUsedCount[1] = 0;
    g.PitchersUsedCount[2] = 0;
    Team(1, 3, "Harborview", "HBV", 2025, 51, 40);
    Team(2, 44, "Quarrytown", "QRY", 2025, 47, 45);
  }

  static void Team(int side, int team, std::string_view city, std::string_view abbreviation, int season, int wins,
                   int losses) {
    store::TeamRecord& t = store::Teams(team);
    t.City = city;
    t.Abbreviation = abbreviation;
    t.Season = static_cast<std::int16_t>(season);
    t.Wins = static_cast<std::int16_t>(wins);
    t.Losses = static_cast<std::int16_t>(losses);
    store::Sides().SideTeam[side] = team;
  }

  static store::PlayerRecord& Player(int side, int slot) { return store::Sides().SidePlayers(side, slot); }

  // A player of the side's team who entered the game with `code` (spot x 20
  // + his place in that spot) at `position`; code 0 for a player who only
  // pitched from the bullpen.
  static store::PlayerRecord& Enter(int side, int slot, std::string_view name, int code, std::string_view position) {
    store::PlayerRecord& p = Player(side, slot);
    p.ShortName = name;
    p.LastName = name;
    p.Team = static_cast<std::int16_t>(store::Sides().SideTeam[side]);
    game::Game().Players.GameEntryCodes(side, slot) = code;
    game::Game().Lineup.SubstituteCodes(side, slot) = position;
    return p;
  }

  // The batter's game against right-handers; his season line gets the
  // same counts on top of `seasonAtBats` and `seasonHits`.
  static void Bat(int side, int slot, int ab, int r, int h, int rbi, int bb = 0, int k = 0, int seasonAtBats = 300,
                  int seasonHits = 81) {
    store::PlayerRecord& p = Player(side, slot);
    store::BattingStatLine& game = p.Batting(3, 2);
    game.AB = static_cast<std::int16_t>(ab);
    game.H = static_cast<std::int16_t>(h);
    game.RBI = static_cast<std::int16_t>(rbi);
    game.BB = static_cast<std::int16_t>(bb);
    game.K = static_cast<std::int16_t>(k);
    p.BattingExtra[3].R = static_cast<std::uint8_t>(r);
    store::BattingStatLine& season = p.Batting(2, 2);
    season.AB = static_cast<std::int16_t>(seasonAtBats + ab);
    season.H = static_cast<std::int16_t>(seasonHits + h);
    season.RBI = static_cast<std::int16_t>(season.RBI + rbi);
    season.BB = static_cast<std::int16_t>(season.BB + bb);
  }

  // The next pitcher the side uses, with his game line.
  static void Pitch(int side, int slot, int outs, int hits, int runs, int earned, int walks, int strikeouts,
                    int pitches, int batters) {
    game::GameState& g = game::Game();
    g.PitchersUsed(side, ++g.PitchersUsedCount[side]) = slot;
    store::PlayerRecord& p = Player(side, slot);
    store::PitchingStatLine& line = p.Pitching[3];
    line.G = 1;
    line.Outs = static_cast<std::int16_t>(outs);
    line.R = static_cast<std::int16_t>(runs);
    line.ER = static_cast<std::int16_t>(earned);
    line.BF = static_cast<std::int16_t>(batters);
    store::BattingStatLine& against = p.Against(3, 2);
    against.H = static_cast<std::int16_t>(hits);
    against.BB = static_cast<std::int16_t>(walks);
    against.K = static_cast<std::int16_t>(strikeouts);
    g.PitchesThrown(side, slot) = pitches;
    g.PitcherBallsThrown(side, slot) = pitches * 2 / 5;
  }

  static void Innings(int side, std::vector<int> runs) {
    game::GameCounts& c = game::Game().Counts;
    c.Inning = std::max(c.Inning, static_cast<int>(runs.size()));
    c.TeamRuns[side] = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
      c.InningRuns(side, static_cast<int>(i) + 1) = runs[i];
      c.TeamRuns[side] += runs[i];
    }
  }

  static const std::vector<std::string>& WritePage() {
    postgame::WriteTextBoxScore();
    return postgame::TextBox().Lines;
  }

  // The first line of the page that starts with `start`; empty when none does.
  static std::string LineStarting(std::string_view start) {
    for (const std::string& line : postgame::TextBox().Lines) {
      if (line.starts_with(start)) return line;
    }
    return {};
  }

  static std::string PageText() {
    std::string text;
    for (const std::string& line : postgame::TextBox().Lines) text += line + "\n";
    return text;
  }

  FixedClock clock_{2026, 3, 14};
};

}  // namespace zephra::test
