#include "postgame/posting/film_posting.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/state.h"
#include "narration/state.h"
#include "narration/vocabulary/word_lists.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"
#include "support/files/raw_file.h"
#include "support/fixtures/store_test.h"

namespace zephra::postgame {
namespace {

namespace fs = std::filesystem;

constexpr char kFilm[] = "0412 Apr 12 Boston at Chicago.flm";

// A film of two pages of the game of April 12, Boston at Chicago, whose
// last play is not on them yet.
class FilmPostingTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    store::Folders().LeagueFolder = folder_.Path();
    for (int m = 1; m <= 12; ++m) narration::Names().MonthAbbreviations[m] = narration::kMonthAbbreviations[m - 1];
    store::Sides().SideTeam[1] = 3;
    store::Sides().SideTeam[2] = 4;
    store::Teams(3).City = "Boston";
    store::Teams(4).City = "Chicago";
    game::GameState& g = game::Game();
    g.CurrentMonth = 4;
    g.CurrentDay = 12;
    g.Saves.FilmPageCount = 2;
    g.Saves.FilmPages[1].Lines[1] = "Jones singles";
    g.Saves.FilmPages[2].Lines[1] = "Brown walks";
    g.Play.PlayLines[1] = std::string_view("Smith grounds out");
    g.Play.PlayLineCount = 1;
  }
  static int PagesWritten(const fs::path& film) {
    const std::string bytes = test::ReadRaw(film);
    if (bytes.size() < 1927) return 0;
    return static_cast<unsigned char>(bytes[1925]) | static_cast<unsigned char>(bytes[1926]) << 8;
  }
};

// Computer games keep films by one rule and the others by another; a game a
// person managed gets its last play as a page of its own.
TEST_F(FilmPostingTest, TheRuleOfTheGamesKindKeepsItsFilm) {
  using game::ManagerType;
  struct Case {
    ManagerType visitors, home;
    int computerRule, humanRule;
    int pages;  // 0: no film
  };
  const Case cases[] = {
      {ManagerType::Computer, ManagerType::Computer, 1, 0, 2},
      {ManagerType::Computer, ManagerType::Computer, 0, 1, 0},
      {ManagerType::Human, ManagerType::Computer, 0, 1, 3},
      {ManagerType::Computer, ManagerType::Human, 1, 0, 0},
  };
  for (const Case& c : cases) {
    game::GameState& g = game::Game();
    g.Saves.FilmPageCount = 2;
    g.Saves.FilmWrittenName.clear();
    g.SideManagerType[1] = c.visitors;
    g.SideManagerType[2] = c.home;
    store::League().LeagueRules.GameFilmsComputer = static_cast<std::uint8_t>(c.computerRule);
    store::League().LeagueRules.GameFilmsHuman = static_cast<std::uint8_t>(c.humanRule);
    fs::remove(folder_.Path() / kFilm);
    PostGameFilm();
    EXPECT_EQ(PagesWritten(folder_.Path() / kFilm), c.pages) << c.computerRule << c.humanRule;
  }
  // The added page is the last play; posting again adds no second copy.
  EXPECT_EQ(game::Game().Saves.FilmPages[3].Lines[1].Str(), "Smith grounds out");
  game::Game().Saves.FilmPageCount = 3;
  store::League().LeagueRules.GameFilmsHuman = 1;
  game::Game().SideManagerType[1] = game::ManagerType::Human;
  PostGameFilm();
  EXPECT_EQ(game::Game().Saves.FilmPageCount, 3);
}

TEST_F(FilmPostingTest, ADoubleHeadersSecondGameHasItsOwnFilm) {
  game::Game().SideManagerType[1] = game::Game().SideManagerType[2] = game::ManagerType::Computer;
  store::League().LeagueRules.GameFilmsComputer = 1;
  store::League().Schedule[8].GameOfDay = 2;
  game::Game().CurrentScheduleGame = 8;
  PostGameFilm();
  EXPECT_EQ(PagesWritten(folder_.Path() / "0412 Apr 12 Boston at Chicago-2.flm"), 2);
  EXPECT_FALSE(fs::exists(folder_.Path() / kFilm));
}

}  // namespace
}  // namespace zephra::postgame
