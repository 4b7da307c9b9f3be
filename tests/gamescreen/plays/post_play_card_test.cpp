/*
 * Tests the milestone banner and the player card that can follow a play. A test fills in season,
 * today's or playoff counts, sets preferences and the play's result, calls
 * DisplayPostPlayOutcomeIcons, and checks banner captions, card text or seconds waited. The banner
 * is hidden again before that call returns, so a view recorder notes it while it is up; an open
 * card can be read from the screen table afterwards. State outlives a round, so table-driven tests
 * overwrite their inputs each time, and those that read the card first close the old one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/parts/game_start_snapshot.h"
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
  // Takes the caption at a refresh if the banner is visible at that moment. A banner refreshed
  // twice while up would be listed twice, so the one-entry lists expected below also show that it
  // was refreshed once.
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
    // The grade is shared state; one left by an earlier test would mark a great or poor play here.
    PostPlayGrade() = {};
    store::Setup().GameDisplayOptionMilestoneBanner = 1;
    // With 0 the card stays open until it is clicked, so a test can read it after the call. A
    // value of 2 closes it after two seconds.
    store::Setup().PostPlayPlayerCardPopupCloseChoice = 0;
    // Cards depend on this option; with 0 none is shown even if the play's own card preference is
    // on.
    store::Setup().GameDisplayOptionMouseOverPlayerDisplay = 1;
    store::Setup().MouseOverPictureEditionSeen = store::EditionYear;
  }
  // The parts of the feat text are separated by '\r', so a leading or doubled one stands for an
  // empty row.
  static std::string Feat() { return GameScreen().Get("CardStatLabel(2)").Caption; }
  // Has comes first so that Get is not called for a card the table does not hold; a missing card
  // counts as not shown.
  static bool CardShown() { return GameScreen().Has("CardPicture(0)") && GameScreen().Get("CardPicture(0)").Visible; }

  BannerWatch view_;
};

TEST_F(PostPlayCardTest, FiftiethHomeRunRaisesTheBannerThenTheCard) {
  store::Setup().PostPlayPlayerCardHomeRuns = 1;
  // The season total is the sum of the two lines of set 2: 20 + 30 = 50. Set 3 holds today's
  // count, here 1, which is too low for a "#2 Today" row, so the middle row of the text stays
  // empty.
  Batter().Batting(2, 1).HR = 20;
  Batter().Batting(2, 2).HR = 30;
  Batter().Batting(3, 2).HR = 1;
  game::Game().Scoring.HitDistance = 436;
  game::Game().Play.Result = ResultCode::HomeRun;
  // The waiter keeps a running total that may already hold seconds, so the test compares the
  // difference.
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
  // Twelve home runs this season raise no banner, but two of them today fill the middle row that
  // is empty in the fiftieth home run's text.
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
  // No season home runs are entered, so no banner adds its 2 s: the sum is the 0.3 s lead and the
  // card's own 2 s.
  EXPECT_NEAR(platform::DefaultWaiter().SecondsAsked - before, 0.3 + 2.0, 1e-9);
}

TEST_F(PostPlayCardTest, AShowingCardHoldsBackTheNextPlaysCard) {
  store::Setup().PostPlayPlayerCardHomeRuns = 1;
  game::Game().Play.Result = ResultCode::HomeRun;
  DisplayPostPlayOutcomeIcons();
  // The distance marks which play the text belongs to. While the first card is open the second
  // call must leave its text alone; once it is closed, the same play gets through and shows 999.
  game::Game().Scoring.HitDistance = 999;
  DisplayPostPlayOutcomeIcons();
  EXPECT_EQ(Feat().find("999"), std::string::npos);
  ClosePostPlayCard();
  DisplayPostPlayOutcomeIcons();
  EXPECT_NE(Feat().find("999"), std::string::npos);
}

TEST_F(PostPlayCardTest, NoHitterAlertUntilTheNinth) {
  game::GameState& g = game::Game();
  // One pitcher used, three outs and no hits entered make this a no-hitter so far. The single
  // error rules out a perfect game without ending the no-hitter.
  g.PitchersUsedCount[kFielding] = 1;
  g.Counts.Outs = 3;
  g.Counts.TeamErrors[kFielding] = 1;
  g.Play.Result = ResultCode::FlyOut;
  const struct {
    int Inning;
    const char* Banner;
  } cases[] = {{4, nullptr}, {5, " Jones No-Hitter Alert! "}, {8, " Jones No-Hitter Alert! "}, {9, " Jones No-Hitter "}};
  // Inning 4 is too early, 5 and 8 give the alert wording, and 9 drops the word Alert.
  for (const auto& c : cases) {
    view_.banners.clear();
    g.Counts.Inning = c.Inning;
    DisplayPostPlayOutcomeIcons();
    EXPECT_EQ(view_.banners, c.Banner == nullptr ? std::vector<std::string>{} : std::vector<std::string>{c.Banner})
        << c.Inning;
  }
  view_.banners.clear();
  // The inning is still 9 from the last case, so taking the error away is the one change that
  // turns the no-hitter into a perfect game.
  g.Counts.TeamErrors[kFielding] = 0;
  DisplayPostPlayOutcomeIcons();
  EXPECT_EQ(view_.banners, std::vector<std::string>{" Jones Perfect Game "});
  view_.banners.clear();
  // A run for the batting side ends the banner altogether, even with no hit entered.
  g.Counts.TeamRuns[kBatting] = 1;
  DisplayPostPlayOutcomeIcons();
  EXPECT_TRUE(view_.banners.empty());
}

TEST_F(PostPlayCardTest, BannersOnlyWithTheOption) {
  store::Setup().GameDisplayOptionMilestoneBanner = 0;
  // Fifty is a milestone in the first test, so here it is the option that keeps the banner away.
  Batter().Batting(2, 1).HR = 50;
  game::Game().Play.Result = ResultCode::HomeRun;
  DisplayPostPlayOutcomeIcons();
  EXPECT_TRUE(view_.banners.empty());
  EXPECT_FALSE(CardShown());
}

TEST_F(PostPlayCardTest, TriplesAndDoublesByTheirMilestones) {
  store::Setup().PostPlayPlayerCardTriples = 1;
  store::Setup().PostPlayPlayerCardDoubles = 1;
  // Season is the number after the '#', and Today adds a last row once it reaches 2. The banner
  // goes by the season number: 20 triples raise one, 30 do not.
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
    // A card left open by the last case would hold back this one, and Feat would return the old
    // text.
    ClosePostPlayCard();
    view_.banners.clear();
    // Both lines are emptied so that triples from one case are gone when the next one sets
    // doubles. The conditionals below pick which field is assigned to.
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
  game::Game().Play.Result = ResultCode::Strikeout;
  // A playoff game credits only the playoff lines; its own count is the
  // playoff line less its value at the start of the game.
  const struct {
    bool Playoff;
    int Today;                      // stat set 3
    int PlayoffNow, PlayoffAtStart;  // the playoff line against him
    const char* Banner;
  } cases[] = {
      {false, 11, 40, 0, " Jones K #11 Today "},
      {false, 10, 40, 0, nullptr},
      {true, 0, 30, 19, " Jones K #11 Today "},
      {true, 11, 30, 20, nullptr},
  };
  // In the playoff cases 30 - 19 = 11 earns the banner, while 30 - 20 = 10 does not, although set
  // 3 says 11 there. The season cases must ignore the 40 in the playoff line, and ten strikeouts
  // are not enough.
  for (const auto& c : cases) {
    view_.banners.clear();
    game::Game().PlayoffGame = c.Playoff;
    Pitcher().Against(3, 2).K = static_cast<std::int16_t>(c.Today);
    store::Sides().SidePlayoffStats(kFielding, kPitcher).PlayoffAgainst[1].K = static_cast<std::int16_t>(c.PlayoffNow);
    game::GameStart().PlayoffAgainstAtGameStart(kFielding, kPitcher)[1].K = static_cast<std::int16_t>(c.PlayoffAtStart);
    DisplayPostPlayOutcomeIcons();
    EXPECT_EQ(view_.banners, c.Banner == nullptr ? std::vector<std::string>{} : std::vector<std::string>{c.Banner})
        << c.Playoff << " " << c.Today << " " << c.PlayoffNow << "-" << c.PlayoffAtStart;
  }
}

TEST_F(PostPlayCardTest, APerfectGameAllowsNoWalkNorHitBatterToday) {
  game::GameState& g = game::Game();
  g.PitchersUsedCount[kFielding] = 1;
  g.Counts.Outs = 3;
  // The sixth inning gives the alert wording in either form, so the cases differ only in whether
  // the game is still perfect.
  g.Counts.Inning = 6;
  g.Play.Result = ResultCode::FlyOut;
  // In a season game set 3 decides, so the 5 playoff walks of the first case do not count. In a
  // playoff game 3 - 2 = 1 walk, or 1 - 0 = 1 hit batter, ends the perfect game but leaves the
  // no-hitter.
  const struct {
    bool Playoff;
    int Walks, HitBatters;                // stat set 3
    int PlayoffWalks, PlayoffHitBatters;  // the playoff line now; it held 2 and 0 at the start
    const char* Banner;
  } cases[] = {
      {false, 0, 0, 5, 1, " Jones Perfect Game Alert! "},
      {false, 1, 0, 2, 0, " Jones No-Hitter Alert! "},
      {false, 0, 1, 2, 0, " Jones No-Hitter Alert! "},
      {true, 0, 0, 3, 0, " Jones No-Hitter Alert! "},
      {true, 0, 0, 2, 1, " Jones No-Hitter Alert! "},
      {true, 1, 1, 2, 0, " Jones Perfect Game Alert! "},  // set 3 still holds an earlier game
  };
  for (const auto& c : cases) {
    view_.banners.clear();
    g.PlayoffGame = c.Playoff;
    // The walks go into one line of set 3 and the hit batters into the other, so both lines have
    // to be looked at.
    Pitcher().Against(3, 1).BB = static_cast<std::int16_t>(c.Walks);
    Pitcher().Against(3, 2).HBP = static_cast<std::uint8_t>(c.HitBatters);
    store::BattingStatLine& playoff = store::Sides().SidePlayoffStats(kFielding, kPitcher).PlayoffAgainst[2];
    playoff.BB = static_cast<std::int16_t>(c.PlayoffWalks);
    playoff.HBP = static_cast<std::uint8_t>(c.PlayoffHitBatters);
    // This start value is taken off the playoff line: a line still at 2 means no walk today.
    game::GameStart().PlayoffAgainstAtGameStart(kFielding, kPitcher)[2].BB = 2;
    DisplayPostPlayOutcomeIcons();
    EXPECT_EQ(view_.banners, std::vector<std::string>{c.Banner})
        << c.Playoff << " " << c.Walks << "/" << c.HitBatters << " " << c.PlayoffWalks << "/" << c.PlayoffHitBatters;
  }
}

TEST_F(PostPlayCardTest, StealPlayAndErrorCardsCountTheSeasonAndToday) {
  constexpr int kRunner = 6;
  constexpr int kShortstop = 12;
  constexpr int kPosition = 6;
  Name(kBatting, kRunner, "Cy", "Reed");
  Name(kFielding, kShortstop, "Di", "Park");
  game::Game().Counts.Fielders(kFielding, kPosition) = kShortstop;
  // The result is not what raises these cards. They come from the steal slot, the grade or the
  // error slot set in the loop.
  game::Game().Play.Result = ResultCode::FlyOut;
  store::SetupRecord& prefs = store::Setup();
  enum class Kind { Steal, GreatPlay, PoorPlay, Error };
  // Playoff rows take the total from the playoff line and today's count from its growth: 5 now and
  // 3 at the start give "#5" and "#2 Today". With 5 and 4 the growth is 1, so that row is left out
  // although set 3 says 2.
  const struct {
    Kind Feat;
    bool Playoff;
    int Season, Today;               // stat sets 2 and 3
    int PlayoffNow, PlayoffAtStart;  // the playoff line
    const char* Card;
  } cases[] = {
      {Kind::Steal, false, 30, 1, 9, 8, "\rStolen Base #30"},
      {Kind::Steal, false, 30, 2, 9, 8, "Stolen Base #30\r#2 Today"},
      {Kind::Steal, true, 30, 0, 5, 3, "Stolen Base #5\r#2 Today"},
      {Kind::Steal, true, 30, 2, 5, 4, "\rStolen Base #5"},
      {Kind::GreatPlay, false, 7, 1, 9, 8, "\rGreat Play #7"},
      {Kind::GreatPlay, true, 7, 0, 3, 1, "Great Play #3\r#2 Today"},
      {Kind::PoorPlay, false, 4, 2, 9, 8, "Poor Play #4\r\r#2 Today"},
      {Kind::PoorPlay, true, 4, 2, 2, 1, "\rPoor Play #2"},
      {Kind::Error, false, 12, 1, 9, 8, "\rError #12"},
      {Kind::Error, true, 12, 0, 4, 2, "Error #4\r\r#2 Today"},
  };
  for (const auto& c : cases) {
    ClosePostPlayCard();
    game::Game().PlayoffGame = c.Playoff;
    // One preference is on in each round, so the card can come only from the feat being tested.
    prefs.PostPlayPlayerCardStolenBases = c.Feat == Kind::Steal;
    prefs.PostPlayPlayerCardGreatPlays = c.Feat == Kind::GreatPlay;
    prefs.PostPlayPlayerCardPoorPlays = c.Feat == Kind::PoorPlay;
    prefs.PostPlayPlayerCardErrors = c.Feat == Kind::Error;
    // Slot 0 stands for nobody and also clears the slot left by the round before.
    game::Game().Play.StealRunnerSlot = c.Feat == Kind::Steal ? kRunner : 0;
    game::Game().Play.ErrorFielderSlot = c.Feat == Kind::Error ? kShortstop : 0;
    // Emptied first, because the poor play's grade would otherwise still stand in the error
    // rounds. A grade of 1 is a great play and -1 a poor one.
    PostPlayGrade() = {};
    if (c.Feat == Kind::GreatPlay) PostPlayGrade() = {kShortstop, 1};
    if (c.Feat == Kind::PoorPlay) PostPlayGrade() = {kShortstop, -1};
    store::PlayerRecord& runner = store::Sides().SidePlayers(kBatting, kRunner);
    store::PlayerRecord& fielder = store::Sides().SidePlayers(kFielding, kShortstop);
    store::PlayoffStatsRecord& runnerPlayoff = store::Sides().SidePlayoffStats(kBatting, kRunner);
    store::PlayoffStatsRecord& fielderPlayoff = store::Sides().SidePlayoffStats(kFielding, kShortstop);
    game::GameStartSnapshot& start = game::GameStart();
    const auto byte = [](int n) { return static_cast<std::uint8_t>(n); };
    runner.BattingExtra[2].SB = byte(c.Season);
    runner.BattingExtra[3].SB = byte(c.Today);
    runnerPlayoff.PlayoffBattingExtra.SB = byte(c.PlayoffNow);
    start.PlayoffExtraAtGameStart(kBatting, kRunner).SB = byte(c.PlayoffAtStart);
    // Great plays and errors get the same number; the grade, slot and preference decide which of
    // them is shown.
    fielder.Fielding(kPosition, 2).Great = fielder.Fielding(kPosition, 2).E = byte(c.Season);
    fielder.Fielding(kPosition, 3).Great = fielder.Fielding(kPosition, 3).E = byte(c.Today);
    fielderPlayoff.PlayoffFielding[kPosition].Great = fielderPlayoff.PlayoffFielding[kPosition].E = byte(c.PlayoffNow);
    start.PlayoffFieldingAtGameStart(kFielding, kShortstop)[kPosition].Great =
        start.PlayoffFieldingAtGameStart(kFielding, kShortstop)[kPosition].E = byte(c.PlayoffAtStart);
    // Poor plays are kept apart from great plays and errors, in the SidePlayers2 record and in a
    // playoff array of their own, so they are filled separately.
    store::Sides().SidePlayers2(kFielding, kShortstop).PoorPlays(kPosition, 2) = static_cast<std::int16_t>(c.Season);
    store::Sides().SidePlayers2(kFielding, kShortstop).PoorPlays(kPosition, 3) = static_cast<std::int16_t>(c.Today);
    fielderPlayoff.PlayoffPoorPlays[kPosition] = byte(c.PlayoffNow);
    start.PlayoffPoorPlaysAtGameStart(kFielding, kShortstop)[kPosition] = byte(c.PlayoffAtStart);
    DisplayPostPlayOutcomeIcons();
    // Steals and great plays put one '\r' before today's row, poor plays and errors two, so the
    // text is compared whole.
    EXPECT_EQ(Feat(), c.Card) << static_cast<int>(c.Feat) << (c.Playoff ? " playoff " : " season ") << c.Today;
    EXPECT_TRUE(CardShown());
  }
}

TEST_F(PostPlayCardTest, InternetGamesAndPitchesShowNothing) {
  // Fifty home runs raise a banner in an ordinary game, so an empty list below is due to the
  // internet game and not to the count.
  Batter().Batting(2, 1).HR = 50;
  game::Game().Play.Result = ResultCode::HomeRun;
  game::Game().IsInternetHost = true;
  DisplayPostPlayOutcomeIcons();
  game::Game().IsInternetHost = false;
  game::Game().Play.Result = ResultCode::Ball;
  DisplayPostPlayOutcomeIcons();
  // One check serves both calls, since the recorder would still hold a banner from either.
  EXPECT_TRUE(view_.banners.empty());
}

TEST_F(PostPlayCardTest, CareerTotalsAtRoundNumbersReplaceTheCardText) {
  store::SetupRecord& prefs = store::Setup();
  // The home run and double preferences supply the ordinary text that a career text replaces. The
  // singles have no such text here, so theirs comes in through the milestones preference.
  prefs.PostPlayPlayerCardHomeRuns = prefs.PostPlayPlayerCardDoubles = prefs.PostPlayPlayerCardMilestones = 1;
  store::League().LeagueRules.DisplayCareerStats = 1;
  Batter().PlayerId = 7;
  Batter().Season = 2025;
  game::Game().Scoring.HitDistance = 410;
  // The total tested is career plus season: 480 + 20 = 500, 300 + 25 = 325, 140 + 10 = 150. Where
  // 1400 + 100 = 1500 hits meet 500 home runs, both are round and the hits are shown.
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
    // A round that writes no card text would otherwise read the text of the round before; the case
    // with 1050 + 50 hits needs this to see an empty string.
    GameScreen().SetCaption("CardStatLabel(2)", "");
    // Eight entries make index 7, the batter's PlayerId, valid, and refilling drops the last
    // round's totals. The reference below has to be taken after this, because assign invalidates
    // earlier ones.
    store::CareerTotals().assign(8, {});
    store::CareerRecord& career = store::CareerTotals()[7];
    career.AtBats = 6000;
    // Career text needs the batter's season, 2025, to be marked in the career record; with 0 the
    // card falls back to its ordinary text.
    career.Seasons[2025] = c.SeasonHeld ? 1 : 0;
    (c.Result == ResultCode::Double ? career.Doubles : career.HomeRuns) = static_cast<std::int16_t>(c.CareerCount);
    career.Hits = c.CareerHits;
    Batter().Batting(2, 1) = {};
    (c.Result == ResultCode::Double ? Batter().Batting(2, 1).Doubles : Batter().Batting(2, 1).HR) =
        static_cast<std::uint8_t>(c.SeasonCount);
    // In the home run and double cases with 900 + 90 = 990 hits, the hits are not a round number
    // and cannot take the card over.
    Batter().Batting(2, 1).H = static_cast<std::int16_t>(c.SeasonHits);
    game::Game().PlayoffGame = c.Playoff;
    game::Game().Play.Result = c.Result;
    DisplayPostPlayOutcomeIcons();
    // For the playoff case it is enough that no career text got in; the ordinary text is left
    // unchecked.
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
  // With the one home run of this season the total is 500, a number that gets career text in the
  // test above, where the league displays careers.
  store::CareerTotals()[7].HomeRuns = 499;
  store::CareerTotals()[7].Seasons[2025] = 1;
  Batter().Batting(2, 1).HR = 1;
  game::Game().Play.Result = ResultCode::HomeRun;
  DisplayPostPlayOutcomeIcons();
  EXPECT_EQ(Feat().find("Career"), std::string::npos);
}

}  // namespace
}  // namespace zephra::gamescreen
