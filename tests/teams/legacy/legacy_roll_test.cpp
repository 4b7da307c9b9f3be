/*
 * Tests the roll that turns a finished league into its next season in a new folder beside the old
 * one, and the steps it is made of: the checks beforehand, the retirements and the joining of
 * traded players' partial records. Whole rolls are compared by snapshots of folders, while the
 * single steps run in place on the test league. They share the state behind Legacy(), the opened
 * league tables and the current league folder, so the order of setting up, opening and rolling
 * matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <deque>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "generator/demo_league.h"
#include "generator/legacy_history.h"
#include "store/league/open/league_file_check.h"
#include "store/league/open/league_opening.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_team_loader.h"
#include "store/records/league/draft_log_record.h"
#include "store/records/league/league_rules_record.h"
#include "store/basics/random.h"
#include "store/setup/folders_state.h"
#include "support/fixed_clock.h"
#include "support/draws/pinned_draws.h"
#include "teams/league_tools/league_tools_test.h"
#include "teams/legacy/legacy_retirements.h"
#include "teams/legacy/legacy_marks.h"
#include "teams/legacy/legacy_roll.h"
#include "teams/legacy/legacy_snip.h"
#include "teams/legacy/legacy_state.h"
#include "teams/legacy/rookie_table.h"

namespace zephra::teams {
namespace {

namespace fs = std::filesystem;

using Snapshot = std::map<std::string, std::string>;

// Binary mode keeps line ends as they are, so that comparisons are exact. A missing file reads as
// empty text, the same as an empty one.
std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every file under a folder by its path inside it, with its bytes.
Snapshot TakeSnapshot(const fs::path& folder) {
  Snapshot files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    // Folders are not entries of their own, so an empty folder does not show in a snapshot.
    if (entry.is_regular_file()) files[fs::relative(entry.path(), folder).string()] = Bytes(entry.path());
  }
  return files;
}

std::vector<std::string> Lines(const fs::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file, std::ios::binary);
  for (std::string line; std::getline(in, line);) {
    // The file is opened in binary, so the carriage return of a Windows line end is still there
    // and is taken off here.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

class LegacyRollTest : public test::LeagueToolsTest {
 protected:
  void SetUp() override {
    test::LeagueToolsTest::SetUp();
    Legacy() = LegacyRollState{};
    // The history file is written anew for each test, because one of them deletes it. It goes into
    // the program folder and not the league's.
    generator::WriteLegacyHistory(store::Folders().ProgramFolder / kRookieFile, generator::ModernEraRow());
  }
  fs::path NewFolder() const { return leagueFolder_.parent_path() / "Tiny League-002"; }
  // Reads the record from the given folder's file and not from the open league, so the old and the
  // new league can be checked side by side.
  store::LeagueRulesRecord Rules(const fs::path& folder) const {
    return store::RecordFile(folder / store::kRulesFile, store::kRulesRecordLength).Read<store::LeagueRulesRecord>(1);
  }
  bool Roll() {
    // A successful roll leaves the new folder as the current one. Pointing back to the old league
    // first is what lets a second roll start from the same place and not from the season just
    // made.
    store::Folders().LeagueFolder = leagueFolder_;
    store::OpenLeague();
    store::LoadLeagueTeams();
    return RollLegacyLeague(false);
  }
  // Fixes the date in the headings of the text files and keeps it from differing between two rolls
  // that must match byte for byte.
  const test::FixedClock clock_{2026, 1, 15};
};

TEST_F(LegacyRollTest, ARollMakesTheNextSeasonAndLeavesTheOldLeagueButItsMarks) {
  const store::PlayerRecord veteran = Player(FirstRostered(1));
  const Snapshot before = TakeSnapshot(leagueFolder_);
  dialogs_.yesNoAnswers = {true};
  ASSERT_TRUE(Roll());
  EXPECT_EQ(dialogs_.shown.back().text, "Your New Season Is Ready! \n\n" + NewFolder().string() + "/");

  const Snapshot after = TakeSnapshot(leagueFolder_);
  for (const auto& [name, bytes] : before) {
    // The rules file is the one file of the old league that may change, as it takes the mark of
    // having been rolled; it is checked field by field below.
    if (name == store::kRulesFile) continue;
    EXPECT_EQ(after.at(name), bytes) << name;
  }
  store::LeagueRulesRecord old = Rules(leagueFolder_);
  // 123 marks the old league as rolled and brings up the overwrite question next time. The new
  // league carries 0 there and can be rolled in its turn.
  EXPECT_EQ(LegacyRolledMark(old), 123);
  EXPECT_EQ(old.LegacySeasonNumber, 0);
  store::LeagueRulesRecord rules = Rules(NewFolder());
  EXPECT_EQ(rules.LegacyRollMarker, 111);
  EXPECT_EQ(rules.LegacySeasonNumber, 2);
  EXPECT_EQ(LegacyRolledMark(rules), 0);
  EXPECT_EQ(rules.RosterLimitChoice, 26);
  EXPECT_EQ(store::Folders().LeagueFolder, NewFolder().string() + "/");

  int rookies = 0;
  store::RecordFile players(NewFolder() / store::kPlayerFile, store::kPlayerRecordLength);
  for (int n = 1; n <= players.CountRecordsRounded(); ++n) {
    const store::PlayerRecord p = players.Read<store::PlayerRecord>(n);
    // A new rookie is recognized as a free agent whose original team is "R". The league played
    // 2019, so his season must be 2020.
    if (p.Team == store::kFreeAgentTeam && p.OriginalTeam.Str() == "R") {
      ++rookies;
      EXPECT_EQ(p.Season, 2020);
    }
    EXPECT_EQ(p.BattingExtra[2].G, 0);
  }
  EXPECT_EQ(rookies, generator::kFullRookieClass);
  // The old league is unchanged, so its first rostered number is still the veteran's, and the roll
  // keeps him under that number. He may have retired, which leaves team 0, so his age is checked
  // just when he has a team; his season moves on either way.
  const store::PlayerRecord aged = players.Read<store::PlayerRecord>(FirstRostered(1));
  if (aged.Team != 0) {
    EXPECT_EQ(aged.Age, veteran.Age + 1);
  }
  EXPECT_EQ(aged.Season, veteran.Season + 1);

  const std::vector<std::string> rookieLines = Lines(NewFolder() / "Rookies.txt");
  // Stops the test before the lines are indexed. One line is the heading, so two mean that
  // something was listed below it.
  ASSERT_GE(rookieLines.size(), 2u);
  EXPECT_EQ(rookieLines[0], "Rookies: 01-15-2026 " + NewFolder().string() + "/");
  EXPECT_EQ(Lines(NewFolder() / "Retirements.txt").at(0), "Retirements: 01-15-2026 " + NewFolder().string() + "/");

  const auto log =
      store::RecordFile(NewFolder() / store::kDraftLogFile, store::kDraftLogRecordLength).Read<store::DraftLogRecord>(1);
  EXPECT_EQ(log.Rounds, 10);
  EXPECT_EQ(log.DraftStyle, 2);
  // Four teams pick in each of ten rounds. Position 5 and round 11 must be zero, so nothing is
  // left over beyond the draft's real size.
  for (int round = 1; round <= 10; ++round) {
    for (int position = 1; position <= 4; ++position) EXPECT_NE(log.DraftOrder(round, position), 0);
    EXPECT_EQ(log.DraftOrder(round, 5), 0);
  }
  EXPECT_EQ(log.DraftOrder(11, 1), 0);
  EXPECT_EQ(Team(1).Season + 1, store::RecordFile(NewFolder() / store::kTeamFile, store::kTeamRecordLength)
                                    .Read<store::TeamRecord>(1)
                                    .Season);
}

TEST_F(LegacyRollTest, AnOverwriteRebuildsTheSameFolderByteForByte) {
  store::SeedRandom(11);
  dialogs_.yesNoAnswers = {true};
  ASSERT_TRUE(Roll());
  const Snapshot first = TakeSnapshot(NewFolder());
  // The same seed as before the first roll repeats its draws, which is what makes equal bytes
  // possible.
  store::SeedRandom(11);
  dialogs_.yesNoAnswers = {true, true};
  ASSERT_TRUE(Roll());
  // The second roll ends with three dialogs: the overwrite question, the confirmation and the
  // closing message. Counting back from the end passes over those of the first roll.
  EXPECT_EQ(dialogs_.shown[dialogs_.shown.size() - 3].text,
            "This league has already been rolled to the next season!\n\nOverwrite existing league?");
  EXPECT_EQ(TakeSnapshot(NewFolder()), first);
  EXPECT_FALSE(fs::exists(leagueFolder_.parent_path() / "Tiny League-002-002"));
}

TEST_F(LegacyRollTest, WithoutADraftTheNewDraftLogIsEmpty) {
  // The file is still created, with no bytes in it; file_size would throw if it were missing.
  Legacy().DraftRounds = 0;
  dialogs_.yesNoAnswers = {true};
  ASSERT_TRUE(Roll());
  EXPECT_EQ(fs::file_size(NewFolder() / store::kDraftLogFile), 0u);
}

TEST_F(LegacyRollTest, ANoToAnyQuestionChangesNoFile) {
  struct Case {
    const char* what;
    bool unfinished;
    bool rolled;
    std::deque<bool> answers;
  };
  // The rolled case comes last because its mark stays in the rules file and would bring up an
  // extra question in the cases after it.
  const Case cases[] = {
      {"season not complete", true, false, {false}},
      {"create season", false, false, {false}},
      {"already rolled", false, true, {false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.rolled) {
      store::RecordFile file(File(store::kRulesFile), store::kRulesRecordLength);
      store::LeagueRulesRecord rules = file.Read<store::LeagueRulesRecord>(1);
      LegacyRolledMark(rules) = 123;
      file.Write(1, rules);
    }
    // Taken after the mark is written but before the league is opened, so opening it must not
    // change a file either.
    const Snapshot before = TakeSnapshot(DataRoot());
    dialogs_.yesNoAnswers = c.answers;
    store::Folders().LeagueFolder = leagueFolder_;
    store::OpenLeague();
    EXPECT_FALSE(RollLegacyLeague(c.unfinished));
    EXPECT_EQ(TakeSnapshot(DataRoot()), before);
  }
}

// The three questions of an unfinished season rolled again each warn with the error icon.
TEST_F(LegacyRollTest, EachQuestionShowsTheErrorIcon) {
  store::RecordFile file(File(store::kRulesFile), store::kRulesRecordLength);
  store::LeagueRulesRecord rules = file.Read<store::LeagueRulesRecord>(1);
  LegacyRolledMark(rules) = 123;
  file.Write(1, rules);
  store::Folders().LeagueFolder = leagueFolder_;
  store::OpenLeague();
  // Two yes answers lead through the warnings about the unfinished season and the earlier roll,
  // and the no falls on the final confirmation. That way all three are shown and nothing is
  // rolled.
  dialogs_.yesNoAnswers = {true, true, false};
  EXPECT_FALSE(RollLegacyLeague(true));
  ASSERT_EQ(dialogs_.shown.size(), 3u);
  const char* titles[] = {"This season has not been completed! Retirements will be limited.\n\nContinue?",
                          "This league has already been rolled to the next season!\n\nOverwrite existing league?",
                          "Please Confirm!"};
  for (std::size_t asked = 0; asked < 3; ++asked) {
    EXPECT_EQ(dialogs_.shown[asked].title, titles[asked]);
    EXPECT_EQ(dialogs_.shown[asked].icon, platform::DialogIcon::Critical) << dialogs_.shown[asked].text;
  }
}

TEST_F(LegacyRollTest, TheChecksOfferRealRookiesOnlyForOneSeasonBeforeTheEdition) {
  struct Case {
    int season1;
    int season41;
    bool available;
    const char* tip;
  };
  // The rookies wanted are those of the year after the league's season: 2019 asks for 2020, which
  // is there, and 2025 for 2026, which is not. Teams 1 and 2 differing from 41 and 42 makes a
  // mixed league, which is refused whatever the year.
  const Case cases[] = {
      {2019, 2019, true, " Real Rookies Available "},
      {2019, 2018, false, " Real Rookies Not Available For Mixed Era Leagues "},
      {2025, 2025, false, " Real Rookies Not Available "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.season41);
    // The seasons are set in the tables in memory and not in the team file, so the check has to
    // read the open league.
    store::Teams(1).Season = static_cast<std::int16_t>(c.season1);
    store::Teams(2).Season = static_cast<std::int16_t>(c.season1);
    store::Teams(41).Season = static_cast<std::int16_t>(c.season41);
    store::Teams(42).Season = static_cast<std::int16_t>(c.season41);
    const LegacyRollChecks checks = CheckLegacyRoll();
    EXPECT_EQ(checks.RealRookiesAvailable, c.available);
    EXPECT_EQ(checks.RealRookiesTip, c.tip);
    EXPECT_FALSE(checks.HistoricalFileMissing);
    // The caption follows the second pair of teams, so the mixed case names 2019, from 2018,
    // although the offer is refused.
    EXPECT_EQ(checks.RealRookiesCaption, "Add Real Rookies From " + std::to_string(c.season41 + 1) + ".");
    EXPECT_TRUE(checks.SeasonNotFinished);
  }
}

TEST_F(LegacyRollTest, AMissingHistoricalFileIsToldAndNotCreated) {
  fs::remove(store::Folders().ProgramFolder / kRookieFile);
  const LegacyRollChecks checks = CheckLegacyRoll();
  EXPECT_TRUE(checks.HistoricalFileMissing);
  EXPECT_EQ(dialogs_.shown.back().title, "'LegacyBaseballRookies.dat'file missing!");
  EXPECT_FALSE(fs::exists(store::Folders().ProgramFolder / kRookieFile));
}

TEST_F(LegacyRollTest, WithTheBoxClearOnlyFreeAgentsAreListed) {
  const int n = PlayerCount() + 1;
  ChangePlayer(n, [](store::PlayerRecord& p) {
    p.LastName.Set("Elder");
    p.FirstName.Set("Abe");
    p.Age = 50;
    p.Season = 2019;
    p.Team = store::kFreeAgentTeam;
  });
  Legacy().RetireRostered = false;
  // Pointing the new season at the league's own folder runs the retirements in place, without a
  // roll, and puts their list there.
  Legacy().NewSeasonFolder = leagueFolder_;
  const test::PinnedDraws draws(std::map<int, int>{{2, 1}});
  LegacyRetirePlayers();
  const std::vector<std::string> lines = Lines(leagueFolder_ / "Retirements.txt");
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[1], "");
  // The heading and a blank line come first, so the entries start at index 2. Finding the text at
  // position 0 means the line begins with it, so a rostered player in the list would fail here.
  for (std::size_t i = 2; i < lines.size(); ++i) EXPECT_EQ(lines[i].rfind("Free Agent ", 0), 0u) << lines[i];
  EXPECT_NE(std::ranges::find(lines, "Free Agent Elder,Abe 50"), lines.end());
  EXPECT_EQ(Player(n).Team, 0);
  EXPECT_NE(Player(FirstRostered(1)).Team, 0);
}

// A rostered player who retires leaves his team's roster, so the new
// league does not read as damaged when it opens (a roster naming a player of
// no team, or a rookie given his record).
TEST_F(LegacyRollTest, ARetiredRosteredPlayerLeavesHisTeamsRoster) {
  const int n = FirstRostered(1);
  ASSERT_GT(n, 0);
  ChangePlayer(n, [](store::PlayerRecord& p) { p.Age = 50; });
  Legacy().RetireRostered = true;
  Legacy().NewSeasonFolder = leagueFolder_;
  // The league is opened after the age has been changed, so the tables in memory hold the same
  // player as the file.
  store::OpenLeague();
  store::LoadLeagueTeams();
  LegacyRetirePlayers();
  EXPECT_EQ(Player(n).Team, store::kNoTeam);
  const store::TeamRecord team = Team(1);
  // The player's team number and the team's roster are two records of one fact. Clearing the
  // number alone would leave a roster naming a player of no team, which the file check below
  // reports as a problem.
  EXPECT_EQ(std::ranges::find(team.Roster, n), team.Roster.end()) << n;
  EXPECT_EQ(store::LeagueRecordFilesProblem(leagueFolder_), "");
}

TEST_F(LegacyRollTest, ATradedPlayerJoinsTheTeamOfHisLaterAvailability) {
  // Appends one record of the same man and returns its number. The three share name, age and
  // season and differ in team, at-bats and last month, which is what the joining has to decide by.
  const auto add = [&](int team, int atBats, int toMonth) {
    const int n = PlayerCount() + 1;
    ChangePlayer(n, [&](store::PlayerRecord& p) {
      p.FirstName.Set("Joe");
      p.LastName.Set("Traded");
      p.Bats.Set("B");
      p.Throws.Set("R");
      p.Age = 30;
      p.Season = 2019;
      p.Team = static_cast<std::int16_t>(team);
      p.TeamMigrated = 251;
      p.Batting(1, 2).AB = static_cast<std::int16_t>(atBats);
      p.AvailableToMonth = static_cast<std::uint8_t>(toMonth);
      p.AvailableToDay = 30;
    });
    // A rostered player is also entered in the first empty slot of his team, so that both sides
    // agree as in a real league. Free agents get no slot here.
    if (team != store::kFreeAgentTeam) {
      ChangeTeam(team, [n](store::TeamRecord& t) {
        for (int slot = 1; slot <= 100; ++slot) {
          if (t.Roster[slot] == 0) {
            t.Roster[slot] = static_cast<std::int16_t>(n);
            return;
          }
        }
      });
    }
    return n;
  };
  const int early = add(1, 400, 6);
  const int late = add(41, 100, 9);
  // The whole season is the free agent's record, with 400 + 100 = 500 at-bats. He goes to team 41,
  // whose part lasted until September, although team 1 had four times the at-bats until June. Both
  // partial records end on no team.
  const int whole = add(store::kFreeAgentTeam, 500, 9);
  LegacyRemovePartials();
  EXPECT_EQ(Player(early).Team, 0);
  EXPECT_EQ(Player(late).Team, 0);
  EXPECT_EQ(Player(whole).Team, 41);
  // The "B" he was given for both sides is turned into "S" along the way.
  EXPECT_EQ(Player(whole).Bats.Str(), "S");
  // The joining also notes in the shared state that it has run.
  EXPECT_TRUE(Legacy().CombinedCheck);
}

}  // namespace
}  // namespace zephra::teams
