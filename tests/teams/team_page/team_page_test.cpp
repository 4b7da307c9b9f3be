/*
 * Tests the texts, lists and pictures of the team page. Most tests write team, player, game or
 * setup records into the shared store, call one builder and compare the finished strings, often by
 * column position. Some builders also write to the store, such as BuildTeamTab, which sets the
 * stat set and clears damaged counters. The history tests go through encyclopedia files in the
 * data folder, and the picture tests through small files whose size decides whether they are
 * shown.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "narration/vocabulary/report_names.h"
#include "store/league/teams/league_teams.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "store/state/state.h"
#include "store/stats/careers/encyclopedia_files.h"
#include "teams/card/history/history_names.h"
#include "teams/team_page/games_list.h"
#include "teams/team_page/team_header.h"
#include "teams/team_page/team_history.h"
#include "teams/team_page/team_pictures.h"
#include "teams/roster/roster_screen_test.h"
#include "teams/team_page/team_tab.h"

namespace zephra::teams {
namespace {

using TeamPageTest = RosterScreenTest;

TEST(TeamHeaderTitleTest, PutsTheSeasonBeforeTheCity) {
  struct Case {
    const char* city;
    int season;
    const char* title;
  };
  // A two-digit prefix is replaced by the full season when it matches the season's last two
  // digits: "85" with 1885 gives "1885". With 1999 the "00" does not match, and the text is left
  // alone instead of gaining a second number. Trailing blanks are dropped.
  const Case cases[] = {
      {"27 Boston", 1927, "1927 Boston"}, {"00 Boston", 2000, "2000 Boston"}, {"Boston", 1948, "1948 Boston"},
      {"00 Boston", 1999, "00 Boston"},   {"85 Boston", 1885, "1885 Boston"}, {"05 Boston", 2005, "2005 Boston"},
      {"1927 Boston", 1927, "1927 Boston"}, {"Boston         ", 1950, "1950 Boston"},
  };
  for (const Case& c : cases) EXPECT_EQ(SeasonAndCity(c.city, c.season), c.title) << c.city;
}

TEST_F(TeamPageTest, HeaderShowsALosingStreakOfFourAndTheRecord) {
  store::TeamRecord& team = store::Teams(kTeam);
  // A negative streak counts losses, a positive one wins.
  team.Streak = -4;
  team.Wins = 10;
  team.Losses = 12;
  // Hitting streaks are cleared because a long one would take the caption in place of the team's
  // streak.
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) store::Sides().SidePlayers(1, slot).BattingExtra[2].HitStreak = 0;
  const TeamHeaderTexts header = BuildTeamHeader();
  EXPECT_EQ(header.StreakCaption, " 4 Game Losing Streak ");
  EXPECT_NE(header.Title.find("    10-12"), std::string::npos) << header.Title;
  EXPECT_EQ(header.WindowCaption.rfind(team.City.Str() + " Roster       Manager: ", 0), 0u);

  team.Streak = 2;
  const std::vector<int> slots = TeamSlots(1);
  // A player's streak takes the caption when it is above twice the team's: here 12 against 2 x 2 =
  // 4.
  store::Sides().SidePlayers(1, slots[0]).BattingExtra[2].HitStreak = 12;
  EXPECT_EQ(BuildTeamHeader().StreakCaption,
            " " + store::Sides().SidePlayers(1, slots[0]).LastName.Str() + " 12 Game Hitting Streak ");
  team.Streak = 6;  // 12 is not above twice 6
  EXPECT_EQ(BuildTeamHeader().StreakCaption, " 6 Game Winning Streak ");
}

// Builds a score in which index 1 is the visitor and index 2 the home team. The records and
// pitcher names are fixed, distinct texts, so a test can see which side's text landed in a column.
// Callers change the game of the day or playoff mark afterwards.
store::GameScoreRecord Game(int visitor, int home, int visitorRuns, int homeRuns, int innings) {
  store::GameScoreRecord score;
  score.Game.VisitorTeam = static_cast<std::uint8_t>(visitor);
  score.Game.HomeTeam = static_cast<std::uint8_t>(home);
  score.Game.Month = 5;
  score.Game.Day = 7;
  score.Game.GameOfDay = 1;
  score.Game.Runs[1] = static_cast<std::uint8_t>(visitorRuns);
  score.Game.Runs[2] = static_cast<std::uint8_t>(homeRuns);
  score.Game.InningsPlayed = static_cast<std::uint8_t>(innings);
  score.Game.TeamRecords[1].Set("12-8");
  score.Game.TeamRecords[2].Set("9-11");
  score.Game.WinningPitcherText.Set("Winner");
  score.Game.LosingPitcherText.Set("Loser");
  score.Game.SavePitcherText.Set("Saver");
  return score;
}

TEST_F(TeamPageTest, PlayedGameLinesShowInningsPlayoffMarkAndResult) {
  struct Case {
    int innings;
    bool playoff;
    int runs;
    int opponentRuns;
    const char* inningsField;
    char result;
  };
  // Nine innings leave the field blank, while longer and shorter games show their count
  // right-aligned in five characters. The level 3-3 score shows that whatever is not a win is
  // marked 'L'.
  const Case cases[] = {{10, false, 5, 3, " (10)", 'W'}, {7, false, 2, 4, "  (7)", 'L'},
                        {9, false, 6, 1, "     ", 'W'},  {9, true, 3, 3, "     ", 'L'}};
  for (const Case& c : cases) {
    store::GameScoreRecord score = Game(kTeam, 2, c.runs, c.opponentRuns, c.innings);
    if (c.playoff) score.Game.PlayoffMark.Set("P");
    const std::string line = PlayedGameLine(score, kTeam, false);
    // The line has a fixed width, and the checks below read it by offset. A field that grew by one
    // character would shift those after it.
    ASSERT_EQ(line.size(), 111u) << line;
    EXPECT_EQ(line.substr(0, 2), c.playoff ? "P-" : "  ");
    EXPECT_EQ(line.substr(2, 8), "May  7 @");
    // Raw is compared instead of Str because the column holds the city with its padding, 15
    // characters in all.
    EXPECT_EQ(line.substr(10, 15), std::string(store::Teams(2).City.Raw()));
    EXPECT_EQ(line[26], c.result) << line;
    EXPECT_EQ(line.substr(33, 5), c.inningsField) << line;
    EXPECT_EQ(line.substr(39, 7), "12-8   ");
    EXPECT_EQ(line.substr(49, 6), "Winner");
  }
  // Seen from the home side the record and site are the home team's.
  const std::string home = PlayedGameLine(Game(kTeam, 2, 5, 3, 9), 2, false);
  EXPECT_EQ(home[9], ' ');
  EXPECT_EQ(home[26], 'L');
  EXPECT_EQ(home.substr(39, 4), "9-11");
}

TEST_F(TeamPageTest, GamesListOrdersADoubleHeaderAndRulesOffTheUnplayedGames) {
  store::LeagueTables& league = store::League();
  store::GameScoreRecord first = Game(kTeam, 2, 1, 2, 9);
  store::GameScoreRecord second = Game(2, kTeam, 3, 4, 9);
  second.Game.GameOfDay = 2;
  store::GameScoreRecord other = Game(3, 4, 1, 0, 9);
  // The scores are stored out of playing order, with a game between two other teams in the middle.
  // BoxListGames counts positions from 1, so this team's games are 1 and 3, and 2 must be missing.
  league.GameScores = {second, other, first};
  league.GameScoreCount = 3;
  league.ScheduleCount = 1;
  league.Schedule[1] = Game(kTeam, 2, 0, 0, 0).Game;
  league.Schedule[1].Month = 9;
  // Status 'U' marks the scheduled game as unplayed. It adds two lines to the list, the rule and
  // the game itself, which makes four with the two played games.
  store::SetStatus(league.Schedule[1], 'U');
  league.LeagueRules.UseDailyLineups = 1;

  store::Setup().GameLogSortChoice = 0;
  GamesList list = BuildGamesList(kTeam, {});
  EXPECT_EQ(list.BoxListGames, (std::vector<int>{1, 3}));
  ASSERT_EQ(list.Lines.size(), 4u);
  EXPECT_TRUE(IsGamesListRule(list.Lines[2]));
  EXPECT_EQ(list.Lines[2].size(), 199u);
  const std::string abbreviation = store::Teams(kTeam).Abbreviation.Str();
  EXPECT_EQ(list.Lines[3].substr(list.Lines[3].size() - 17 - abbreviation.size() - 3),
            " " + abbreviation + ": " + std::string(17, ' '));

  // Choice 1 puts the double header in order of the game of the day, so position 3 comes before
  // position 1.
  store::Setup().GameLogSortChoice = 1;
  // The opponent is given as "@BOS", but the expected line names it without the @.
  list = BuildGamesList(kTeam, {{1, "Starter Name", "@BOS", "Other Starter"}});
  EXPECT_EQ(list.BoxListGames, (std::vector<int>{3, 1}));
  EXPECT_NE(list.Lines[3].find(abbreviation + ": Starter Name        BOS: Other Starter"), std::string::npos)
      << list.Lines[3];

  // With no unplayed game left the rule goes as well, leaving just the two played games.
  league.Schedule[1].Status.Set("P");
  list = BuildGamesList(kTeam, {});
  EXPECT_EQ(list.Lines.size(), 2u);
}

TEST_F(TeamPageTest, RateLeadersNeedThreePointOnePlateAppearancesPerTeamGame) {
  // The limit itself qualifies: 3.1 x 100 games = 310, while 309 falls short by one.
  EXPECT_TRUE(QualifiesForBattingRates(310, 100));
  EXPECT_FALSE(QualifiesForBattingRates(309, 100));
  store::TeamRecord& team = store::Teams(kTeam);
  team.Wins = 60;
  team.Losses = 40;
  // The replay lines against both hands are cleared across the roster, so that no other batter can
  // lead a category.
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    store::PlayerRecord& p = store::Sides().SidePlayers(1, slot);
    p.Batting(2, 1) = {};
    p.Batting(2, 2) = {};
  }
  const std::vector<int> slots = TeamSlots(2);
  // With the rest of the line at zero, the at-bats are also the plate appearances, so a batter can
  // be set exactly on or below the limit.
  const auto give = [&](int slot, int atBats, int hits) {
    store::PlayerRecord& p = store::Sides().SidePlayers(1, slot);
    p.Batting(2, 2).AB = static_cast<std::int16_t>(atBats);
    p.Batting(2, 2).H = static_cast<std::int16_t>(hits);
  };
  give(slots[0], 309, 120);  // .388 over 309 plate appearances
  give(slots[1], 310, 90);   // .290 over 310
  const std::string second = " " + store::Sides().SidePlayers(1, slots[1]).FirstName.Str() + " " +
                             store::Sides().SidePlayers(1, slots[1]).LastName.Str();
  // The 60 wins and 40 losses set above make 100 games, so the better average at 309 is passed
  // over for .290.
  TeamTabTexts tab = BuildTeamTab();
  EXPECT_EQ(tab.TeamTabGames, 100);
  EXPECT_EQ(tab.BattingTitle, "Replay Batting Leaders");
  EXPECT_EQ(store::Cursor().StatSet, 2);
  EXPECT_EQ(tab.Batting[0].Label, "Avg");
  EXPECT_EQ(tab.Batting[0].Value, ".290");
  EXPECT_EQ(tab.Batting[0].Name, second);
  EXPECT_EQ(tab.Batting[3].Value, "310");  // at-bats lead counts everyone
  // One more at-bat qualifies the first batter, and 120 / 310 = .387 takes the lead.
  give(slots[0], 310, 120);
  tab = BuildTeamTab();
  EXPECT_EQ(tab.Batting[0].Value, ".387");
  EXPECT_EQ(tab.Batting[3].Value, "310");  // an equal later value does not lead
  EXPECT_NE(tab.Batting[3].Name.find(store::Sides().SidePlayers(1, slots[0]).LastName.Str()), std::string::npos);
}

TEST_F(TeamPageTest, TeamFiguresMarkUnevenStarterAndBullpenOutsAndClearDamagedCounters) {
  store::TeamRecord& team = store::Teams(kTeam);
  team.Wins = 50;
  team.Losses = 50;
  store::TeamPitchingTotals& p = team.PitchingTotals[2];
  p.Outs = 1200;
  p.ER = 100;
  p.StarterOuts = 800;
  p.StarterER = 80;
  // Starters and relievers together have 800 + 399 = 1199 outs against the team's 1200. That
  // single missing out puts the "-i" mark on both of their averages.
  p.RelieverOuts = 399;
  p.RelieverER = 20;
  team.BattingTotals[2].SB = 1200;
  team.BattingTotals[2].CS = 30;
  TeamTabTexts tab = BuildTeamTab();
  // Earned run averages are runs x 27 / outs: 100 x 27 / 1200 = 2.25 for the team, 80 x 27 / 800 =
  // 2.70 for starters and 20 x 27 / 399 = 1.35 for relievers.
  EXPECT_EQ(tab.TeamStats[8][1], "2.25");
  EXPECT_EQ(tab.TeamStats[9][1], "2.70-i");
  EXPECT_EQ(tab.TeamStats[10][1], "1.35-i");
  EXPECT_EQ(tab.TeamStats[6][1], "0.0");
  // The correction reaches the team record itself: building the tab sets the caught-stealing
  // counter from 30 to 0.
  EXPECT_EQ(team.BattingTotals[2].CS, 0);
  // A negative count cannot give an average, so the cell is blank and the tab reports its
  // statistics as incomplete.
  p.ER = -5;
  tab = BuildTeamTab();
  EXPECT_FALSE(tab.StatsComplete);
  EXPECT_EQ(tab.TeamStats[8][1], "");
}

// Damaged earned runs stop the pitching figures only: the steal share
// above them is still shown.
TEST_F(TeamPageTest, NegativeEarnedRunsLeaveTheStealShareShown) {
  store::TeamRecord& team = store::Teams(kTeam);
  team.Wins = 50;
  team.Losses = 50;
  team.PitchingTotals[2].ER = -5;
  team.BattingTotals[2].SB = 30;
  team.BattingTotals[2].CS = 10;
  const TeamTabTexts tab = BuildTeamTab();
  EXPECT_FALSE(tab.StatsComplete);
  // 30 steals in 30 + 10 attempts give 75.0.
  EXPECT_EQ(tab.TeamStats[6][1], "75.0");
  EXPECT_EQ(tab.TeamStats[8][1], "");
}

TEST(TeamHistoryTextTest, InningsAndAllTimeRecord) {
  // The digit after the point counts outs, not tenths: 770 outs are 256 innings and 2 outs. Full
  // innings carry no point, as 771 = 3 x 257 shows.
  EXPECT_EQ(HistoryInningsText(770), "256.2");
  EXPECT_EQ(HistoryInningsText(771), "257");
  EXPECT_EQ(HistoryInningsText(769), "256.1");
  EXPECT_EQ(AllTimeRecordText(1234, 1000), " All-Time: 1234-1000 .552 ");
  // Without games there is no percentage to work out, and the text is empty.
  EXPECT_EQ(AllTimeRecordText(0, 0), "");
}

TEST_F(TeamPageTest, HistoryListsTheFranchiseInSeasonOrderUnderItsOtherAbbreviations) {
  narration::LoadReportNames();
  store::Setup().CurrentEncyclopedia = 1;
  store::Setup().EncyclopediaNames[1].Set("Career");
  const std::string abbreviation = store::Teams(kTeam).Abbreviation.Str();
  // This second abbreviation is what ties the 1950 record, filed under "OLD", to the team.
  store::Managers(kTeam).Aka[2].Set("OLD");
  const auto season = [&](int year, const char* abbr, int wins, int losses, std::uint8_t mark) {
    store::TeamRecord r;
    r.City.Set("Somewhere");
    r.Season = static_cast<std::int16_t>(year);
    r.Abbreviation.Set(abbr);
    r.Wins = static_cast<std::int16_t>(wins);
    r.Losses = static_cast<std::int16_t>(losses);
    r.RealWins = 2;
    r.Field88 = mark;
    r.PitchingTotals[2].Outs = 770;
    return r;
  };
  // The file must carry the encyclopedia's name followed by "-Team" for the history to find it,
  // and records in it are numbered from 1.
  store::RecordFile file(store::Folders().DataRoot / "Career-Team", store::kTeamRecordLength);
  file.Write(1, season(1990, abbreviation.c_str(), 90, 72, 0));
  file.Write(2, season(1950, "OLD", 80, 74, 0));
  file.Write(3, season(1960, "XYZ", 70, 84, 0));
  // This record and the next two stay out of the general view for different reasons: a foreign
  // abbreviation, no games played, and the mark 251 on a second 1990 record.
  file.Write(4, season(1970, abbreviation.c_str(), 0, 0, 0));
  file.Write(5, season(1990, abbreviation.c_str(), 8, 3, 251));
  TeamHistory history = BuildTeamHistory({HistoryView::General, false, false});
  ASSERT_EQ(history.Rows.size(), 2u);
  EXPECT_EQ(history.Rows[0][0], "1950");
  EXPECT_EQ(history.Rows[1][0], "1990");
  // Rows are sorted by season, so RowRecords keeps the way back to the file: the 1950 row came
  // from record 2.
  EXPECT_EQ(history.RowRecords, (std::vector<int>{2, 1}));
  EXPECT_EQ(history.Rows[0][8], "2nd");
  // The total is 90 + 80; the 8 wins of the marked record are not added.
  EXPECT_EQ(history.AllTimeWins, 170);
  history = BuildTeamHistory({HistoryView::Pitching, false, true});
  ASSERT_EQ(history.Rows.size(), 1u);
  EXPECT_EQ(history.Rows[0][8], "256.2");
  // The second option limits the list to seasons no later than the team's current one.
  history = BuildTeamHistory({HistoryView::General, true, false});
  const int current = store::Teams(kTeam).Season;
  for (const auto& row : history.Rows) EXPECT_LE(std::stoi(row[0]), current);

  // An encyclopedia name is a file name in the data folder, never a path.
  store::Setup().EncyclopediaNames[1].Set("../Career");
  EXPECT_EQ(EncyclopediaTeamFile(), "");
  EXPECT_TRUE(BuildTeamHistory({}).Rows.empty());
}

TEST_F(TeamPageTest, TheHistoryTabsReadTheFilesOfTheEncyclopediasFileSet) {
  const std::filesystem::path root = store::Folders().DataRoot;
  // The file on disk is in lower case while the setup says "Classic": the lookup must return the
  // name as it stands on disk. No season file exists, so that path keeps the setup's spelling.
  std::ofstream(root / "classic-team", std::ios::binary) << "x";
  struct Case {
    int stored;
    const char* name;
    std::filesystem::path teams, seasons;  // empty: none
  };
  const Case cases[] = {
      {1, "Classic", root / "classic-team", root / "Classic"},
      {0, "Classic", root / "classic-team", root / "Classic"},  // a stored 0 is slot 1
      {60, "Classic", root / "classic-team", root / "Classic"},  // so is one past the last slot
      {1, "../Classic", {}, {}},
      {1, "", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.stored) + " " + c.name);
    store::Setup().CurrentEncyclopedia = static_cast<std::uint8_t>(c.stored);
    store::Setup().EncyclopediaNames[1].Set(c.name);
    EXPECT_EQ(EncyclopediaTeamFile(), c.teams);
    EXPECT_EQ(EncyclopediaSeasonFile(), c.seasons);
    // Both lookups must agree with the store's own file set, where no value corresponds to two
    // empty paths.
    const std::optional<store::EncyclopediaPaths> files = store::CurrentEncyclopediaFiles();
    EXPECT_EQ(EncyclopediaTeamFile(), files ? files->Teams : std::filesystem::path());
    EXPECT_EQ(EncyclopediaSeasonFile(), files ? files->Players : std::filesystem::path());
  }
}

// Opening the stream truncates the file, so a second call with the same path replaces the earlier
// size. The content is filler, since the tests depend on the length.
void WriteBytes(const std::filesystem::path& path, std::size_t count) {
  std::ofstream(path, std::ios::binary) << std::string(count, 'x');
}

TEST_F(TeamPageTest, LogoNeedsMoreThanTenBytesAndAPlainName) {
  const std::filesystem::path folder = store::Folders().LogoFolder;
  std::filesystem::create_directories(folder);
  store::Teams(kTeam).LogoFile.Set("ZLogo.jpg");
  WriteBytes(folder / "ZLogo.jpg", 10);
  EXPECT_TRUE(TeamLogoPicture(kTeam).empty());
  WriteBytes(folder / "ZLogo.jpg", 11);
  EXPECT_EQ(TeamLogoPicture(kTeam), folder / "ZLogo.jpg");
  store::Teams(kTeam).LogoFile.Set("ZLogo.txt");
  EXPECT_TRUE(TeamLogoPicture(kTeam).empty());
  // The file exists and is large enough, so the refusal below can come only from the name that
  // leaves the logo folder.
  WriteBytes(folder.parent_path() / "Outside.jpg", 100);
  store::Teams(kTeam).LogoFile.Set("../Outside.jpg");
  EXPECT_TRUE(TeamLogoPicture(kTeam).empty());
}

TEST_F(TeamPageTest, UniformNamesNeedSixCharactersAndNoLeadingBlank) {
  const std::filesystem::path folder = store::Folders().UniformFolder;
  std::filesystem::create_directories(folder);
  // Both "A.jpg" and "AB.jpg" have 60 bytes, so the five-character name is refused for its length
  // alone. "Small.jpg" has a fitting name and fails by its 49 bytes.
  WriteBytes(folder / "A.jpg", 60);
  WriteBytes(folder / "AB.jpg", 60);
  WriteBytes(folder / "Small.jpg", 49);
  struct Case {
    const char* name;
    bool shown;
  };
  const Case cases[] = {{"A.jpg", false}, {"AB.jpg", true}, {" AB.jpg", false}, {"Small.jpg", false}};
  for (const Case& c : cases) {
    store::Managers(kTeam).UniformFiles[1].Set(c.name);
    EXPECT_EQ(!UniformPicture(kTeam, 1).empty(), c.shown) << c.name;
  }
}

TEST(PhotoStripTest, CapacityRoundsThePlacesThatFitAndStopsAtTwenty) {
  // A place is the label's width and 1.5 times the first label's offset: 130.
  EXPECT_EQ(PhotoStripCapacity(2.4 * 130, 100, 20), 2);
  // A half place rounds up, so 2.5 places give three photos where 2.4 give two.
  EXPECT_EQ(PhotoStripCapacity(2.5 * 130, 100, 20), 3);
  EXPECT_EQ(PhotoStripCapacity(40 * 130, 100, 20), 20);
  // Zero sizes make a place zero wide; the result is 0 instead of a division by zero.
  EXPECT_EQ(PhotoStripCapacity(500, 0, 0), 0);
}

TEST_F(TeamPageTest, StripShowsAPhotoAboveFiftyBytesElseTheGenericPicture) {
  const std::filesystem::path folder = store::Folders().PhotoFolder;
  std::filesystem::create_directories(folder);
  const int slot = TeamSlots(1)[0];
  store::PlayerRecord& p = store::Sides().SidePlayers(1, slot);
  p.PhotoFile.Set("ZPhoto.jpg");
  WriteBytes(folder / "ZPhoto.jpg", 50);
  EXPECT_EQ(StripPicture(1, slot).Shown, PlayerPicture::Kind::Generic);
  WriteBytes(folder / "ZPhoto.jpg", 51);
  EXPECT_EQ(StripPicture(1, slot).Shown, PlayerPicture::Kind::Photo);
  // Slot 0 stands for no player and gives an empty place, not the generic picture.
  EXPECT_EQ(StripPicture(1, 0).Shown, PlayerPicture::Kind::Empty);
  // With no games at any of the nine positions, the label falls back to DH.
  for (int position = 1; position <= 9; ++position) p.Fielding(position, 1).G = 0;
  EXPECT_EQ(StripLabel(1, slot), p.LastName.Str() + "\nDH");
}

}  // namespace
}  // namespace zephra::teams
