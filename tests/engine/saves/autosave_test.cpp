#include "engine/saves/autosave.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/services.h"
#include "engine/step/play_notes.h"
#include "game/parts/league_files/game_injuries.h"
#include "game/state.h"
#include "postgame/saves/game_film.h"
#include "postgame/saves/save_names.h"
#include "postgame/state.h"
#include "store/league/injury_history.h"
#include "store/league/league_tables.h"
#include "support/fixtures/box_game_test.h"
#include "support/files/raw_file.h"
#include "support/recording/recording_dialogs.h"

namespace zephra::engine {
namespace {

constexpr char kCurrent[] = "Oct-12 Rivertown at Lakeview  Current Play.hal";
constexpr char kPrevious[] = "Oct-12 Rivertown at Lakeview  Previous Play.hal";
constexpr char kFilm[] = "1012 Oct 12 Rivertown at Lakeview.flm";

// A game on screen with one human side, in a league that films human games.
class AutosaveTest : public test::BoxGameTest {
 protected:
  void SetUp() override {
    BoxGameTest::SetUp();
    game::Game().GameWindowVisible = true;
    game::Game().Saves.FilmPageCount = 0;
    store::League().LeagueRules.GameFilmsHuman = 1;
  }

  bool Saved(const std::string& name) const { return std::filesystem::exists(folder_ / name); }

  // Describes a play of `lines` lines and adds it to the film.
  static void FilmPlay(int lines) {
    game::CurrentPlay& play = game::Game().Play;
    play.PlayLineCount = lines;
    for (int k = 1; k <= lines; ++k) play.PlayLines[k] = "  line " + std::to_string(k) + "  ";
    postgame::SetFilmPageHeading();
    postgame::AddFilmPage();
  }
};

TEST_F(AutosaveTest, TheCurrentAndPreviousPlaysAreSavedWithTheFilm) {
  FilmPlay(2);
  SaveCurrentPlay();
  SavePreviousPlay();
  EXPECT_TRUE(Saved(kCurrent));
  EXPECT_TRUE(Saved(kPrevious));
  EXPECT_EQ(test::ReadRaw(folder_ / kCurrent).size(), 180000u);
  EXPECT_TRUE(Saved(kFilm));
  EXPECT_EQ(game::Game().Saves.WrittenSaveNames.size(), 2u);
  EXPECT_FALSE(game::Game().AutoSavingGame);
  EXPECT_FALSE(game::Game().AutoSaveInProgress);
  EXPECT_EQ(postgame::Box().BoxFileName, kPrevious);
}

// Without a name the save of the moment is made: at the 4th inning's first
// pitch its snapshot.
TEST_F(AutosaveTest, AnUnnamedSaveTakesTheNameOfTheMoment) {
  game::Game().Counts.RunnerOnBase[2] = 0;
  AutoSaveGame();
  EXPECT_TRUE(Saved("Oct-12 Rivertown at Lakeview-4th.hal"));
}

// The step's save: at an inning's first pitch its snapshot and the current
// play; at any other step the current play alone.
TEST_F(AutosaveTest, TheStepSavesTheInningSnapshotAndTheCurrentPlay) {
  game::Game().Counts.RunnerOnBase[2] = 0;
  AutoSaveAfterPlay();
  EXPECT_TRUE(Saved("Oct-12 Rivertown at Lakeview-4th.hal"));
  EXPECT_TRUE(Saved(kCurrent));
  std::filesystem::remove(folder_ / "Oct-12 Rivertown at Lakeview-4th.hal");
  game::Game().Counts.Outs = 1;
  AutoSaveAfterPlay();
  EXPECT_FALSE(Saved("Oct-12 Rivertown at Lakeview-4th.hal"));
  EXPECT_EQ(game::Game().Saves.WrittenSaveNames.size(), 2u);
}

TEST_F(AutosaveTest, GamesOffTheScreenOrBetweenTwoLeaguesAreNotSaved) {
  struct Case {
    const char* what;
    void (*change)(game::GameState&);
  };
  for (const Case& k : {
           Case{"a screenless game", [](game::GameState& g) { g.PlayWithoutScreen = true; }},
           Case{"a hidden game window", [](game::GameState& g) { g.GameWindowVisible = false; }},
           Case{"an exhibition between two league folders",
                [](game::GameState& g) {
                  g.GameType = game::GameKind::Exhibition;
                  g.CrossLeagueExhibition = true;
                }},
           Case{"the internet remote", [](game::GameState& g) { g.IsInternetClient = true; }},
           Case{"the host out of turn",
                [](game::GameState& g) {
                  g.IsInternetHost = true;
                  g.TurnLightGreen = false;
                }},
           Case{"a lineup edited by hand", [](game::GameState& g) { g.LineupEditedInGame = true; }},
           Case{"a game not under way", [](game::GameState& g) { g.GameUnderWay = false; }},
       }) {
    SetUp();
    k.change(game::Game());
    SaveCurrentPlay();
    AutoSaveGame();
    EXPECT_TRUE(std::filesystem::is_empty(folder_.Path())) << k.what;
  }
  SetUp();
  game::Game().GameType = game::GameKind::Exhibition;
  SaveCurrentPlay();
  EXPECT_TRUE(Saved(kCurrent)) << "an exhibition within the league is saved";
}

TEST_F(AutosaveTest, WithoutHumanFilmsAHumanGameSavesNoFilm) {
  store::League().LeagueRules.GameFilmsHuman = 0;
  store::League().LeagueRules.GameFilmsComputer = 1;
  FilmPlay(1);
  SaveCurrentPlay();
  EXPECT_TRUE(Saved(kCurrent));
  EXPECT_FALSE(Saved(kFilm));
  game::Game().SideManagerType[1] = game::ManagerType::Computer;
  SaveCurrentPlay();
  EXPECT_TRUE(Saved(kFilm)) << "a computer game films by the other rule";
}

// Each page: the heading, line k at 55 + (k - 1) x 55, and at 1925 the
// number of pages, the same in every page.
TEST_F(AutosaveTest, FilmPagesHoldTheHeadingTheLinesAndTheCount) {
  game::Game().Counts.Inning = 1;
  game::Game().Counts.TeamRuns[1] = 0;
  game::Game().Counts.BaseSituation = game::BaseState::Empty;
  FilmPlay(2);
  EXPECT_EQ(game::Game().Saves.FilmPageHeading, std::string_view("RIV 0 LAK 0   Top 1st   Out: 0   On: "));
  SaveCurrentPlay();
  game::Game().Counts.Outs = 1;
  game::Game().Counts.BaseSituation = game::BaseState::FirstThird;
  FilmPlay(3);
  SaveCurrentPlay();
  const std::string film = test::ReadRaw(folder_ / kFilm);
  ASSERT_GE(film.size(), 2000u + 1927u);
  EXPECT_EQ(film.substr(0, 55), "RIV 0 LAK 0   Top 1st   Out: 0   On: " + std::string(18, ' '));
  EXPECT_EQ(film.substr(2000, 39), "RIV 0 LAK 0   Top 1st   Out: 1   On: 13");
  EXPECT_EQ(film.substr(2000 + 55 + 2 * 55, 6), "line 3");
  EXPECT_EQ(film.substr(2000 + 55 + 3 * 55, 2), "- ");
  EXPECT_EQ(film.substr(55 + 29 * 55, 2), "- ") << "line 30 of the first page";
  for (int page = 0; page < 2; ++page) {
    EXPECT_EQ(film[page * 2000 + 1925], 2) << "page " << page + 1;
    EXPECT_EQ(film[page * 2000 + 1926], 0);
  }
}

TEST_F(AutosaveTest, AThreeHundredAndFirstPageReplacesPageThreeHundred) {
  for (int page = 1; page <= 300; ++page) FilmPlay(1);
  game::Game().Counts.Outs = 2;
  FilmPlay(1);
  const game::GameSaves& saves = game::Game().Saves;
  EXPECT_EQ(saves.FilmPageCount, 300);
  EXPECT_NE(saves.FilmPages[300].Heading.Str().find("Out: 2"), std::string::npos);
  EXPECT_NE(saves.FilmPages[299].Heading.Str().find("Out: 0"), std::string::npos);
  SaveCurrentPlay();
  // The last page's 1927 bytes fill their whole slot.
  EXPECT_EQ(test::ReadRaw(folder_ / kFilm).size(), 300u * 2000u);
}

// A failed save is told once, and the flags of the save are back.
// A game saved and resumed later keeps its injuries in the league's history:
// the lines waiting for the posting are written with the save.
TEST_F(AutosaveTest, TheInjuryLinesWaitingAreWrittenWithTheSave) {
  game::GameInjuries& injuries = game::Game().Injuries;
  injuries.PendingHistory[1] = "Oct 12 Rivertown       Ada Quill 2B  Sliding-Ankle";
  injuries.PendingHistoryCount = 1;
  SaveCurrentPlay();
  EXPECT_EQ(injuries.PendingHistoryCount, 0);
  EXPECT_NE(test::ReadRaw(folder_ / store::kInjuryHistoryFile).find("Ada Quill 2B  Sliding-Ankle"), std::string::npos);
}

TEST_F(AutosaveTest, AFailedSaveIsToldOnce) {
  test::RecordingDialogs dialogs;
  std::filesystem::create_directory(folder_ / kCurrent);
  SaveCurrentPlay();
  SaveCurrentPlay();
  EXPECT_EQ(dialogs.shown.size(), 1u);
  EXPECT_FALSE(game::Game().AutoSavingGame);
  EXPECT_FALSE(postgame::Box().BoxSaveRunning);
  EXPECT_TRUE(game::Game().Saves.WrittenSaveNames.empty());
}

}  // namespace
}  // namespace zephra::engine
