/*
 * Checks the choices made for the park of the current game: its weather, its effect on hitting and
 * the picture shown for it. The choice functions take little more than the chosen text or kind;
 * the park comes from Ballparks().CurrentPark, the season from the home team and the stage of the
 * game from GameInProgress and GameUnderWay. Results are read back from the game's weather, the
 * park record or ParkImageFile. Picture tests write small files into the ballpark folder, where
 * name and length decide what is used.
 */
#include "gamescreen/preferences/park_choices.h"

#include <gtest/gtest.h>

#include "game/state.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/files/raw_file.h"
#include "support/draws/scripted_draws.h"

namespace zephra::gamescreen {
namespace {

using store::ParkPhotoKind;

constexpr int kPark = 7;
constexpr int kHomeTeam = 12;

class ParkChoicesTest : public test::DataTreeTest {
 protected:
  // Side 2 is the home side, so the Season of team 12 decides which factors and which era the
  // tests see. A test that changes another team's season would leave the results as they were.
  void SetUp() override {
    DataTreeTest::SetUp();
    store::LoadSetupFile();
    store::Ballparks().CurrentPark = kPark;
    store::Sides().SideTeam[2] = kHomeTeam;
  }

  // Writes a file of exactly the given length; its content is filler, since the tests depend on
  // the length.
  void Picture(const std::string& name, std::size_t bytes) {
    test::WriteRaw(store::Folders().BallparkFolder / name, std::string(bytes, 'p'));
  }

  // Returns the live record, so a factor, roof or era year set through it is what the tested
  // functions read.
  store::ParkRecord& Park() { return store::Parks(kPark); }
};

TEST_F(ParkChoicesTest, ThreateningBeforeTheStartDrawsAChanceOfRain) {
  struct Case {
    std::vector<std::pair<int, int>> draws;  // (n, answer) of RandomInt(n)
    int chance;
  };
  // The first draw, 1 to 10, picks how the chance is made. Answers 1 and 3 lead to one draw of 19,
  // times 5: 19 gives 95. Answers 4 and 5 lead to two draws of 5, and 6 and 10 to two draws of 9.
  // The paired results fit 50 plus 5 times the first less the second: 5 and 1 give 70, 1 and 9
  // give 10.
  const Case cases[] = {
      {{{10, 1}, {19, 1}}, 5},         {{{10, 3}, {19, 19}}, 95},      {{{10, 4}, {5, 5}, {5, 1}}, 70},
      {{{10, 5}, {5, 1}, {5, 5}}, 30}, {{{10, 6}, {9, 1}, {9, 9}}, 10}, {{{10, 10}, {9, 9}, {9, 1}}, 90},
  };
  game::Game().GameInProgress = true;
  for (const Case& c : cases) {
    test::ScriptedDraws script;
    for (const auto& [n, answer] : c.draws) script.Int(n, answer);
    ChoosePrecipitation("Threatening");
    // Fails when a scripted draw was left over, which the chance alone might not show.
    script.ExpectAllUsed();
    EXPECT_EQ(game::Game().Weather.RainChance, c.chance);
    EXPECT_EQ(game::Game().Weather.Precipitation.View(), "Threatening");
  }
  // The level belongs to the last case, whose chance is 90.
  EXPECT_EQ(game::Game().Weather.WeatherLevel, 4);
}

TEST_F(ParkChoicesTest, ThreateningOnceUnderWayKeepsTheChance) {
  game::GameState& g = game::Game();
  g.GameInProgress = true;
  g.GameUnderWay = true;
  g.Weather.RainChance = 35;
  test::ScriptedDraws script;  // no draw may be made
  ChoosePrecipitation("Threatening");
  // The chance set before the choice survives, because a game under way is not given a new one.
  EXPECT_EQ(g.Weather.RainChance, 35);
  EXPECT_EQ(g.Weather.WeatherLevel, 2);
}

TEST_F(ParkChoicesTest, WeatherListsStoreTheGamesWeather) {
  ChooseTemperature(84);
  ChooseWindSpeed(12);
  // The list's text is turned into a WindDirection value. These choices are stored although no
  // game has been marked as in progress.
  ChooseWind("In from RCF");
  ChoosePrecipitation("Light Rain");
  const game::GameWeather& w = game::Game().Weather;
  EXPECT_EQ(w.Temperature, 84);
  EXPECT_EQ(w.WindSpeed, 12);
  EXPECT_EQ(w.Wind, game::WindDirection::InFromRightCenter);
  EXPECT_EQ(w.WeatherLevel, 5);
}

TEST_F(ParkChoicesTest, ParkEffectShowsForSeasonsFrom1880To2100) {
  Park().ParkName.Set("Harbor Field");
  // Factors are percentages around 100, and the effect is the difference from 100: 104 shows as 4,
  // 97 as -3 and 112 as 12. The second index of the other factors carries over to the effect's own
  // index.
  Park().InfieldErrorFactors[1880] = 104;
  Park().HitFactors(1880, 1) = 97;
  Park().HomeRunFactors(1880, 2) = 112;
  Park().TripleFactors(2050, 1) = 90;
  game::Game().GameInProgress = true;
  struct Case {
    int season;
    bool shown;
  };
  // Both ends are tested from each side: 1880 and 2100 show an effect, 1879 and 2101 give an empty
  // optional, which must be checked before it is read.
  for (const Case c : {Case{1879, false}, Case{1880, true}, Case{2100, true}, Case{2101, false}}) {
    store::Teams(kHomeTeam).Season = static_cast<std::int16_t>(c.season);
    EXPECT_EQ(CurrentParkEffect().has_value(), c.shown) << c.season;
  }
  store::Teams(kHomeTeam).Season = 1880;
  const ParkEffect effect = *CurrentParkEffect();
  EXPECT_EQ(effect.Caption, "Harbor Field-1880");
  EXPECT_EQ(effect.InfieldErrors, 4);
  EXPECT_EQ(effect.Hits[1], -3);
  EXPECT_EQ(effect.HomeRuns[2], 12);
  // Past the factor tables the last season's factors are read.
  store::Teams(kHomeTeam).Season = 2100;
  EXPECT_EQ(CurrentParkEffect()->Triples[1], -10);
  // The season is still 2100, so the empty result comes from the game no longer being in progress.
  game::Game().GameInProgress = false;
  EXPECT_FALSE(CurrentParkEffect().has_value());
}

TEST_F(ParkChoicesTest, WeatherIsChosenBeforeTheStartUnderOpenSkies) {
  game::GameState& g = game::Game();
  EXPECT_FALSE(WeatherChoicesOpen());
  g.GameInProgress = true;
  EXPECT_TRUE(WeatherChoicesOpen());
  Park().Roof = 1;
  EXPECT_FALSE(WeatherChoicesOpen());
  // The roof is opened again first; otherwise the last check would be false because of the roof
  // and say nothing about GameUnderWay.
  Park().Roof = 0;
  g.GameUnderWay = true;
  EXPECT_FALSE(WeatherChoicesOpen());
}

TEST_F(ParkChoicesTest, PictureNamesFromDataAreNamesInTheBallparkFolder) {
  const auto folder = store::Folders().BallparkFolder;
  EXPECT_EQ(BallparkPicture("Harbor.jpg"), folder / "Harbor.jpg");
  // A name holding a slash or backslash, an absolute path, an empty name and a blank one each give
  // no path, so a name from data can't lead out of the ballpark folder.
  for (const char* name : {"../secret.jpg", "..\\secret.jpg", "/etc/passwd", "sub/park.jpg", "", "   "}) {
    EXPECT_FALSE(BallparkPicture(name).has_value()) << name;
  }
  // The same rule holds for names stored in the park record and in the setup record.
  store::EraPhoto(Park(), 0, ParkPhotoKind::Night).Set("../../night.jpg");
  EXPECT_FALSE(ParkPictureFile(ParkPhotoKind::Night).has_value());
  store::Setup().DefaultParkPhoto.Set("/tmp/default.jpg");
  EXPECT_FALSE(DefaultParkPhotoFile().has_value());
}

TEST_F(ParkChoicesTest, UseImageAsChangesTheParkOfTheCurrentEra) {
  store::Ballparks().ParkImageEra = 2;
  UseImageAs(ParkPhotoKind::Alternate, "Harbor-Old.jpg");
  EXPECT_EQ(store::EraPhoto(Park(), 2, ParkPhotoKind::Alternate).Str(), "Harbor-Old.jpg");
  // Era 0 stays empty, which shows that the name went to the era in ParkImageEra and not to the
  // first slot.
  EXPECT_EQ(store::EraPhoto(Park(), 0, ParkPhotoKind::Alternate).Str(), "");
}

TEST_F(ParkChoicesTest, TheGamesPictureFallsBackToTheDefaultAndTheStockPicture) {
  store::ParkTables& parks = store::Ballparks();
  store::Setup().DefaultParkPhoto.Set("Default.jpg");
  // The default has exactly 50 bytes and is accepted, while Short.jpg with 49 is one byte under
  // the limit.
  Picture("Default.jpg", 50);
  Picture("Day.jpg", 60);
  Picture("Short.jpg", 49);
  struct Case {
    const char* night;
    const char* chosen;
  };
  // An empty name and an unusable one end differently: no name leads to the default photo, but a
  // name whose file is short, missing or outside the folder leads to the stock picture.
  const Case cases[] = {{"Day.jpg", "Day.jpg"},
                        {"", "Default.jpg"},
                        {"Short.jpg", store::kStockParkPicture},
                        {"Missing.jpg", store::kStockParkPicture},
                        {"../Day.jpg", store::kStockParkPicture}};
  for (const Case& c : cases) {
    store::EraPhoto(Park(), 0, ParkPhotoKind::Night).Set(c.night);
    ChooseGameParkPicture(ParkPhotoKind::Night);
    EXPECT_EQ(parks.ParkImageFile, c.chosen) << c.night;
    EXPECT_EQ(parks.ParkImageKind, ParkPhotoKind::Night);
    EXPECT_EQ(parks.ParkImageEra, 0);
  }
  // DisplayParkImage falls back differently from the choice above: a file that is too short is
  // replaced by the default photo. A usable file stays.
  parks.ParkImageFile = "Short.jpg";
  DisplayParkImage();
  EXPECT_EQ(parks.ParkImageFile, "Default.jpg");
  parks.ParkImageFile = "Day.jpg";
  DisplayParkImage();
  EXPECT_EQ(parks.ParkImageFile, "Day.jpg");
}

// A game set up or resumed from the menus names the home season's era's
// picture of its kind, or the default park photo; the file is left for the
// picture's loading to check.
TEST_F(ParkChoicesTest, ASetUpGameNamesThePictureOfTheHomeSeasonsEra) {
  store::ParkTables& parks = store::Ballparks();
  store::Setup().DefaultParkPhoto.Set("Default.jpg");
  Park().EraFirstYears[2] = 1950;
  Park().EraLastYears[2] = 1969;
  store::EraPhoto(Park(), 0, ParkPhotoKind::Day).Set("Now-Day.jpg");
  store::EraPhoto(Park(), 2, ParkPhotoKind::Day).Set("Old-Day.jpg");
  store::EraPhoto(Park(), 2, ParkPhotoKind::Night).Set("");
  struct Case {
    int season;
    ParkPhotoKind kind;
    int era;
    const char* named;
  };
  // Season 1961 lies in 1950 to 1969 and selects era 2; 2001 lies outside it and falls to era 0.
  // The empty night name of era 2 gives the default photo, yet the era recorded is still 2.
  const Case cases[] = {{1961, ParkPhotoKind::Day, 2, "Old-Day.jpg"},
                        {1961, ParkPhotoKind::Night, 2, "Default.jpg"},
                        {2001, ParkPhotoKind::Day, 0, "Now-Day.jpg"}};
  for (const Case& c : cases) {
    store::Teams(kHomeTeam).Season = static_cast<std::int16_t>(c.season);
    NameSetUpParkPicture(c.kind);
    EXPECT_EQ(parks.ParkImageEra, c.era) << c.season;
    EXPECT_EQ(parks.ParkImageFile, c.named) << c.season;
  }
}

TEST_F(ParkChoicesTest, AssigningTheDefaultPhotoSavesTheSetupFile) {
  ASSERT_TRUE(AssignDefaultParkPhoto("Harbor.jpg"));
  EXPECT_EQ(DefaultParkPhotoName(), "Harbor.jpg");
  const std::string saved = test::ReadRaw(DataRoot() / "BaseballSetup.dat");
  // The name is expected at byte 27778 of the saved file, counted from 0, and is 10 characters
  // long. A change in the size of anything stored before it moves the name and breaks this check.
  EXPECT_EQ(saved.substr(27778, 10), "Harbor.jpg");
}

}  // namespace
}  // namespace zephra::gamescreen
