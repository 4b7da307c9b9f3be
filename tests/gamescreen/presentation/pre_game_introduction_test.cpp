/*
 * Checks the text spoken before the first pitch, from the welcome and the pitchers to streaks,
 * weather and career milestones, and the frame and anthem that go with it. ComposePreGameText
 * builds the text from the teams, the starters' records, the weather and scripted draws; a
 * milestone also adds lines to the play. AnnouncePreGame goes further, showing the text in its
 * frame and starting the anthem. The composer gives an empty text once the game is under way, so
 * the tests keep outs and bases empty unless that is the point.
 */
#include "gamescreen/presentation/narrator/pre_game_introduction.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/parts/lines/play_lines.h"
#include "game/run_flags.h"
#include "game/state.h"
#include "gamescreen/sounds/game_sounds.h"
#include "gamescreen/presentation/narrator_state.h"
#include "gamescreen/presentation/sound_state.h"
#include "gamescreen/screen_services.h"
#include "gamescreen/screen_table.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/league_tables.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "store/state/state.h"
#include "store/stats/careers/career_records.h"
#include "support/recording/recording_media_players.h"
#include "support/draws/scripted_display_draws.h"
#include "support/fixtures/store_test.h"

namespace zephra::gamescreen {
namespace {

using Draws = test::ScriptedDisplayDraws;

// Chicago (team 1) at Boston (team 2) in Harbor Field, at the first pitch:
// each side's starter in slot 1 has two starts (1-1, an ERA of 4.50), the
// batters in slots 2..10 have done nothing of note; 70 degrees, no wind.
class PreGameIntroductionTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    Narrator() = {};
    Sound() = {};
    store::Sides().SideTeam[1] = 1;
    store::Sides().SideTeam[2] = 2;
    store::Teams(1).City.Set("Chicago");
    store::Teams(2).City.Set("Boston");
    for (const int team : {1, 2}) {
      // A team at 0-0 would make this Opening Day, so both sides are given a record.
      store::Teams(team).Wins = 30;
      store::Teams(team).Losses = 30;
      // Also the key into a career record's seasons, which the milestone test relies on.
      store::Teams(team).Season = 1990;
    }
    store::Parks(store::Ballparks().CurrentPark).ParkName.Set("Harbor Field");
    game::GameState& g = game::Game();
    g.GameType = game::GameKind::League;
    for (int side = 1; side <= 2; ++side) {
      store::PlayerRecord& p = store::Sides().SidePlayers(side, 1);
      p.FirstName.Set(side == 1 ? "Al" : "Joe");
      p.LastName.Set(side == 1 ? "Visit" : "Home");
      p.Pitching[2] = {};
      p.Pitching[2].GS = 2;
      p.Pitching[2].W = 1;
      p.Pitching[2].L = 1;
      p.Pitching[2].ER = 6;
      // 36 outs are 12 innings, so 6 earned runs give 6 x 27 / 36 = 4.50.
      p.Pitching[2].Outs = 36;
      // Puts the player in slot 1 at position 1, which is how the starter is found.
      g.Counts.Fielders(side, 1) = 1;
    }
    g.Counts.BattingSide = 1;
    g.Counts.Inning = 1;
    g.Weather.Temperature = 70;
    g.Weather.Precipitation = std::string_view("None");
    // Phrase 151 ends in three spaces on purpose: the expected text has a single one before the
    // city, so the composer must tidy the gap.
    ScreenServiceTable().PhraseText = [](int id, int) { return std::string(id == 151 ? "takes the mound for   " : "x"); };
    ScreenServiceTable().OrdinalText = [](int n) { return n == 3 ? std::string("3rd") : std::to_string(n) + "th"; };
  }
  void TearDown() override {
    // The stubs are dropped along with the narrator's state, so that tests outside this fixture do
    // not run against them.
    ScreenServiceTable() = {};
    Narrator() = {};
    StoreTest::TearDown();
  }
  // The draws of an ordinary game: the occasion 5 ("for today's game"), no
  // delay, the phrase's variant, the home pitcher's sentence 5.
  static void Ordinary(Draws& draws) { draws.Int(10, 5).Int(5000, 2).Int(2000, 2).Uniform(0.1F).Int(10, 5); }
  // Both pitchers have the same record, so the two halves differ just in names and cities. The
  // second opens with "He'll be opposed by" because the visitor is told first.
  static std::string Pitchers() {
    return "Al Visit takes the mound for Chicago. He's made 2 starts on the year and is 1 and 1 with an ERA of 4.50. "
           "His 1th start against Boston. He'll be opposed by Joe Home for Boston. He's made 2 starts on the year "
           "and is 1 and 1 with an ERA of 4.50. His 1th start against Chicago. ";
  }
};

TEST_F(PreGameIntroductionTest, AnOrdinaryGameIsWelcomedItsPitchersNamedAndItsWeatherTold) {
  Draws draws;
  Ordinary(draws);
  EXPECT_EQ(ComposePreGameText(),
            "Welcome to Harbor Field for today's game between Chicago and Boston. " + Pitchers() + "It's 70 degrees. ");
}

TEST_F(PreGameIntroductionTest, EachSectionTellsWhatTheGameStateCallsFor) {
  // Each case changes one thing in the ordinary game and looks for a piece of the text, since the
  // rest is covered by the full comparison above.
  struct Case {
    const char* name;
    std::function<void()> set;
    std::function<void(Draws&)> draws;
    std::string contains;  // empty: the text is empty
    // A piece that must not appear; left empty, it is not checked.
    std::string absent = "";
  };
  const auto g = []() -> game::GameState& { return game::Game(); };
  const Case cases[] = {
      {"opening day", [] { for (int t : {1, 2}) store::Teams(t).Wins = store::Teams(t).Losses = 0; },
       [](Draws& d) { d.Int(10, 5).Int(5000, 2).Int(2000, 2).Uniform(0.1F).Int(10, 5); },
       "Welcome to Opening Day at Harbor Field for today's game", "He's made"},
      {"series at 2-1", [&] {
         g().PlayoffGame = true;
         game::Run().PlayoffRound = 2;
         game::Run().PlayoffSeriesIndex = 9;
         store::PlayoffsRecord& b = store::League().Playoffs[store::League().CurrentBracket];
         b.SeriesTeamA[9] = 2;
         b.SeriesTeamB[9] = 1;
         b.SeriesWinsA[9] = 2;
         b.SeriesWinsB[9] = 1;
       },
       [](Draws& d) { d.Int(5000, 2).Int(2000, 2).Uniform(0.1F).Int(10, 5); },
       "for game 4 of this playoff series between Chicago and Boston. Boston leads 2 games to 1. ", "He's made"},
      {"nine straight", [] {
         store::Teams(1).Streak = 9;
         // A 2 marks a win here: nine of the ten entries hold it, which gives "9 of their last
         // 10".
         for (int i = 1; i <= 10; ++i) store::Teams(1).LastTen[i] = i == 10 ? 1 : 2;
       },
       Ordinary, "Chicago has won 9 straight, and 9 of their last 10. "},
      {"five straight lost", [] { store::Teams(2).Streak = -5; }, Ordinary, "Boston has lost 5 straight. "},
      {"opponent above 120", [] { store::Sides().SideTeam[2] = 201; store::Teams(201).City.Set("Boston"); }, Ordinary,
       "He's made 2 starts", "start against Boston"},
      {"indoors", [&] { g().Weather.IndoorGame = true; }, Ordinary, "Welcome", "degrees"},
      {"wind and rain", [&] {
         g().Weather.WindSpeed = 12;
         g().Weather.Wind = game::WindDirection::OutToLeft;
         g().Weather.Precipitation = std::string_view("Light Rain");
       },
       Ordinary, "It's 70 degrees, wind speed 12 miles per hour. " + std::string(game::Text(game::WindDirection::OutToLeft)) +
                     "  and we have light rain. "},
      {"wind on a dry day", [&] {
         g().Weather.WindSpeed = 8;
         g().Weather.Wind = game::WindDirection::OutToLeft;
       },
       Ordinary, "It's 70 degrees, wind speed 8 miles per hour. Out to LF. ", "LF ."},
      {"19 wins", [] { store::Sides().SidePlayers(1, 1).Pitching[2].W = 19; }, Ordinary,
       "He's going for his 20th win of the season. He's made 2 starts"},
      {"after the first pitch", [&] { g().Counts.Outs = 1; }, [](Draws&) {}, ""},
      {"a runner on", [&] { g().Counts.RunnerOnBase[2] = 3; }, [](Draws&) {}, ""},
  };
  for (const Case& c : cases) {
    // The test framework has already run SetUp once and will run TearDown once more after the
    // loop, so both must bear being repeated. Doing it per case keeps one case's changes out of
    // the next.
    SetUp();
    c.set();
    Draws draws;
    c.draws(draws);
    const std::string text = ComposePreGameText();
    if (c.contains.empty()) {
      EXPECT_EQ(text, "") << c.name;
    } else {
      EXPECT_NE(text.find(c.contains), std::string::npos) << c.name << ": " << text;
    }
    if (!c.absent.empty()) {
      EXPECT_EQ(text.find(c.absent), std::string::npos) << c.name << ": " << text;
    }
    TearDown();
  }
}

// A milestone of a career is a play line with an empty one after it.
TEST_F(PreGameIntroductionTest, ACareerMilestoneIsAPlayLineOfItsOwn) {
  store::League().LeagueRules.DisplayCareerStats = 1;
  // Eight records make index 5 valid. The reference below is taken after this call, because
  // refilling the container would leave an earlier one dangling.
  store::CareerTotals().assign(8, store::CareerRecord{});
  store::CareerRecord& career = store::CareerTotals()[5];
  career.Seasons[1990] = 1;
  career.Wins = 98;  // with his 1 win this season, the next is his 100th
  // The player's id is the index of his career record.
  store::Sides().SidePlayers(1, 1).PlayerId = 5;
  Draws draws;
  Ordinary(draws);
  ComposePreGameText();
  // Two lines: the milestone and the empty one that sets it off from what follows.
  ASSERT_EQ(game::Game().Play.PlayLineCount, 2);
  EXPECT_EQ(game::PlayLineText(1), "looking for career win number 100");
  EXPECT_EQ(game::PlayLineText(2), "");

  game::Game().Play.PlayLineCount = 0;
  // His 98 wins stay in place, so the milestone can be dropped just because season 1990 is not
  // marked in the career record.
  career.Seasons[1990] = 0;  // the career record lacks the season
  Draws again;
  Ordinary(again);
  ComposePreGameText();
  EXPECT_EQ(game::Game().Play.PlayLineCount, 0);
  // Leaves the shared totals empty again; the career reference must not be used after this.
  store::CareerTotals().clear();
}

TEST_F(PreGameIntroductionTest, TheAnthemStartsOnceAndNeverBeforeTheSecondGameOfADoubleHeader) {
  test::RecordingMediaPlayers players;
  store::SetupRecord& prefs = store::Setup();
  prefs.NationalAnthem = 1;
  prefs.SoundEffectsOn = 1;
  game::Game().ZoomTarget = std::string_view("N");
  {
    Draws draws(Draws::Mode::Lenient);
    AnnouncePreGame();
  }
  EXPECT_EQ(game::Game().Play.PlayCrowdSounds[1], 120);
  EXPECT_TRUE(Narrator().AnthemStarted);
  EXPECT_TRUE(GameScreen().Get("PregameFrame").Visible);
  EXPECT_EQ(GameScreen().Get("PregameText").Caption, Narrator().PregameTextBuffer);
  // Wiped by hand so that a second start of the anthem would show up as 120 again.
  game::Game().Play.PlayCrowdSounds[1] = 0;
  {
    Draws draws(Draws::Mode::Lenient);
    AnnouncePreGame();
  }
  EXPECT_EQ(game::Game().Play.PlayCrowdSounds[1], 0) << "once a game";

  // Forgets that the anthem was started, so the once-a-game rule is not what keeps it from playing
  // below.
  Narrator() = {};
  store::LeagueTables& league = store::League();
  league.ScheduleCount = 1;
  // Marks the scheduled game as the second of its day; CurrentScheduleGame then points to this
  // entry.
  league.Schedule[1].GameOfDay = 2;
  game::Game().CurrentScheduleGame = 1;
  game::Game().Counts.Outs = 2;
  AnnouncePreGame();
  EXPECT_EQ(game::Game().Play.PlayCrowdSounds[1], 0);
  EXPECT_FALSE(GameScreen().Get("PregameFrame").Visible) << "after the first pitch the frame is hidden";
}

}  // namespace
}  // namespace zephra::gamescreen
