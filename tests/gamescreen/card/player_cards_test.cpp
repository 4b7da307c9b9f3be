/*
 * Checks the ten player cards painted together for the roster, lineup and defense views. Paint
 * stores the mode and side in the shared PlayerCardsAll state and calls DisplayPlayerCards, which
 * returns one face per card with its slot, texts, colours and rectangles. Drawing empties the mode
 * again, so it has to be set before each drawing, by Paint, by a paging call or by hand. Many
 * texts are matched to the character, since the tables are laid out in fixed columns.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "card_fixture.h"
#include "gamescreen/card/card_tables.h"
#include "gamescreen/card/player_card_face.h"
#include "gamescreen/card/player_cards.h"
#include "store/formulas/side_fielding_tables.h"
#include "store/setup/folders_state.h"
#include "store/stats/careers/career_records.h"

namespace zephra::gamescreen {
namespace {

// The window's size in twips (1552 x 752 pixels).
constexpr double kWidth = 23280;
// Both sizes are the pixels times 15: 1552 * 15 = 23280 and 752 * 15 = 11280.
constexpr double kHeight = 11280;

class PlayerCardsTest : public test::CardFixture {
 protected:
  void SetUp() override {
    CardFixture::SetUp();
    ResetPlayerCards();
    game::Game().GameInProgress = true;
  }

  static std::array<PlayerCardFace, kPlayerCardCount> Paint(const std::string& mode, int side,
                                                            const std::vector<int>& rows = {}) {
    PlayerCardsAll().PlayerCardsMode = mode;
    PlayerCardsAll().PlayerCardsSide = side;
    return DisplayPlayerCards(rows, true, kWidth, kHeight);
  }

  // A roster grid: the headings, a row per player, the grid's last row.
  static std::vector<int> Rows(int players) {
    // A row's number doubles as the player's slot, and 0 marks the headings and the last row,
    // which hold no player. The players are entered on the home side, so the caller has to paint
    // kHome.
    std::vector<int> rows{0};
    for (int slot = 1; slot <= players; ++slot) {
      Player(kHome, slot, "Al", ("Name" + std::to_string(slot)).c_str());
      rows.push_back(slot);
    }
    rows.push_back(0);
    return rows;
  }
};

TEST_F(PlayerCardsTest, ARosterShorterThanTenHidesTheRestAndTheArrowsStayOnTheFirstPage) {
  game::Game().GameInProgress = false;
  const std::vector<int> rows = Rows(7);
  // Thirty games at position 1 make him a pitcher here, while player 1, with no games at any
  // position, becomes a batter.
  store::Sides().SidePlayers(kHome, 3).Fielding(1, 1).G = 30;  // a pitcher
  std::array<PlayerCardFace, kPlayerCardCount> faces = Paint("ROSTER", kHome, rows);
  for (int card = 0; card < kPlayerCardCount; ++card) {
    EXPECT_EQ(faces[static_cast<std::size_t>(card)].Slot, card < 7 ? card + 1 : 0) << card;
  }
  EXPECT_EQ(faces[2].Kind, "PITCHER");
  EXPECT_EQ(faces[0].Kind, "BATTER");
  EXPECT_EQ(faces[0].Position, 10);  // no games anywhere
  EXPECT_EQ(PlayerCardsAll().PlayerCardsMode, "");
  EXPECT_EQ(PlayerCardsAll().CardSlots[6], 7);
  EXPECT_EQ(PlayerCardsAll().CardSlots[7], 0);
  // The flag tells whether the tenth card is in use. With seven players it is not, so there is no
  // next page and the first row stays at 0.
  PageCardsOn(faces[9].Slot > 0);
  EXPECT_EQ(PlayerCardsAll().PlayerCardsFirstRow, 0);
  PageCardsBack();
  EXPECT_EQ(PlayerCardsAll().PlayerCardsFirstRow, 0);
  EXPECT_EQ(PlayerCardsAll().PlayerCardsMode, "ROSTER");

  // Twelve players: the first page fills, ">" moves two rows on, "<" back.
  const std::vector<int> more = Rows(12);
  faces = Paint("ROSTER", kHome, more);
  ASSERT_EQ(faces[9].Slot, 10);
  PageCardsOn(true);
  // Called without Paint, so the mode has to come from PageCardsOn. Twelve players less ten cards
  // put the furthest start two rows on: players 3 to 12.
  faces = DisplayPlayerCards(more, true, kWidth, kHeight);
  EXPECT_EQ(faces[0].Slot, 3);
  EXPECT_EQ(faces[9].Slot, 12);
  // Without the roster window the page starts again.
  PlayerCardsAll().PlayerCardsMode = "ROSTER";
  faces = DisplayPlayerCards(more, false, kWidth, kHeight);
  EXPECT_EQ(faces[0].Slot, 1);
}

TEST_F(PlayerCardsTest, DefenseLeavesCardOneOutAndMovesCardTwoHalfACardRight) {
  game::GameCounts& c = game::Game().Counts;
  for (int position = 3; position <= 9; ++position) {
    Player(kVisitors, 20 + position, "Joe", "Field");
    c.Fielders(kVisitors, position) = 20 + position;
  }
  const std::array<PlayerCardFace, kPlayerCardCount> faces = Paint("DEFENSE", kVisitors);
  EXPECT_EQ(faces[1].Slot, 0);
  EXPECT_EQ(faces[0].Slot, kPitcher);
  EXPECT_EQ(faces[0].Kind, "PITCHER");
  EXPECT_EQ(faces[5].Slot, kCatcher);
  EXPECT_EQ(faces[2].Position, 7);
  EXPECT_EQ(faces[9].Position, 3);
  EXPECT_EQ(faces[2].Kind, "FIELDER");
  const TwipsRect& first = faces[0].Card;
  // Card 2 usually stands two widths and two gaps from card 0. Here it is one and a half widths
  // and one gap away, half a card beyond where card 1 would stand. The gap is 0.004 of the
  // window's width, 93.12 twips.
  EXPECT_NEAR(faces[2].Card.Left, first.Left + 1.5 * first.Width + 0.004 * kWidth, 1e-6);
  EXPECT_NEAR(faces[3].Card.Left, faces[2].Card.Right() + 0.004 * kWidth, 1e-6);
  EXPECT_NEAR(faces[5].Card.Top, 0.48 * kHeight, 1e-6);
  // Away from "DEFENSE" card 2 follows card 1.
  EXPECT_NEAR(PlayerCardRect(2, kWidth, kHeight, false).Left, 0.005 * kWidth + 2 * (first.Width + 0.004 * kWidth), 1e-6);
}

TEST_F(PlayerCardsTest, LineupOutsideAGameEndsWithTheSidesOwnPitcherAsSpotTen) {
  game::GameCounts& c = game::Game().Counts;
  Player(kHome, 40, "Sam", "Own");
  c.Fielders(kHome, 1) = 40;
  c.BattingOrder(kHome, 1) = kBatter;
  c.BattingOrderPosition(kHome, 1) = 10;
  store::Sides().SidePlayers(kHome, kBatter).Uniform = 101;
  struct Case {
    bool inGame;
    int pitcher;
  };
  // Outside a game the last card shows the home side's own pitcher, slot 40; in a game it shows
  // the visitors' pitcher, whom this lineup is facing.
  for (const Case& k : {Case{false, 40}, Case{true, kPitcher}}) {
    game::Game().GameInProgress = k.inGame;
    const std::array<PlayerCardFace, kPlayerCardCount> faces = Paint("LINEUP", kHome);
    EXPECT_EQ(faces[9].Slot, k.pitcher) << k.inGame;
    EXPECT_EQ(faces[9].Kind, "PITCHER");
    EXPECT_EQ(faces[9].PositionTagText, "10");
    EXPECT_EQ(faces[0].PositionTagText, "1");
    EXPECT_EQ(faces[0].Name, "   DH Luis Cruz");  // uniform 101 shows no number
    EXPECT_NEAR(faces[0].PositionTag.Width, 0.065 * faces[0].NameBar.Width, 1e-6);
  }
}

TEST_F(PlayerCardsTest, FieldersRatingBoxesNameTheirArmsAndTheCatchersPassedBalls) {
  game::GameCounts& c = game::Game().Counts;
  store::PlayerRecord& catcher = Player(kVisitors, kCatcher);
  catcher.CatcherArm = 3;
  catcher.PBRate = 2;
  store::PlayerRecord& left = Player(kVisitors, 30, "Lee", "Left");
  left.OutfieldArm = 5;
  left.Age = 29;
  c.Fielders(kVisitors, 7) = 30;
  store::FieldingTables().FieldingValues(kVisitors, 30)[7] = 4;
  const std::array<PlayerCardFace, kPlayerCardCount> faces = Paint("DEFENSE", kVisitors);
  // Searched for rather than compared whole, as other text comes first in the box. The passed-ball
  // rate is padded to two places, hence the blank before the 2.
  EXPECT_NE(faces[5].Labels[2].Text.find("  Arm-3  PB- 2"), std::string::npos) << faces[5].Labels[2].Text;
  EXPECT_NE(faces[2].Labels[2].Text.find("  Arm-5"), std::string::npos) << faces[2].Labels[2].Text;
  EXPECT_EQ(faces[2].PositionTagText, "LF-4");
  EXPECT_EQ(faces[2].Name, "    Lee Left");
  EXPECT_EQ(faces[2].Labels[1].Text, "Bats: R  Age: 29");
  EXPECT_EQ(faces[0].Labels[1].Text, "Throws: R");
  EXPECT_FALSE(faces[2].AbTagShown);
}

TEST_F(PlayerCardsTest, APitchersBoxNamesHisLastFiveFastballs) {
  store::PlayerRecord& p = Player(kVisitors, kPitcher);
  p.FastballSpeed = 94;
  game::Game().PitchesThrown(kVisitors, kPitcher) = 37;
  game::Game().Commentary.RecentFastballSpeeds(kVisitors, 1) = 95;
  game::Game().Commentary.RecentFastballSpeeds(kVisitors, 4) = 92;
  const std::array<PlayerCardFace, kPlayerCardCount> faces = Paint("DEFENSE", kVisitors);
  // 95 and 92 average 93.5, the unset places not counting. The Last 5 line is spaced differently
  // from the mouse-over card's, so the two expected texts cannot be shared.
  EXPECT_EQ(faces[0].Labels[2].Text, "Pitches 37\rFastball  94\r  Last 5   93.5");
  EXPECT_EQ(faces[0].Labels[5].Text, "     G GS    IP   H HR  ER  BB   K");
}

TEST_F(PlayerCardsTest, ARunnerOnSecondShowsHisBaseAndRunningInSwappedColours) {
  game::GameCounts& c = game::Game().Counts;
  store::PlayerRecord& runner = Player(kHome, 7, "Ed", "Vega");
  runner.BaseRun = 8;
  // Stored with 100 added, so 97 is a jump of -3.
  runner.SBJump = 97;
  c.RunnerOnBase[2] = 7;
  c.BattingOrder(kHome, 2) = 7;
  c.BattingOrderPosition(kHome, 2) = 8;
  const std::array<PlayerCardFace, kPlayerCardCount> faces = Paint("LINEUP", kHome);
  const PlayerCardFace& f = faces[1];
  EXPECT_EQ(f.AbTagText, "2nd");
  EXPECT_TRUE(f.AbTagShown);
  // He has no steal attempts, and the percentage must then print as 0.0 rather than come from a
  // division by zero.
  EXPECT_EQ(f.Labels[2].Text, "Run 8\rSB Jump -3\rSB% 0.0");
  EXPECT_EQ(f.BoxBorder, 0xFFFFFF);  // the name bar's background
  EXPECT_EQ(f.BoxFill, 0x0000FF);
  EXPECT_EQ(f.Labels[2].Fore, 0xFFFFFF);
  // The batter at the plate: "AB", his own ratings, swapped colours too.
  EXPECT_EQ(faces[2].AbTagText, "AB");
  EXPECT_EQ(faces[2].BoxFill, 0x0000FF);
  // A batter of the side in the field keeps the plain box.
  EXPECT_FALSE(faces[0].AbTagShown);
}

TEST_F(PlayerCardsTest, AHundredStolenBasesWidensTheStolenBaseColumn) {
  game::Game().GameInProgress = false;
  const std::vector<int> rows = Rows(1);
  store::PlayerRecord& p = store::Sides().SidePlayers(kHome, 1);
  // 100 is the smallest count with three digits. The real season alone reaches it, yet the replay
  // row widens too, so both stay under the one heading.
  p.BattingExtra[1].SB = 100;
  p.BattingExtra[2].SB = 7;
  const std::array<PlayerCardFace, kPlayerCardCount> faces = Paint("ROSTER", kHome, rows);
  EXPECT_EQ(faces[0].Labels[5].Text, "     G  AB   H 2B 3B HR Rbi  BB   SB");
  EXPECT_EQ(faces[0].Labels[6].Text.substr(faces[0].Labels[6].Text.size() - 4), " 100");
  EXPECT_EQ(faces[0].Labels[7].Text.substr(faces[0].Labels[7].Text.size() - 4), "   7");
}

// In a playoff game the wide steals heading and the real and today's rows'
// blank follow the real and replay seasons; the playoff row's blank its own count.
TEST_F(PlayerCardsTest, InAPlayoffGameTheSeasonsWidenTheStealsAndThePlayoffRowItsOwn) {
  game::Game().PlayoffGame = true;
  const std::vector<int> rows = Rows(1);
  store::PlayerRecord& p = store::Sides().SidePlayers(kHome, 1);
  store::PlayoffStatsRecord& po = store::Sides().SidePlayoffStats(kHome, 1);
  struct Case {
    int real, replay, playoff;
    bool wide;
    std::array<std::size_t, 3> lengths;  // the real, playoff and today's rows
  };
  // A row has 34 characters with the narrow blank before the steals and 35 with the wide one. In
  // the first case 120 replay steals widen the heading, the real row and today's row, while the
  // playoff row, with 3 of its own, keeps 34; the second case is the reverse.
  const Case cases[] = {
      {5, 120, 3, true, {35, 34, 35}},
      {5, 7, 100, false, {34, 35, 34}},
      {120, 0, 0, true, {35, 34, 35}},
  };
  for (const Case& c : cases) {
    p.BattingExtra[1].SB = c.real;
    p.BattingExtra[2].SB = c.replay;
    po.PlayoffBattingExtra.SB = c.playoff;
    const std::array<PlayerCardFace, kPlayerCardCount> faces = Paint("ROSTER", kHome, rows);
    const std::string at = std::to_string(c.real) + "/" + std::to_string(c.replay) + "/" + std::to_string(c.playoff);
    EXPECT_EQ(faces[0].Labels[5].Text, c.wide ? "     G  AB   H 2B 3B HR Rbi  BB   SB" : "     G  AB   H 2B 3B HR Rbi  BB SB")
        << at;
    for (std::size_t row = 0; row < 3; ++row) {
      EXPECT_EQ(faces[0].Labels[6 + row].Text.size(), c.lengths[row]) << at << " row " << row + 1 << ": "
                                                                      << faces[0].Labels[6 + row].Text;
    }
    EXPECT_TRUE(faces[0].Labels[7].Text.ends_with(Column(c.playoff, 3))) << at;
  }
}

TEST_F(PlayerCardsTest, TheTeamLogoNeedsALongEnoughNameAndFile) {
  game::Game().GameInProgress = false;
  const std::vector<int> rows = Rows(1);
  const std::filesystem::path logos = folder_.Path() / "logos";
  std::filesystem::create_directories(logos);
  store::Folders().LogoFolder = logos;
  struct Case {
    const char* name;
    int bytes;
    bool shown;
  };
  // Five characters are too few for a name and six are enough: a.jpg fails and x.jpeg passes with
  // the same 400 bytes, while small.jpg fails on its 40 bytes. The last file is written above the
  // logo folder, so it exists and is turned down for its path.
  for (const Case& c : {Case{"a.jpg", 400, false}, Case{"small.jpg", 40, false}, Case{"x.jpeg", 400, true},
                        Case{"../up.jpg", 400, false}}) {
    // The unnamed stream closes at the end of this statement, so the file has its full size before
    // the cards look at it.
    std::ofstream(logos / c.name, std::ios::binary) << std::string(static_cast<std::size_t>(c.bytes), 'x');
    store::Teams(4).LogoFile = c.name;
    const std::array<PlayerCardFace, kPlayerCardCount> faces = Paint("ROSTER", kHome, rows);
    EXPECT_EQ(!faces[0].LogoFile.empty(), c.shown) << c.name;
  }
}

// The cards' own table rules in a game: today's G and GS only for the
// starter or a pitcher who has thrown, the career row over today's row
// even after his first pitch and for a man of two replay games with none in
// his career record, and the batting rates under their headings.
TEST_F(PlayerCardsTest, TheTablesFollowTheCardsOwnRules) {
  store::PlayerRecord& pitcher = Player(kVisitors, kPitcher);
  pitcher.PlayerId = 3;
  store::CareerTotals().resize(4);
  store::CareerRecord& career = store::CareerTotals()[3];
  career.Seasons[1987] = 1;
  career.Wins = 12;
  career.Losses = 8;
  career.EarnedRuns = 35;
  career.Outs = 270;
  struct Case {
    const char* what;
    int pitches, starter, careerShown, careerGames, replayGames;
    std::size_t card, label;
    std::string start;
    std::size_t length;
  };
  // Today's row has 34 characters with games and starts and 28 without, the two columns taking
  // six. The career row has 23, its average being 35 * 27 / 270 = 3.5. Card 0 is the pitcher and
  // card 5 the catcher; the label picks the row.
  const Case cases[] = {
      {"a reliever yet to pitch", 0, 0, 0, 40, 0, 0, 8, " G ", 28},
      {"a reliever who has pitched", 4, 0, 0, 40, 0, 0, 8, " G   1  0", 34},
      {"the starter", 0, kPitcher, 0, 40, 0, 0, 8, " G   1  1", 34},
      {"a career after his first pitch", 30, kPitcher, 1, 40, 0, 0, 8, "  Career  12-8  3.5 ERA", 23},
      {"no career pitching but two replay games", 0, 0, 1, 0, 2, 0, 8, "  Career  12-8  3.5 ERA", 23},
      {"a catcher's real rates", 0, 0, 0, 40, 0, 5, 15, " R ", 34},
      {"a catcher's replay rates", 0, 0, 0, 40, 0, 5, 16, " C ", 34},
  };
  for (const Case& k : cases) {
    // The fields that vary between the cases are written on each pass, so no value carries over
    // from the case before.
    game::Game().PitchesThrown(kVisitors, kPitcher) = k.pitches;
    game::Game().PitchersUsed(kVisitors, 1) = k.starter;
    store::League().LeagueRules.DisplayCareerStats = k.careerShown;
    career.PitchingGames = k.careerGames;
    pitcher.Pitching[2].G = k.replayGames;
    const std::array<PlayerCardFace, kPlayerCardCount> faces = Paint("DEFENSE", kVisitors);
    const std::string& text = faces[k.card].Labels[k.label].Text;
    EXPECT_TRUE(text.starts_with(k.start)) << k.what << ": " << text;
    // A prefix alone would not tell the rows apart, since the short one also begins the filled
    // row; the length settles it.
    EXPECT_EQ(text.size(), k.length) << k.what << ": " << text;
  }
}

}  // namespace
}  // namespace zephra::gamescreen
