/*
 * Checks what the player card shows by writing to the player's records and the league's shared
 * tables, drawing the card, and reading back label texts, grid cells and rating values. Show()
 * draws the whole card, while tests that call a single display routine set the cursor themselves
 * first. Drawing can also write to the store, such as a tired flag or a corrected colour, so
 * several tests check the records as well as the screen. A few rules, such as the derived pitcher
 * type and clutch value, are also checked by calling their functions directly.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "gamescreen/reports/leader_orders.h"
#include "gamescreen/substitutions/substitution_state.h"
#include "ratings/clutch_rating.h"
#include "store/state/cursors.h"
#include "store/eras_parks/era_tables.h"
#include "store/formulas/usage/side_usage_tables.h"
#include "store/formulas/side_value_tables.h"
#include "store/formulas/usage/usage_values.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/state/sides.h"
#include "store/stats/careers/career_records.h"
#include "store/team_load/repairs/player_record_repairs.h"
#include "teams/card/card_activation.h"
#include "teams/card/card_display.h"
#include "teams/card/card_state.h"
#include "teams/card/card_test.h"
#include "teams/card/league_ranks.h"
#include "teams/card/player_image.h"
#include "teams/card/ratings_panel.h"

namespace zephra::teams {
namespace {

// Stored in InjuryType, this number makes the injury line end in "(knee)".
constexpr int kInjuredKnee = 2;

TEST_F(PlayerCardTest, TheHeaderNamesThePlayerWithHisTeamAndNumber) {
  Player().Uniform = 23;
  Show();
  const std::string nickname = std::string(platform::Trimmed(store::Teams(kTeam).Nickname.Str()));
  EXPECT_EQ(Shown("PLAYERLABEL").Text, "23 Pat Card - " + nickname);
  EXPECT_EQ(PlayerCard().Caption, "Pat Card Statistics and Ratings");
  EXPECT_EQ(Shown("InternetCommand").Text, "Card on the Web");
  EXPECT_TRUE(Shown("ParkLabel2").Visible);
  // With a start position of 0, rfind can match only at the very beginning, so this is a prefix
  // test that leaves the park's name open.
  EXPECT_EQ(Shown("ParkLabel2").Text.rfind("(Current: ", 0), 0u);
  Player().Uniform = 101;
  // The free agent case needs the team changed in both the record and the cursor, and the selected
  // slot set by hand, because DisplayPlayer is called here without Show().
  Player().Team = store::kFreeAgentTeam;
  store::Cursor().CurrentTeam = store::kFreeAgentTeam;
  gamescreen::Substitutions().PlayerWindow.SelectedPlayerSlot = slot_;
  DisplayPlayer();
  EXPECT_EQ(Shown("PLAYERLABEL").Text, "Pat Card") << "a free agent: no team, no number";
  EXPECT_FALSE(Shown("ParkLabel2").Visible);
  EXPECT_EQ(Shown("PlayerNicknameLabel").Text, "");
}

TEST_F(PlayerCardTest, InjuryAndRestStatus) {
  Player().ReturnMonth = 6;
  Player().ReturnDay = 12;
  Player2().InjuryType = kInjuredKnee;
  Show();
  EXPECT_EQ(Shown("InjuryOutLabel").Text, "Injured until 6/12(knee)");
  // Month 99 is not a date but the mark for a needed rest day; the knee injury is still stored,
  // yet its text is no longer shown.
  Player().ReturnMonth = 99;
  Show();
  EXPECT_EQ(Shown("InjuryOutLabel").Text, "Injury Status: Needs Rest Day");
}

TEST_F(PlayerCardTest, ACatcherAtHisLimitIsWarnedAndPastItTired) {
  store::PlayerRecord& p = Player();
  p.Fielding(2, 1).G = 120;
  store::League().LeagueRules.CatcherFatigue = 1;
  store::Cursor().PlayerSlot = slot_;
  // The limit is worked out for the player in the cursor's slot, from games such as the 120 at
  // position 2 above, so both must be set before this call.
  store::CalcCatcherMaxConsecutive();
  const int max = static_cast<int>(store::UsageTables().CatcherMaxConsecutive);
  ASSERT_GT(max, 2);
  p.ConsecutiveGamesCaught = static_cast<std::int16_t>(max);
  // Show() itself sets the tired flag, so it starts at 0. With a limit of 10, for example, 10
  // games in a row give the yellow warning and leave the flag at 0, and the 11th sets it to 1.
  store::Sides().PlayerFatigue(1, slot_) = 0;
  Show();
  const std::string limit = std::to_string(max);
  EXPECT_EQ(Shown("CatcherLabel").Text, "Caught " + limit + " in a row (Max " + limit + ")!");
  EXPECT_EQ(Shown("CatcherLabel").Fore, kYellow);
  EXPECT_EQ(store::Sides().PlayerFatigue(1, slot_), 0);
  p.ConsecutiveGamesCaught = static_cast<std::int16_t>(max + 1);
  Show();
  EXPECT_EQ(store::Sides().PlayerFatigue(1, slot_), 1);
  store::League().LeagueRules.CatcherFatigue = 0;
  Show();
  EXPECT_EQ(Shown("CatcherLabel").Text, "") << "the rule off drops the line";
}

TEST_F(PlayerCardTest, TheNoHitterTextReplacesTheHighlight) {
  // A hit streak of 12 gives the highlight label something of its own to show, so the test proves
  // that the no-hitter text takes its place.
  Player().BattingExtra[2].HitStreak = 12;
  Player2().NoHitters = 2;
  Player2().PerfectGames = 1;
  Player2().OneHitters = 3;
  Show();
  EXPECT_EQ(Shown("HighlightLabel").Text, " 2 No-Hitters(1 Perfect Game) 3 One Hitters ");
  EXPECT_EQ(Shown("NoHitterLabel").Text, " 2 No-Hitters(1 Perfect Game) 3 One Hitters ");
  EXPECT_TRUE(Shown("NoHitterLabel").Visible);
}

// The no-hitter label wears the pitching grid's own cells' colours, never the
// fixed cells' team colours a card shown before left behind.
TEST_F(PlayerCardTest, TheNoHitterLabelWearsThePitchingGridsCellColours) {
  // Neither colour is white or black, so a label that took the fixed cells' colours would fail the
  // checks below.
  PlayerCard().Colors.GridFixedBack = 255;
  PlayerCard().Colors.GridFixedFore = 65280;
  Player2().NoHitters = 1;
  Show();
  EXPECT_EQ(Shown("NoHitterLabel").Text, " 1 No Hitter ");
  EXPECT_EQ(Shown("NoHitterLabel").Back, kWhite);
  EXPECT_EQ(Shown("NoHitterLabel").Fore, kBlack);
}

TEST_F(PlayerCardTest, AFlyBallPitcherIsTypedOnceFromHisRealTotals) {
  store::EraRecord& era = store::EraTable(1, 1990);
  era.HitsRate = 250;
  era.DoublesRate = 45;
  era.HomeRunRate = 20;
  store::PlayerRecord& p = Player();
  p.SeasonAgainst.AB = 480;
  p.SeasonAgainst.H = 120;
  p.SeasonAgainst.Doubles = 20;
  p.SeasonAgainst.HR = 15;
  p.Pitching[1].G = 30;
  // The function returns 105 for these totals, but after Show() the record holds 99, so the stored
  // field is not simply a copy of the result.
  EXPECT_EQ(store::DerivedPitcherType(p), 105);
  p.PitcherTypeDerived = 0;
  Show();
  EXPECT_EQ(PlayerCard().RatingValues[13], "Fly");
  EXPECT_EQ(p.PitcherTypeDerived, 99);
  // Without home runs the totals are different, yet the card still says "Fly": the 99 left by the
  // first Show() stops a second derivation.
  p.SeasonAgainst.HR = 0;
  Show();
  EXPECT_EQ(PlayerCard().RatingValues[13], "Fly") << "derived once";
  // Calling the function directly goes past the stored mark, so the new at-bat total counts. 29 is
  // the largest total still under the minimum of 30.
  p.SeasonAgainst.AB = 29;
  EXPECT_EQ(store::DerivedPitcherType(p), 100) << "under 30 at-bats: standard";
}

TEST_F(PlayerCardTest, RatingsValueAndSalary) {
  store::PlayerRecord& p = Player();
  // The card shows this rating as its distance from 100, so 95 appears as -5.
  p.SBJump = 95;
  store::League().LeagueRules.SalaryScale = 1;
  Player2().Salary = 0;
  Show();
  EXPECT_EQ(PlayerCard().RatingValues[5], "-5");
  EXPECT_EQ(PlayerCard().RatingNames[5], "SB Jump");
  EXPECT_EQ(Shown("SalaryLabel").Text, "$: NA");
  Player2().Salary = 1250000;
  Show();
  EXPECT_EQ(Shown("SalaryLabel").Text, "$1,250,000");
  // The scale chooses the source of the salary. At 1 the card prints the dollars in
  // Player2().Salary, with 0 shown as NA; at 0 it takes the computed table, where 45 stands for
  // $450,000. The rating value is kept in tenths, so 655 prints as 65.5.
  store::League().LeagueRules.SalaryScale = 0;
  store::ValueTables().PlayerSalaries(1, slot_) = 45;
  store::ValueTables().SideRatingValues(1, slot_) = 655;
  Show();
  EXPECT_EQ(Shown("SalaryLabel").Text, "$450,000");
  EXPECT_EQ(Shown("RatingLabel").Text, "Rating: 65.5");
  // Hiding real stats blanks the salary and the jump rating, but a durability set by league rule
  // still shows, marked "-Rule" after its value of 2.
  store::League().LeagueRules.HideRealStats = 1;
  store::League().LeagueRules.UniversalDurability = 2;
  Show();
  EXPECT_EQ(Shown("SalaryLabel").Text, "");
  EXPECT_EQ(PlayerCard().RatingValues[5], "");
  EXPECT_EQ(PlayerCard().RatingValues[1], "2-Rule");
}

TEST_F(PlayerCardTest, ACloserWithFortyFiveSavesIsClutch) {
  store::PlayerRecord& p = Player();
  // 100 innings, 21 earned runs, 400 at-bats against him with 100 singles:
  // the computed value is 3 before the saves.
  p.Pitching[1].G = 60;
  p.Pitching[1].Outs = 300;
  p.Pitching[1].ER = 21;
  p.Against(1, 1).AB = 200;
  p.Against(1, 1).H = 50;
  p.Against(1, 2).AB = 200;
  p.Against(1, 2).H = 50;
  EXPECT_EQ(ratings::DerivedClutchPitching(p), 3);
  // 45 saves lift the value from 3 to 7 with nothing else changed.
  p.Pitching[1].Sv = 45;
  EXPECT_EQ(ratings::DerivedClutchPitching(p), 7);
  // 17 earned runs: 6 before the saves; 25 saves keep it (they only raise).
  p.Pitching[1].ER = 17;
  p.Pitching[1].Sv = 25;
  EXPECT_EQ(ratings::DerivedClutchPitching(p), 6);
  p.Pitching[1].ER = 21;
  p.Pitching[1].Sv = 45;
  // These inputs derive 7 again, as above, but the locked record holds 4. The card prints the
  // stored value first and the derived one in brackets, so both can be compared.
  p.ClutchPitching = 4;
  p.ClutchLocked = 1;
  Show();
  EXPECT_EQ(PlayerCard().RatingValues[17], "4(7)");
}

TEST_F(PlayerCardTest, ThePictureFollowsPositionAndHand) {
  store::PlayerRecord& p = Player();
  p.Bats = "L";
  p.Throws = "R";
  // Position 6 has the most games, so he is drawn as a fielder; the hand comes from Throws, not
  // from his left-handed batting.
  p.Fielding(6, 1).G = 100;
  p.Fielding(4, 1).G = 20;
  EXPECT_EQ(DrawnPictureFor(p), gamescreen::GenericPicture::FielderRight);
  p.Pitching[1].G = 30;
  p.Fielding(6, 1).G = 0;
  p.Fielding(4, 1).G = 0;
  // 31 games at first base beat 30 as a pitcher by one, so pitching competes with the fielding
  // positions on games alone.
  p.Fielding(3, 1).G = 31;
  EXPECT_EQ(DrawnPictureFor(p), gamescreen::GenericPicture::FirstBasemanRight);
  // With no games at any position there is nothing to choose from, and the picture falls back to
  // the batting hand.
  store::PlayerRecord unused;
  unused.Bats = "L";
  EXPECT_EQ(DrawnPictureFor(unused), gamescreen::GenericPicture::BatterLeft) << "no games anywhere";
  // A name that leaves the photo folder is never looked for.
  for (const char* name : {"../BBPLAYER.JPG", "..\\BBPLAYER.JPG", "/etc/face.jpg", "sub/face.jpg"}) {
    // Even a plain subfolder is refused, as are both kinds of slash and an absolute path. The
    // drawn picture stays the first baseman because the games set above still hold.
    Player().PhotoFile = name;
    Show();
    EXPECT_FALSE(PlayerCard().Picture.OwnPhoto) << name;
    EXPECT_EQ(PlayerCard().Picture.Drawn, gamescreen::GenericPicture::FirstBasemanRight) << name;
  }
}

TEST_F(PlayerCardTest, AnInvalidThirdColourIsStoredBlack) {
  // This is above 16777215, the largest 24-bit colour. Displaying it draws black and also writes 0
  // back to the manager's record, while the valid 255 is left alone.
  store::Managers(kTeam).ThirdColor = 16800001;
  DisplayThirdColor();
  EXPECT_EQ(PlayerCard().Colors.ThirdColorLine, kBlack);
  EXPECT_EQ(store::Managers(kTeam).ThirdColor, 0);
  store::Managers(kTeam).ThirdColor = 255;
  DisplayThirdColor();
  EXPECT_EQ(PlayerCard().Colors.ThirdColorLine, 255);
  // Both numbers come out exactly 100 lower: 101 takes the colours of 1, and 301 those of 201.
  EXPECT_EQ(ColourTeam(101), 1);
  EXPECT_EQ(ColourTeam(301), 201);
  store::Cursor().CurrentTeam = 240;
  ApplyTeamColours();
  EXPECT_EQ(PlayerCard().Colors.AccentFill, kWhite);
  EXPECT_EQ(Label("PLAYERLABEL").Fore, kBlack);
}

TEST_F(PlayerCardTest, WithoutABattingRecordOnlyHeadingsAndRowLabelsShow) {
  store::League().LeagueRules.DisplayCareerStats = 1;
  store::PlayerRecord& p = Player();
  // The career table is indexed by PlayerId itself, so it needs one entry more than his number.
  // The blank record stands for a man without a career.
  store::CareerTotals().assign(static_cast<std::size_t>(p.PlayerId) + 1, store::CareerRecord{});
  store::Cursor().PlayerSlot = slot_;
  DisplayBatting();
  const CardGrid& grid = PlayerCard().BATgrid;
  ASSERT_EQ(grid.Rows(), 5);
  ASSERT_EQ(grid.Cols(), 25);
  EXPECT_EQ(grid.Cell(0, 20), "    Avg");
  // A height of 0 hides a row instead of removing it, so the grid keeps its 5 rows and the row
  // numbers stay fixed: 1 real, 2 replay, 3 playoffs, 4 career.
  EXPECT_EQ(grid.Heights[3], 0) << "no playoff games";
  EXPECT_EQ(grid.Heights[4], 0) << "no career";
  // Both loops start at 1 because row 0 holds the headings and column 0 the row labels.
  for (int row = 1; row < 5; ++row) {
    for (int col = 1; col < 25; ++col) EXPECT_EQ(grid.Cell(row, col), "") << row << "," << col;
  }
  EXPECT_EQ(grid.Cell(1, 0), "Real");
  EXPECT_EQ(grid.Cell(4, 0), "Career");
  for (int hand = 1; hand <= 2; ++hand) {
    const CardGrid& lines = PlayerCard().BATLR[hand];
    EXPECT_EQ(lines.Cell(0, 0), hand == 1 ? "vs Left" : "vs Right");
    for (int row = 1; row < 4; ++row) {
      for (int col = 1; col < 15; ++col) EXPECT_EQ(lines.Cell(row, col), "");
    }
  }
}

TEST_F(PlayerCardTest, SeasonLinesRealReplayAndCareer) {
  store::League().LeagueRules.DisplayCareerStats = 1;
  store::PlayerRecord& p = Player();
  // The real totals carry no sacrifice flies while the hand lines below carry 4. Plate appearances
  // therefore come to 500 from the totals, where the hand lines would have made 504.
  p.SeasonBatting.AB = 500;
  p.SeasonBatting.H = 150;
  p.Batting(1, 1).AB = 150;
  p.Batting(1, 1).H = 45;
  p.Batting(1, 2).AB = 350;
  p.Batting(1, 2).H = 105;
  p.Batting(1, 2).SF = 4;
  p.BattingExtra[1].G = 140;
  p.Batting(2, 2).AB = 100;
  p.Batting(2, 2).H = 30;
  p.Batting(2, 2).BB = 10;
  p.BattingExtra[2].G = 30;
  // Interference belongs to no hand line: replay appearances are 100 + 10 + 1 = 111 in the main
  // grid, but only 110 in the line against right-handers.
  p.ReachedOnInterference = 1;
  store::CareerTotals().assign(static_cast<std::size_t>(p.PlayerId) + 1, store::CareerRecord{});
  store::CareerRecord& career = store::CareerTotals()[static_cast<std::size_t>(p.PlayerId)];
  career.Games = 1000;
  career.AtBats = 3000;
  career.Hits = 900;
  // 1979 to 1989 get at-bats and his own 1990 gets none, so the replay season is not yet in the
  // career and is added: 1000 + 30 games, 3000 + 111 appearances, and 930 hits in 3100 at-bats for
  // .300.
  for (int season = 1979; season <= 1990; ++season) career.Seasons[season] = season == 1990 ? 0 : 400;
  career.Seasons[1978] = 400;  // twelve seasons, not his own
  store::Cursor().PlayerSlot = slot_;
  DisplayBatting();
  const CardGrid& grid = PlayerCard().BATgrid;
  EXPECT_EQ(grid.Cell(1, 1), "140");
  EXPECT_EQ(grid.Cell(1, 2), "500") << "real PA from the totals";
  EXPECT_EQ(grid.Cell(1, 15), "4") << "SF from the hand lines";
  EXPECT_EQ(grid.Cell(1, 20), ".300");
  EXPECT_EQ(grid.Cell(1, 18), "0.0");
  EXPECT_EQ(grid.Cell(2, 2), "111") << "replay PA counts interference";
  EXPECT_EQ(grid.Cell(4, 0), "Career(12)");
  EXPECT_EQ(grid.Cell(4, 1), "1030") << "the season missing from the career is added";
  EXPECT_EQ(grid.Cell(4, 2), "3111");
  EXPECT_EQ(grid.Cell(4, 20), ".300");
  EXPECT_EQ(PlayerCard().BATLR[2].Cell(2, 1), "110");

  store::League().LeagueRules.HideRealStats = 1;
  // The grid variable is a reference to the live card, so it sees this redraw. The real row must
  // lose the figures drawn before but keep its label, and the replay row is untouched.
  DisplayBatting();
  EXPECT_EQ(grid.Cell(1, 0), "Real");
  for (int col = 1; col < 25; ++col) EXPECT_EQ(grid.Cell(1, col), "");
  for (int col = 1; col < 15; ++col) EXPECT_EQ(PlayerCard().BATLR[2].Cell(1, col), "");
  EXPECT_EQ(grid.Cell(2, 1), "30");
}

TEST_F(PlayerCardTest, LeagueRanksComeFromArraysBuiltOncePerTableChange) {
  store::ReadLeaguePlayers();
  const int player = Player().PlayerId;
  ASSERT_GE(player, 1);
  ASSERT_LE(player, static_cast<int>(store::PlayerTables().Players.size()));
  store::PlayerTables().LeaguePlayers(player).Team = kTeam;
  // The service functions below are lambdas without captures, which can read static locals but not
  // ordinary ones.
  static int others[3];
  static int me;
  me = player;
  // Collects the three lowest player numbers other than his own; i moves on only when a number is
  // taken.
  for (int i = 0, n = 1; i < 3; ++n) {
    if (n != player) others[i++] = n;
  }
  static std::uint64_t digest = 1;
  gamescreen::LeaderServices& s = gamescreen::LeaderServiceTable();
  // The service table is global, so the whole of it is saved here and put back at the end;
  // otherwise later tests would rank players by these made-up orders.
  const gamescreen::LeaderServices kept = s;
  s.BattingOrders = [] {
    gamescreen::BattingLeaderOrders orders;
    // He is third over both leagues. Leaving out the second man, who is put in the other league
    // below, makes him second in his own. By average he is second with a false flag, and the
    // expected text has home runs only.
    orders.HomeRuns = {{others[0], true}, {others[1], true}, {me, false}};
    orders.Average = {{others[0], true}, {me, false}, {others[1], true}};
    return orders;
  };
  s.PitchingOrders = [] { return gamescreen::PitchingLeaderOrders{}; };
  s.BattingTableDigest = [] { return digest; };
  store::PlayerTables().LeaguePlayers(others[0]).Team = kTeam;
  store::PlayerTables().LeaguePlayers(others[1]).Team = 41;  // the other league
  const int before = RankRebuilds();
  store::League().LeagueRules.PlayerRankDisplay = 1;
  EXPECT_EQ(LeagueRankText(player, kTeam, true), "HR-3rd   ");
  EXPECT_EQ(LeagueRankText(player, kTeam, false), "HR-2nd   ") << "league only";
  // Two questions with different scopes cost a single rebuild, so both are answered from the same
  // arrays.
  EXPECT_EQ(RankRebuilds(), before + 1);
  Show();
  // The label trims the rank text and sets two spaces on each side, while the tooltip keeps it as
  // it was built.
  EXPECT_EQ(Label("LeagueRankLabel").Text, "  HR-3rd  ");
  EXPECT_EQ(Label("LeagueRankLabel").ToolTip, "HR-3rd   ");
  EXPECT_TRUE(Label("LeagueRankLabel").Visible);
  EXPECT_EQ(RankRebuilds(), before + 1) << "unchanged tables, no rebuild";
  // The arrays are rebuilt when the digest differs from the one they were built with, so changing
  // this number stands for a change in the batting table.
  digest = 2;
  Show();
  EXPECT_EQ(RankRebuilds(), before + 2);
  s = kept;
}

TEST_F(PlayerCardTest, TheSearchAddressIsFixedAndEncoded) {
  // A space must become %20 and the ampersand %26; a bare ampersand would end the query value and
  // cut the name short.
  Player().FirstName = "Jo & Al";
  store::Cursor().PlayerSlot = slot_;
  EXPECT_EQ(PlayerSearchAddress(), "https://duckduckgo.com/html/?q=Baseball%20statistics%201990%20Jo%20%26%20Al%20Card");
}

}  // namespace
}  // namespace zephra::teams
