#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamescreen/drawing_routines.h"
#include "gamescreen/plays/post_play_card.h"
#include "platform/playback/waits.h"
#include "store/league/league_tables.h"
#include "store/setup/edition.h"
#include "store/stats/careers/career_records.h"
#include "play_tags_fixture.h"
#include "support/recording/play_view_recorder.h"

namespace zephra::gamescreen {
namespace {

using game::ResultCode;

// Keeps each banner the window is asked to show.
class BannerWatch : public test::PlayViewRecorder {
 public:
  void RefreshControls() override {
    const ControlEntry& banner = GameScreen().Get("MilestoneBanner");
    if (banner.Visible) banners.push_back(banner.Caption);
  }
  std::vector<std::string> banners;
};

class PostPlayCardTest : public test::PlayTagsFixture {
 protected:
  void SetUp() override {
    PlayTagsFixture::SetUp();
    PostPlayGrade() = {};
    store::Setup().GameDisplayOptionMilestoneBanner = 1;
    store::Setup().PostPlayPlayerCardPopupCloseChoice = 0;
    store::Setup().GameDisplayOptionMouseOverPlayerDisplay = 1;
    store::Setup().MouseOverPictureEditionSeen = store::EditionYear;
  }
  static std::string Feat() { return GameScreen().Get("CardStatLabel(2)").Caption; }
  static bool CardShown() { return GameScreen().Has("CardPicture(0)") && GameScreen().Get("CardPicture(0)").Visible; }

  BannerWatch view_;
};

TEST_F(PostPlayCardTest, FiftiethHomeRunRaisesTheBannerThenTheCard) {
  store::Setup().PostPlayPlayerCardHomeRuns = 1;
  Batter().Batting(2, 1).HR = 20;
  Batter().Batting(2, 2).HR = 30;
  Batter().Batting(3, 2).HR = 1;
  game::Game().Scoring.HitDistance = 436;
  game::Game().Play.Result = ResultCode::HomeRun;
  const double before = platform::DefaultWaiter().SecondsAsked;
  DisplayPostPlayOutcomeIcons();
  EXPECT_EQ(view_.banners, std::vector<std::string>{" Smith HR #50 "});
  EXPECT_FALSE(GameScreen().Get("MilestoneBanner").Visible);
  EXPECT_EQ(Feat(), "Home Run #50\r\r436 Feet");
  EXPECT_TRUE(CardShown());
  EXPECT_EQ(GameScreen().Get("CardPlayerLabel(0)").Caption, "   Al Smith");
  // 0.3 s before showing and 2 s of banner; the card waits for its click.
  EXPECT_NEAR(platform::DefaultWaiter().SecondsAsked - before, 2.3, 1e-9);
}

TEST_F(PostPlayCardTest, WithPlayerCardsOffNoCardIsShown) {
  store::Setup().PostPlayPlayerCardHomeRuns = 1;
  store::Setup().GameDisplayOptionMouseOverPlayerDisplay = 0;
  GameScreen().SetVisible("CardPicture(0)", false);  // as the window loads it
  game::Game().Play.Result = ResultCode::HomeRun;
  DisplayPostPlayOutcomeIcons();
  EXPECT_FALSE(CardShown());
}

TEST_F(PostPlayCardTest, SecondHomeRunTodayShowsTheGameCount) {
  store::Setup().PostPlayPlayerCardHomeRuns = 1;
  Batter().Batting(2, 1).HR = 12;
  Batter().Batting(3, 1).HR = 2;
  game::Game().Scoring.HitDistance = 401;
  game::Game().Play.Result = ResultCode::HomeRun;
  DisplayPostPlayOutcomeIcons();
  EXPECT_TRUE(view_.banners.empty());
  EXPECT_EQ(Feat(), "Home Run #12\r#2 Today\r401 Feet");
}

TEST_F(PostPlayCardTest, ACardClosesAfterItsSecondsAndBlocksNoneAfter) {
  store::Setup().PostPlayPlayerCardHomeRuns = 1;
  store::Setup().PostPlayPlayerCardPopupCloseChoice = 2;
  game::Game().Play.Result = ResultCode::HomeRun;
  const double before = platform::DefaultWaiter().SecondsAsked;
  DisplayPostPlayOutcomeIcons();
  EXPECT_FALSE(CardShown());
  EXPECT_NEAR(platform::DefaultWaiter().SecondsAsked - before, 0.3 + 2.0, 1e-9);
}

TEST_F(PostPlayCardTest, AShowingCardHoldsBackTheNextPlaysCard) {
  store::Setup().PostPlayPlayerCardHomeRuns = 1;
  game::Game().Play.Result = ResultCode::HomeRun;
  DisplayPostPlayOutcomeIcons();
  game::Game().Scoring.HitDistance = 999;
  DisplayPostPlayOutcomeIcons();
  EXPECT_EQ(Feat().find("999"), std::string::npos);
  ClosePostPlayCard();
  DisplayPostPlayOutcomeIcons();
  EXPECT_NE(Feat().find("999"), std::string::npos);
}

TEST_F(PostPlayCardTest, NoHitterAlertUntilTheNinth) {
  game::GameState& g = game::Game();
  g.PitchersUsedCount[kFielding] = 1;
  g.Counts.Outs = 3;
  g.Counts.TeamErrors[kFielding] = 1;
  g.Play.Result = ResultCode::FlyOut;
  const struct {
    int Inning;
    const char* Banner;
  } cases[] = {{4, nullptr}, {5, " Jones No-Hitter Alert! "}, {8, " Jones No-Hitter Alert! "}, {9, " Jones No-Hitter "}};
  for (const auto& c : cases) {
    view_.banners.clear();
    g.Counts.Inning = c.Inning;
    DisplayPostPlayOutcomeIcons();
    EXPECT_EQ(view_.banners, c.Banner == nullptr ? std::vector<std::string>{} : std::vector<std::string>{c.Banner})
        << c.Inning;
  }
  view_.banners.clear();
  g.Counts.TeamErrors[kFielding] = 0;
  DisplayPostPlayOutcomeIcons();
  EXPECT_EQ(view_.banners, std::vector<std::string>{" Jones Perfect Game "});
  view_.banners.clear();
  g.Counts.TeamRuns[kBatting] = 1;
  DisplayPostPlayOutcomeIcons();
  EXPECT_TRUE(view_.banners.empty());
}

TEST_F(PostPlayCardTest, BannersOnlyWithTheOption) {
  store::Setup().GameDisplayOptionMilestoneBanner = 0;
  Batter().Batting(2, 1).HR = 50;
  game::Game().Play.Result = ResultCode::HomeRun;
  DisplayPostPlayOutcomeIcons();
  EXPECT_TRUE(view_.banners.empty());
  EXPECT_FALSE(CardShown());
}

TEST_F(PostPlayCardTest, TriplesAndDoublesByTheirMilestones) {
  store::Setup().PostPlayPlayerCardTriples = 1;
  store::Setup().PostPlayPlayerCardDoubles = 1;
  const struct {
    ResultCode Result;
    int Season, Today;
    const char* Banner;
    const char* Feat;
  } cases[] = {
      {ResultCode::Triple, 30, 1, nullptr, "\rTriple #30"},  // 30 raises no banner
      {ResultCode::Triple, 20, 2, " Smith 3B #20 ", "Triple #20\r\r#2 Today"},
      {ResultCode::Double, 40, 1, " Smith 2B #40 ", "\rDouble #40"},
  };
  for (const auto& c : cases) {
    ClosePostPlayCard();
    view_.banners.clear();
    Batter().Batting(2, 1) = {};
    Batter().Batting(3, 1) = {};
    (c.Result == ResultCode::Triple ? Batter().Batting(2, 1).Triples : Batter().Batting(2, 1).Doubles) =
        static_cast<std::uint8_t>(c.Season);
    (c.Result == ResultCode::Triple ? Batter().Batting(3, 1).Triples : Batter().Batting(3, 1).Doubles) =
        static_cast<std::uint8_t>(c.Today);
    game::Game().Play.Result = c.Result;
    DisplayPostPlayOutcomeIcons();
    EXPECT_EQ(view_.banners, c.Banner == nullptr ? std::vector<std::string>{} : std::vector<std::string>{c.Banner});
    EXPECT_EQ(Feat(), c.Feat);
  }
}

TEST_F(PostPlayCardTest, StrikeoutsPastTenTodayRaiseABanner) {
  Pitcher().Against(3, 2).K = 11;
  game::Game().Play.Result = ResultCode::Strikeout;
  DisplayPostPlayOutcomeIcons();
  EXPECT_EQ(view_.banners, std::vector<std::string>{" Jones K #11 Today "});
}

TEST_F(PostPlayCardTest, InternetGamesAndPitchesShowNothing) {
  Batter().Batting(2, 1).HR = 50;
  game::Game().Play.Result = ResultCode::HomeRun;
  game::Game().IsInternetHost = true;
  DisplayPostPlayOutcomeIcons();
  game::Game().IsInternetHost = false;
  game::Game().Play.Result = ResultCode::Ball;
  DisplayPostPlayOutcomeIcons();
  EXPECT_TRUE(view_.banners.empty());
}

TEST_F(PostPlayCardTest, CareerTotalsAtRoundNumbersReplaceTheCardText) {
  store::SetupRecord& prefs = store::Setup();
  prefs.PostPlayPlayerCardHomeRuns = prefs.PostPlayPlayerCardDoubles = prefs.PostPlayPlayerCardMilestones = 1;
  store::League().LeagueRules.DisplayCareerStats = 1;
  Batter().PlayerId = 7;
  Batter().Season = 2025;
  game::Game().Scoring.HitDistance = 410;
  const struct {
    ResultCode Result;
    int CareerCount, SeasonCount;  // of the result's kind
    int CareerHits, SeasonHits;
    bool SeasonHeld, Playoff;
    const char* Feat;  // nullptr: no career text
  } cases[] = {
      {ResultCode::HomeRun, 480, 20, 900, 90, true, false, "\rCareer HR #500"},
      {ResultCode::HomeRun, 300, 25, 900, 90, true, false, "\rCareer HR #325"},
      {ResultCode::HomeRun, 260, 15, 900, 90, true, false, "Home Run #15\r\r410 Feet"},  // 275 is not above 300
      {ResultCode::HomeRun, 0, 100, 900, 90, true, false, "Home Run #100\r\r410 Feet"},  // no career home run yet
      {ResultCode::HomeRun, 480, 20, 1400, 100, true, false, "\rCareer Hit #1500"},  // the hits win
      {ResultCode::Double, 140, 10, 900, 90, true, false, "\rCareer 2B #150"},
      {ResultCode::Single, 0, 0, 2050, 50, true, false, "\rCareer Hit #2100"},
      {ResultCode::Single, 0, 0, 1050, 50, true, false, ""},  // hundreds count only above 2000
      {ResultCode::HomeRun, 480, 20, 900, 90, false, false, "Home Run #20\r\r410 Feet"},
      {ResultCode::HomeRun, 480, 20, 900, 90, true, true, nullptr},  // playoff games show no careers
  };
  for (const auto& c : cases) {
    ClosePostPlayCard();
    GameScreen().SetCaption("CardStatLabel(2)", "");
    store::CareerTotals().assign(8, {});
    store::CareerRecord& career = store::CareerTotals()[7];
    career.AtBats = 6000;
    career.Seasons[2025] = c.SeasonHeld ? 1 : 0;
    (c.Result == ResultCode::Double ? career.Doubles : career.HomeRuns) = static_cast<std::int16_t>(c.CareerCount);
    career.Hits = c.CareerHits;
    Batter().Batting(2, 1) = {};
    (c.Result == ResultCode::Double ? Batter().Batting(2, 1).Doubles : Batter().Batting(2, 1).HR) =
        static_cast<std::uint8_t>(c.SeasonCount);
    Batter().Batting(2, 1).H = static_cast<std::int16_t>(c.SeasonHits);
    game::Game().PlayoffGame = c.Playoff;
    game::Game().Play.Result = c.Result;
    DisplayPostPlayOutcomeIcons();
    if (c.Feat == nullptr) {
      EXPECT_EQ(Feat().find("Career"), std::string::npos);
      continue;
    }
    EXPECT_EQ(Feat(), c.Feat) << c.CareerCount << "+" << c.SeasonCount << ", hits " << c.CareerHits << "+" << c.SeasonHits;
  }
}

TEST_F(PostPlayCardTest, NoCareerTextWhenTheLeagueKeepsNoCareers) {
  store::Setup().PostPlayPlayerCardHomeRuns = 1;
  Batter().PlayerId = 7;
  Batter().Season = 2025;
  store::CareerTotals().assign(8, {});
  store::CareerTotals()[7].AtBats = 6000;
  store::CareerTotals()[7].HomeRuns = 499;
  store::CareerTotals()[7].Seasons[2025] = 1;
  Batter().Batting(2, 1).HR = 1;
  game::Game().Play.Result = ResultCode::HomeRun;
  DisplayPostPlayOutcomeIcons();
  EXPECT_EQ(Feat().find("Career"), std::string::npos);
}

}  // namespace
}  // namespace zephra::gamescreen
