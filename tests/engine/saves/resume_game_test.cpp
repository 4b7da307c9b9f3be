/*
 * Saves a seeded demo game at a chosen moment, wipes the game from memory and checks what
 * ResumeGame rebuilds from the file, or why it refuses. The tests share one path: PlayUntil
 * reaches the moment, Save writes the file, Forget clears the state and names the file to read,
 * and ResumeGame returns an outcome. Whatever a test wants in the file must be set before Save,
 * and whatever it wants to compare must be copied before Forget. The long round-trip test compares
 * nearly the whole game and both rosters with such copies.
 */
#include "engine/saves/resume_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/credits/at_bat_credits.h"
#include "engine/credits/sacrifice_credits.h"
#include "engine/state.h"
#include "engine/step/play_next_pitch.h"
#include "game/parts/box_score/counter_families.h"
#include "game/run_flags.h"
#include "game/state.h"
#include "narration/startup_tables.h"
#include "postgame/box_file/box_score_file.h"
#include "postgame/saves/game_film.h"
#include "postgame/saves/game_film_read.h"
#include "postgame/saves/save_names.h"
#include "postgame/state.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/schedule/playoffs.h"
#include "store/basics/random.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"

namespace zephra::engine {
namespace {

constexpr char kSave[] = "Mid Game.hal";

// A seeded demo game between computer managers, played into the middle of
// an inning and saved as the autosave writes it.
class ResumeGameTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    narration::LoadNameTables();
    test::SetUpDemoGame(drive_, 1, 41, game::ManagerType::Computer);
    // A seed whose game has a substitute in by the middle of the fifth.
    store::SeedRandom(161);
    // The autosave functions skip a screenless game, so the saves of this fixture go through Save
    // below, which calls SaveBoxScore directly.
    game::Game().PlayWithoutScreen = true;
  }

  // Steps pitch by pitch until the next batter faces a fresh count with exactly the given outs.
  // The inning is only a lower bound: PlayUntil(5, 1) runs on into a later half inning if a double
  // play takes the outs from 0 to 2. The limit of 5000 steps ends the loop even if the game stops
  // advancing.
  static void PlayUntil(int inning, int outs) {
    game::GameState& g = game::Game();
    for (int steps = 0; steps < 5000 && !g.GameOver; ++steps) {
      const game::GameCounts& c = g.Counts;
      if (c.Inning >= inning && c.Outs == outs && c.Balls + c.Strikes == 0) return;
      PlayNextPitch();
    }
    FAIL() << "the game did not reach the inning";
  }

  // SaveBoxScore takes its file name from BoxFileName and its kind of save from AutoSavingGame, so
  // both are set before the call. The flag is cleared again afterwards, so that later steps do not
  // run as part of a save.
  static void Save(const char* name) {
    game::GameState& g = game::Game();
    postgame::Box().BoxFileName = name;
    g.AutoSavingGame = true;
    postgame::SaveBoxScore();
    g.AutoSavingGame = false;
  }

  // Every counter of the four families the save keeps, of every slot.
  static std::vector<int> FamilyCounters() {
    // The values come in a fixed order of family, side, slot and counter, so two results can be
    // compared element by element. Slots without a player are skipped, which means that a roster
    // restored with a player too many or too few also changes the length.
    std::vector<int> values;
    for (game::CounterFamily family : {game::CounterFamily::TwoOutRisp, game::CounterFamily::PinchHit,
                                       game::CounterFamily::GameEvent, game::CounterFamily::Situation}) {
      for (int side = 1; side <= 2; ++side) {
        for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
          if (!store::IsTeamPlayer(side, slot)) continue;
          for (int k = 1; k <= game::FamilySize(family); ++k) values.push_back(game::FamilyCounter(family, side, slot, k));
        }
      }
    }
    return values;
  }

  // Everything in memory forgotten, as at a new start of the program.
  static void Forget() {
    // The file name belongs to the postgame state, so it is set after the reset. A test that
    // resumes another file must overwrite the name after calling Forget. Schedule and team changes
    // made before the call still count when the game is resumed.
    ResetEngineState();
    postgame::ResetPostgameState();
    postgame::Box().BoxFileName = kSave;
  }
};

// A column holds one turn of nine batters. 17 plate appearances are one full turn and 8 more, so
// column 1 is corrected to 2; 26 are two turns and 8 more, so column 1 becomes 3. At the edge of a
// turn the given column stands: 9 stays in column 2 and 27 in column 3.
TEST(ScoresheetColumnTest, AColumnThatDisagreesWithThePlateAppearancesIsRecounted) {
  struct Case {
    int plateAppearances, column, spot, expected;
  };
  for (const Case& k : {Case{17, 1, 1, 2}, Case{9, 2, 1, 2}, Case{0, 1, 1, 1}, Case{27, 3, 1, 3}, Case{26, 1, 5, 3}}) {
    EXPECT_EQ(ScoresheetColumnFor(k.plateAppearances, k.column, k.spot), k.expected)
        << k.plateAppearances << " " << k.column << " " << k.spot;
  }
}

// A saved game that has been played since is refused and nothing resumes:
// a scheduled game marked played, a playoff series with a game of its date.
TEST_F(ResumeGameTest, ASaveOfAGamePlayedSinceIsRefused) {
  PlayUntil(2, 1);
  game::GameState& g = game::Game();
  // The date and the schedule number go into the file with the save. The date returns in the
  // refusal's text as April 5, and number 3 leads ResumeGame to the schedule entry whose status
  // the test switches between played and unplayed.
  g.CurrentMonth = 4;
  g.CurrentDay = 5;
  game::Run().AutoPlayActive = true;
  g.CurrentScheduleGame = 3;
  Save(kSave);
  store::Teams(1).City = "Rivertown";
  store::Teams(41).City = "Lakeview";
  store::SetStatus(store::League().Schedule[3], 'P');
  Forget();
  EXPECT_EQ(ResumeGame(), ResumeOutcome::AlreadyCompleted);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, "Game Already Completed:  April 5, Rivertown @ Lakeview");
  EXPECT_EQ(dialogs_.shown[0].title, "Game Already Completed!");
  EXPECT_FALSE(game::Game().GameInProgress);

  // The same game unplayed resumes.
  store::SetStatus(store::League().Schedule[3], 'U');
  // Cleared so that the check for no dialogs covers the second attempt alone. Both attempts read
  // the same file; only the schedule status differs.
  dialogs_.shown.clear();
  Forget();
  EXPECT_EQ(ResumeGame(), ResumeOutcome::Resumed);
  EXPECT_TRUE(dialogs_.shown.empty());
  EXPECT_TRUE(game::Game().GameInProgress);
}

TEST_F(ResumeGameTest, APlayoffSaveWhoseSeriesPlayedThatDateIsRefused) {
  PlayUntil(2, 0);
  game::GameState& g = game::Game();
  g.PlayoffGame = true;
  g.PlayoffSeriesIndex = 13;
  g.PlayoffRound = 0;
  g.CurrentMonth = 10;
  g.CurrentDay = 9;
  store::League().CurrentBracket = 1;
  Save(kSave);
  store::PlayoffsRecord& bracket = store::League().Playoffs[1];
  // The index is 13 + 16 x 2 = 45, two strides of 16 beyond the series' own number. This is the
  // only entry the test dates, so a check that looked at index 13 alone would miss the game and
  // resume the save.
  bracket.PlayedMonth[13 + 16 * 2] = 10;
  bracket.PlayedDay[13 + 16 * 2] = 9;
  // Stored before Forget, so the played date does not depend on what the reset leaves in memory.
  store::SavePlayoffs();
  Forget();
  EXPECT_EQ(ResumeGame(), ResumeOutcome::AlreadyCompleted);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].title, "Game Already Completed!");
  EXPECT_FALSE(game::Game().GameInProgress);
}

// Round 0 in the save is derived from the series: series 13 plays round 3.
TEST_F(ResumeGameTest, APlayoffSaveWithoutARoundResumesInTheSeriesRound) {
  PlayUntil(2, 0);
  game::GameState& g = game::Game();
  g.PlayoffGame = true;
  g.PlayoffSeriesIndex = 13;
  g.PlayoffRound = 0;
  // No played date is entered here, unlike in the refusal test, so the save may resume. The round
  // is 0 when saved, which leaves ResumeGame as the source of the 3 expected below.
  store::League().CurrentBracket = 1;
  Save(kSave);
  Forget();
  ASSERT_EQ(ResumeGame(), ResumeOutcome::Resumed);
  EXPECT_TRUE(game::Game().PlayoffGame);
  EXPECT_EQ(game::Game().PlayoffSeriesIndex, 13);
  EXPECT_EQ(game::Game().PlayoffRound, 3);
}

TEST_F(ResumeGameTest, AMissingSaveIsUnavailable) {
  Forget();
  // Must follow Forget, which sets the name to kSave.
  postgame::Box().BoxFileName = "Nothing here.hal";
  EXPECT_EQ(ResumeGame(), ResumeOutcome::Unavailable);
  EXPECT_FALSE(game::Game().GameInProgress);
  // Looking for a save must not leave an empty file behind, since a later look would then find
  // one.
  EXPECT_FALSE(std::filesystem::exists(store::Folders().LeagueFolder / "Nothing here.hal"));
}

// The whole round trip: a game saved in the middle of an inning comes back
// with every value of the game and every counter the save keeps of each
// player, his season figures again including the part already played.
// The game's set-up on resuming reads the saved game's teams, not those of
// the game last on screen: an 1880 game keeps its eight balls for a walk.
TEST_F(ResumeGameTest, TheSetUpOfAResumedGameReadsTheSavedTeams) {
  PlayUntil(2, 0);
  store::League().LeagueRules.RulesGameEra = 0;
  store::Teams(1).Season = 1880;
  store::Teams(41).Season = 1880;
  Save(kSave);
  Forget();
  // Two other teams are put on the sides as leftovers of an earlier game. Were the rules set up
  // before the saved teams are loaded, they would follow teams 2 and 42, whose seasons this test
  // does not touch.
  store::Sides().SideTeam[1] = 2;
  store::Sides().SideTeam[2] = 42;
  ASSERT_EQ(ResumeGame(), ResumeOutcome::Resumed);
  EXPECT_EQ(store::Sides().SideTeam[1], 1);
  EXPECT_EQ(store::Sides().SideTeam[2], 41);
  EXPECT_EQ(game::Game().Counts.BallsForWalk, 8);
}

TEST_F(ResumeGameTest, AGameSavedMidInningComesBackWhole) {
  PlayUntil(5, 1);
  game::GameState& g = game::Game();
  // FAIL inside PlayUntil leaves only that function, so a game that ended too early is stopped
  // here instead of being saved as finished.
  ASSERT_FALSE(g.GameOver);
  g.Weather.Temperature = 71;
  g.Weather.Precipitation = "Drizzle";
  g.Lists.HomeRunNoteCounts[1] = 1;
  g.Lists.HomeRunNoteLines(1, 1) = "Slugger (1, 3rd inning off Someone, 0 on)";
  // The two values for the same slot differ, 3 and 2, so a resume that mixed up the two tables
  // would be noticed.
  g.Players.WarmUpCount(2, 14) = 3;
  g.Players.BullpenStatus(2, 14) = 2;
  g.SideManagerType[1] = game::ManagerType::Human;
  // The batter up has a sacrifice fly and a sacrifice bunt before the save,
  // credited as those plays credit them.
  CreditAtBat();
  g.Counts.CurrentRunnerBase = 4;
  // These credits give the sacrifice columns something to restore. Without them the comparisons of
  // OppSH and OppSF below could pass on zeros alone.
  CreditSacrificeFly();
  CreditSacrificeBunt();
  Save(kSave);
  // Real copies are needed because g refers to the live game, which Forget resets and ResumeGame
  // fills again; comparing with g would compare the game with itself. The variable game hides the
  // namespace of the same name, but a name before :: is looked up among namespaces and types only,
  // so game::Game() still works below.
  const auto game = std::make_unique<game::GameState>(g);
  const auto sides = std::make_unique<store::LoadedSides>(store::Sides());
  const int park = store::Ballparks().CurrentPark;
  const std::vector<int> families = FamilyCounters();

  Forget();
  ASSERT_EQ(ResumeGame(), ResumeOutcome::Resumed);
  const game::GameState& back = game::Game();
  const game::GameCounts& c = back.Counts;
  const game::GameCounts& was = game->Counts;
  EXPECT_EQ(store::Sides().SideTeam[1], sides->SideTeam[1]);
  EXPECT_EQ(store::Sides().SideTeam[2], sides->SideTeam[2]);
  EXPECT_EQ(c.Inning, was.Inning);
  EXPECT_EQ(c.Outs, was.Outs);
  EXPECT_EQ(c.Balls, was.Balls);
  EXPECT_EQ(c.Strikes, was.Strikes);
  EXPECT_EQ(c.BattingSide, was.BattingSide);
  EXPECT_EQ(c.FieldingSide, was.FieldingSide);
  EXPECT_EQ(back.Record.WinningPitcherSlot, game->Record.WinningPitcherSlot);
  EXPECT_EQ(back.Record.LosingPitcherSlot, game->Record.LosingPitcherSlot);
  EXPECT_EQ(c.SavePitcherSlot, was.SavePitcherSlot);
  EXPECT_EQ(back.Lineup.UseDHThisGame, game->Lineup.UseDHThisGame);
  EXPECT_EQ(back.Rules.SideUsesDH, game->Rules.SideUsesDH);
  EXPECT_EQ(store::Ballparks().CurrentPark, park);
  EXPECT_EQ(back.CurrentScheduleGame, 0);
  EXPECT_EQ(back.GameType, game->GameType);
  EXPECT_EQ(back.CurrentMonth, game->CurrentMonth);
  EXPECT_EQ(back.CurrentDay, game->CurrentDay);
  EXPECT_EQ(back.Records.CurrentYear, game->Records.CurrentYear);
  EXPECT_EQ(back.Weather.Temperature, 71);
  EXPECT_EQ(back.Weather.WindSpeed, game->Weather.WindSpeed);
  EXPECT_EQ(back.Weather.Wind, game->Weather.Wind);
  EXPECT_EQ(back.Weather.Precipitation.View(), "Drizzle");
  EXPECT_EQ(c.RunnerOnBase, was.RunnerOnBase);
  EXPECT_EQ(c.BaseSituation, was.BaseSituation);
  EXPECT_EQ(back.SideManagerType[1], game::ManagerType::Human);
  EXPECT_EQ(back.SideManagerType[2], game::ManagerType::Computer);
  EXPECT_FALSE(back.PlayoffGame);
  EXPECT_EQ(back.Lists.HomeRunNoteCounts[1], 1);
  EXPECT_EQ(back.Lists.HomeRunNoteLines(1, 1).View(), "Slugger (1, 3rd inning off Someone, 0 on)");
  EXPECT_EQ(c.BattingSpot, was.BattingSpot);
  EXPECT_EQ(back.Lineup.SpotPlayerCount, game->Lineup.SpotPlayerCount);
  EXPECT_EQ(back.Step.TeamLeftOnBase, game->Step.TeamLeftOnBase);
  EXPECT_EQ(c.TeamDoublePlays, was.TeamDoublePlays);
  EXPECT_EQ(c.TeamTriplePlays, was.TeamTriplePlays);
  EXPECT_EQ(c.TeamRuns, was.TeamRuns);
  EXPECT_EQ(c.TeamHits, was.TeamHits);
  EXPECT_EQ(c.TeamErrors, was.TeamErrors);
  EXPECT_EQ(c.InningRuns, was.InningRuns);
  EXPECT_EQ(c.InningErrors, was.InningErrors);
  EXPECT_EQ(c.Fielders, was.Fielders);
  EXPECT_EQ(c.BattingOrder, was.BattingOrder);
  EXPECT_EQ(c.BattingOrderPosition, was.BattingOrderPosition);
  EXPECT_EQ(back.PitchersUsedCount, game->PitchersUsedCount);
  EXPECT_EQ(back.PitchersUsed, game->PitchersUsed);
  EXPECT_EQ(back.Players.WarmUpCount(2, 14), 3);
  EXPECT_EQ(back.Players.BullpenStatus(2, 14), 2);
  // The winning side is checked against the score instead of the copy: a side that leads 3 to 2 is
  // expected as the winner so far, and a tie gives 0.
  const int leader = was.TeamRuns[1] > was.TeamRuns[2] ? 1 : was.TeamRuns[2] > was.TeamRuns[1] ? 2 : 0;
  EXPECT_EQ(back.Record.WinningPitcherSide, leader);
  EXPECT_TRUE(back.GameUnderWay);
  EXPECT_FALSE(back.GameOver);

  int players = 0;
  for (int side = 1; side <= 2; ++side) {
    // PitchersUsed is filled from 1 up to the side's count, and its entries are roster slots, not
    // players. Only these slots have their balls compared, while the pitches thrown are compared
    // for every slot below.
    for (int n = 1; n <= game->PitchersUsedCount[side]; ++n) {
      const int slot = game->PitchersUsed(side, n);
      EXPECT_EQ(back.PitcherBallsThrown(side, slot), game->PitcherBallsThrown(side, slot)) << side << " " << slot;
    }
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      const std::string at = std::to_string(side) + "/" + std::to_string(slot);
      EXPECT_EQ(back.Players.GameEntryCodes(side, slot), game->Players.GameEntryCodes(side, slot)) << at;
      EXPECT_EQ(back.PitchesThrown(side, slot), game->PitchesThrown(side, slot)) << at;
      EXPECT_EQ(store::Sides().UsedInGame(side, slot), sides->UsedInGame(side, slot)) << at;
      EXPECT_EQ(back.Lineup.SubstituteCodes(side, slot).View(), game->Lineup.SubstituteCodes(side, slot).View()) << at;
      // The checks above hold for empty slots too. Those below read player records, which mean
      // something only where the slot has a player.
      if (!store::IsTeamPlayer(side, slot)) continue;
      const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
      const store::PlayerRecord& q = sides->SidePlayers(side, slot);
      const store::PlayerRecord2& p2 = store::Sides().SidePlayers2(side, slot);
      const store::PlayerRecord2& q2 = sides->SidePlayers2(side, slot);
      if (game->Players.GameEntryCodes(side, slot) > 0) ++players;
      for (int set = 2; set <= 3; ++set) {
        for (int hand = 1; hand <= 2; ++hand) {
          EXPECT_EQ(p.Batting(set, hand), q.Batting(set, hand)) << at << " set " << set;
          EXPECT_EQ(p.Against(set, hand), q.Against(set, hand)) << at << " set " << set;
        }
        EXPECT_EQ(p.BattingExtra[set].R, q.BattingExtra[set].R) << at;
        EXPECT_EQ(p.BattingExtra[set].SB, q.BattingExtra[set].SB) << at;
        EXPECT_EQ(p.BattingExtra[set].CS, q.BattingExtra[set].CS) << at;
        EXPECT_EQ(p.BattingExtra[set].GIDP, q.BattingExtra[set].GIDP) << at;
        EXPECT_EQ(p.Pitching[set].Outs, q.Pitching[set].Outs) << at;
        EXPECT_EQ(p.Pitching[set].BF, q.Pitching[set].BF) << at;
        EXPECT_EQ(p.Pitching[set].ER, q.Pitching[set].ER) << at;
        EXPECT_EQ(p.Pitching[set].R, q.Pitching[set].R) << at;
        EXPECT_EQ(p.Pitching[set].WP, q.Pitching[set].WP) << at;
        EXPECT_EQ(p.Pitching[set].GIDPInduced, q.Pitching[set].GIDPInduced) << at;
        for (int position = 1; position <= 9; ++position) {
          EXPECT_EQ(p.Fielding(position, set).PO, q.Fielding(position, set).PO) << at << " " << position;
          EXPECT_EQ(p.Fielding(position, set).A, q.Fielding(position, set).A) << at << " " << position;
          EXPECT_EQ(p.Fielding(position, set).E, q.Fielding(position, set).E) << at << " " << position;
          EXPECT_EQ(p.Fielding(position, set).DP, q.Fielding(position, set).DP) << at << " " << position;
          EXPECT_EQ(p2.FieldingCounter(position, set), q2.FieldingCounter(position, set)) << at;
          EXPECT_EQ(p2.PoorPlays(position, set), q2.PoorPlays(position, set)) << at;
        }
        EXPECT_EQ(p2.LeftOnBase[set], q2.LeftOnBase[set]) << at;
        EXPECT_EQ(p2.InheritedRunners[set], q2.InheritedRunners[set]) << at;
        EXPECT_EQ(p2.InheritedRunnersScored[set], q2.InheritedRunnersScored[set]) << at;
        EXPECT_EQ(p2.CatcherCounter[set], q2.CatcherCounter[set]) << at;
      }
      // Games, pickoffs and the stolen-base figures are compared in set 3 alone, unlike the
      // figures in the loop above, which must agree in sets 2 and 3.
      EXPECT_EQ(p.BattingExtra[3].G, q.BattingExtra[3].G) << at;
      EXPECT_EQ(p.Pitching[3].G, q.Pitching[3].G) << at;
      EXPECT_EQ(p.Pitching[3].Pickoffs, q.Pitching[3].Pickoffs) << at;
      EXPECT_EQ(p.StolenVsCatcher[3], q.StolenVsCatcher[3]) << at;
      EXPECT_EQ(p.StolenVsPitcher[3], q.StolenVsPitcher[3]) << at;
      // The monthly figures are compared as a whole, so at-bats restored under the wrong month
      // fail even when their total is right.
      EXPECT_EQ(p.MonthlyAtBats, q.MonthlyAtBats) << at;
      EXPECT_EQ(p.MonthlyHits, q.MonthlyHits) << at;
      EXPECT_EQ(p.BattingHome.AB, q.BattingHome.AB) << at;
      EXPECT_EQ(p.BattingHome.H, q.BattingHome.H) << at;
      EXPECT_EQ(p.BattingHome.HR, q.BattingHome.HR) << at;
      EXPECT_EQ(p.BattingHome.BB, q.BattingHome.BB) << at;
      EXPECT_EQ(p.BattingTwoOutRisp, q.BattingTwoOutRisp) << at;
      EXPECT_EQ(p.RispAtBats, q.RispAtBats) << at;
      EXPECT_EQ(p2.DayNightBatting, q2.DayNightBatting) << at;
      EXPECT_EQ(p2.DayNightAgainst, q2.DayNightAgainst) << at;
      EXPECT_EQ(store::Sides().SidePlayers3(side, slot).OppAB, sides->SidePlayers3(side, slot).OppAB) << at;
      EXPECT_EQ(store::Sides().SidePlayers3(side, slot).OppH, sides->SidePlayers3(side, slot).OppH) << at;
      EXPECT_EQ(store::Sides().SidePlayers3(side, slot).OppSH, sides->SidePlayers3(side, slot).OppSH) << at;
      EXPECT_EQ(store::Sides().SidePlayers3(side, slot).OppSF, sides->SidePlayers3(side, slot).OppSF) << at;
      EXPECT_EQ(store::Sides().SidePlayers3(side, slot).OppSHAllowed, sides->SidePlayers3(side, slot).OppSHAllowed)
          << at;
      EXPECT_EQ(store::Sides().SidePlayers3(side, slot).OppSFAllowed, sides->SidePlayers3(side, slot).OppSFAllowed)
          << at;
    }
  }
  // At least 19 players must have entered the game, more than two lineups of nine. This also
  // proves that the loop did not pass by skipping the slots as empty.
  EXPECT_GT(players, 18) << "both lineups took part";
  EXPECT_EQ(FamilyCounters(), families);
}

// The film's pages come back from the game's film file, which a resumed
// game then writes on from; the saves the game left are its own again.
TEST_F(ResumeGameTest, AResumedGameReadsItsFilmAndOwnsItsEarlierSaves) {
  PlayUntil(3, 0);
  game::GameState& g = game::Game();
  // Pages filmed during the played innings come first, so the three pages added below are numbers
  // filmed + 1 to filmed + 3.
  const int filmed = g.Saves.FilmPageCount;
  for (int n = 1; n <= 3; ++n) {
    g.Play.PlayLineCount = 2;
    g.Play.PlayLines[1] = "Page " + std::to_string(n);
    g.Play.PlayLines[2] = "  an indented line";
    postgame::SetFilmPageHeading();
    postgame::AddFilmPage();
  }
  // The pages must reach the film file before Forget, because the save itself keeps only their
  // number.
  postgame::WriteGameFilm();
  const std::string current = postgame::CurrentPlaySaveName();
  Save(current.c_str());
  const auto film = std::make_unique<game::GameSaves>(g.Saves);

  Forget();
  postgame::Box().BoxFileName = current;
  ASSERT_EQ(ResumeGame(), ResumeOutcome::Resumed);
  ASSERT_EQ(game::Game().Saves.FilmPageCount, filmed + 3) << "the save holds the count only";
  // The count restored from the save tells the reader how many pages to load, so it is asserted
  // first.
  postgame::ReadGameFilm(game::Game().Saves.FilmPageCount);
  for (int n = 1; n <= filmed + 3; ++n) EXPECT_EQ(game::Game().Saves.FilmPages[n], film->FilmPages[n]) << n;
  const std::vector<std::string> list = PlayListFromFilm();
  EXPECT_EQ(std::count(list.begin(), list.end(), "-----------------------"), filmed + 3) << "a separator a page";
  const auto page = std::find(list.begin(), list.end(), "Page 3");
  ASSERT_NE(page, list.end());
  EXPECT_EQ(*(page + 1), "an indented line") << "lines are trimmed when filmed";
  // Each page was given two lines, so the third row is the filler of an unused line, written as a
  // dash and a space and trimmed here to the dash.
  EXPECT_EQ(*(page + 2), "-");
  EXPECT_EQ(list.back(), "-----------------------");

  // Comes last because it removes the file the test resumed from. The save was written before
  // Forget, so its removal shows that resuming put it back among the game's own saves.
  postgame::DeleteCurrentGameHalFiles();
  EXPECT_FALSE(std::filesystem::exists(store::Folders().LeagueFolder / current)) << "the end deletes the resumed save";
}

}  // namespace
}  // namespace zephra::engine
