/*
 * Opens leagues in a temporary data tree and checks the rules, folders, dialogs and files that
 * result. OpenLeague takes the league folder from Folders() and the season from the teams passed
 * in, fills in rule defaults, brings the draft log up to date and settles the schedule and photo
 * names. Rules reach the disk through SaveLeagueRules, which an ordinary opening leaves to others.
 * The remaining tests cover the roster warning, the choice of a schedule file, rules sent by a
 * peer, and writes that are skipped when nothing changed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "store/league/open/league_opening.h"
#include "store/league/league_players.h"
#include "store/league/schedule/schedule_file_name.h"
#include "store/records/record_file.h"
#include "store/setup/screen_state.h"
#include "store/setup/setup_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/files/raw_file.h"

namespace zephra::store {
namespace {

namespace fs = std::filesystem;

using test::ReadRaw;

class LeagueOpeningTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    Folders().DataRoot = folder_ / "data";
    Folders().LeagueFolder = folder_ / "data" / "My League";
    // The folder has to exist before opening, or the league counts as missing and the Seasons
    // league opens in its place.
    fs::create_directories(Folders().LeagueFolder);
  }

  // Builds the smallest set of teams an opening needs here: team 1, in the league, playing as side
  // one, so that its season is the one the defaults follow.
  static LeagueTeamsView TeamsOfSeason(int season) {
    LeagueTeamsView teams;
    teams.Teams[1].Season = season;
    teams.Teams[1].InLeague = true;
    teams.SideOneTeam = 1;
    return teams;
  }

  // Uses the league folder as it is at the time of the call, so the path changes once an opening
  // has switched folders.
  fs::path LeagueFile(const char* name) const { return Folders().LeagueFolder / name; }
};

TEST_F(LeagueOpeningTest, ANewLeagueOpensWithEveryDefaultAndTwiceAlike) {
  OpenLeague(TeamsOfSeason(2020));
  const LeagueTables& league = League();
  EXPECT_EQ(league.LeagueFolderName, "My League");
  EXPECT_EQ(league.LeagueRules.RosterLimitChoice, 12);
  EXPECT_EQ(league.LeagueRules.ScheduleSeasonYear, 2020);
  EXPECT_EQ(league.ScheduleFileName, "SKED.SKD");
  EXPECT_DOUBLE_EQ(league.PhotoHeightRatio, 1.5);
  // The stored choice is not the limit itself: in this league choice 12 goes with 26 active
  // players.
  EXPECT_EQ(league.ActiveRosterLimit, 26);
  EXPECT_EQ(league.PitcherLimit, 17);
  EXPECT_EQ(Folders().PhotoFolder, folder_ / "data" / "PlayerPhotos");
  EXPECT_TRUE(dialogs_.shown.empty());
  // Opening rewrites the draft log but never the rules.
  EXPECT_EQ(fs::file_size(LeagueFile("DRAFTLOG")), 2u * 30000u) << "its second record's 21842 bytes fill their slot";
  EXPECT_FALSE(fs::exists(LeagueFile("BBRULES")));

  // Comparing encoded records covers every stored byte, including fields that the test does not
  // name.
  const std::vector<std::uint8_t> rules = EncodeRecord(league.LeagueRules);
  const std::string draftLog = ReadRaw(LeagueFile("DRAFTLOG"));
  OpenLeague(TeamsOfSeason(2020));
  EXPECT_EQ(EncodeRecord(League().LeagueRules), rules);
  EXPECT_EQ(ReadRaw(LeagueFile("DRAFTLOG")), draftLog);
}

TEST_F(LeagueOpeningTest, SavedRulesReadBackByteForByte) {
  OpenLeague(TeamsOfSeason(1975));
  League().LeagueRules.League1Name.Set("Eastern");
  League().LeagueRules.EmptySlots594[3] = 77;
  SaveLeagueRules();
  const std::string saved = ReadRaw(LeagueFile("BBRULES"));
  // The record's 3922 bytes, then zeros to the end of its slot.
  ASSERT_EQ(saved.size(), 30000u);
  EXPECT_EQ(saved.substr(3922), std::string(30000 - 3922, '\0'));
  EXPECT_EQ(saved[594 + 4], 0);

  // The reset empties the store's memory, so Eastern can only come back from the file. The folders
  // have to be set again before the league can be opened.
  ResetStoreState();
  Folders().DataRoot = folder_ / "data";
  Folders().LeagueFolder = folder_ / "data" / "My League";
  OpenLeague(TeamsOfSeason(1975));
  EXPECT_EQ(League().LeagueRules.League1Name.Str(), "Eastern");
  SaveLeagueRules();
  EXPECT_EQ(ReadRaw(LeagueFile("BBRULES")), saved);
}

// A league of another encyclopedia than the one last open lets the opening
// screen repaint at once; one of the same leaves its flags alone.
TEST_F(LeagueOpeningTest, AnotherEncyclopediaLetsTheOpeningScreenRepaint) {
  OpenLeague(TeamsOfSeason(2020));
  League().LeagueRules.LeagueEncyclopedia = 2;
  SaveLeagueRules();
  for (const bool differs : {false, true}) {
    // The saved rules say encyclopedia 2. Starting from 2, both flags stay set; starting from 1,
    // both are cleared and the current encyclopedia becomes 2.
    store::Setup().CurrentEncyclopedia = differs ? 1 : 2;
    Screen().RefreshBlocked = true;
    Screen().RefreshSkipOnce = true;
    OpenLeague(TeamsOfSeason(2020));
    EXPECT_EQ(Screen().RefreshBlocked, !differs) << differs;
    EXPECT_EQ(Screen().RefreshSkipOnce, !differs) << differs;
    EXPECT_EQ(store::Setup().CurrentEncyclopedia, 2) << differs;
  }
}

TEST_F(LeagueOpeningTest, TheDraftLogIsConvertedAndWrittenBack) {
  DraftLogRecord log;
  log.Rounds = 50;
  // The order is stored in the legacy table alone. Conversion must carry the 17 to the same cell
  // of DraftOrder, cut 50 rounds to 40 and set the mark 199.
  log.LegacyOrder(3, 2) = 17;
  RecordFile(LeagueFile("DRAFTLOG"), 30000).Write(1, log);
  OpenLeague(TeamsOfSeason(1990));
  RecordFile file(LeagueFile("DRAFTLOG"), 30000);
  const DraftLogRecord written = file.Read<DraftLogRecord>(1);
  EXPECT_EQ(written.Rounds, 40);
  EXPECT_EQ(written.ConversionMark, 199);
  EXPECT_EQ(written.DraftOrder(3, 2), 17);
  // The file held one record before the opening, so record 2 was added by it, with the preferences
  // already started.
  EXPECT_EQ(file.Read<DraftPreferences>(2).DraftAgePreference[200], 1);
}

TEST_F(LeagueOpeningTest, APrivatePhotoFolderIsTheLeaguesOwn) {
  LeagueRulesRecord rules;
  rules.PrivatePhotoFolder = 1;
  RecordFile(LeagueFile("BBRULES"), 30000).Write(1, rules);
  OpenLeague(TeamsOfSeason(1990));
  // The league's own folder name is added below the common photo folder, and the opening creates
  // that directory.
  EXPECT_EQ(Folders().PhotoFolder, folder_ / "data" / "PlayerPhotos" / "My League");
  EXPECT_TRUE(fs::is_directory(Folders().PhotoFolder));
}

TEST_F(LeagueOpeningTest, AMissingLeagueIsReportedAndTheSeasonsLeagueOpens) {
  const fs::path missing = folder_ / "data" / "Gone";
  Folders().LeagueFolder = missing;
  OpenLeague(TeamsOfSeason(1990));
  EXPECT_EQ(Folders().LeagueFolder, folder_ / "data" / "Seasons");
  // Falling back writes the rules of the Seasons league at once, unlike the opening of an existing
  // league, which leaves BBRULES unwritten.
  EXPECT_TRUE(fs::exists(folder_ / "data" / "Seasons" / "BBRULES"));
  EXPECT_FALSE(fs::exists(missing));
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_NE(dialogs_.shown[0].text.find("Gone"), std::string::npos);
  EXPECT_EQ(League().LeagueRules.RulesInnings, 9);
}

TEST_F(LeagueOpeningTest, TheRemoteSideOfAnInternetGameKeepsTheHostsRules) {
  game::Game().IsInternetClient = true;
  // 7 innings is an allowed value other than the default 9, so it shows that the host's rules were
  // neither replaced nor reset.
  League().LeagueRules.RulesInnings = 7;
  OpenLeague(TeamsOfSeason(1990));
  SaveLeagueRules();
  EXPECT_EQ(League().LeagueRules.RulesInnings, 7);
  EXPECT_FALSE(fs::exists(LeagueFile("DRAFTLOG")));
  EXPECT_FALSE(fs::exists(LeagueFile("BBRULES")));
}

TEST_F(LeagueOpeningTest, TheRosterWarningIsAskedOncePerEdition) {
  OpenLeague(TeamsOfSeason(1990));
  // One answer, no, is supplied, which fits the single question expected.
  dialogs_.yesNoAnswers = {false};
  EXPECT_FALSE(WarnRosterChange());
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].kind, "yesno");
  EXPECT_EQ(dialogs_.shown[0].title, "Warning: League File Change Impact!");
  EXPECT_EQ(dialogs_.shown[0].text,
            "Warning! Making league roster changes may impact exporting and importing league files "
            "to and from a league commissioner!\r\rContinue?");
  // The edition is saved even though the answer was no. The second call finds it and returns true
  // without asking.
  EXPECT_EQ(RecordFile(LeagueFile("BBRULES"), 30000).Read<LeagueRulesRecord>(1).RosterWarningSeason, 2026);

  EXPECT_TRUE(WarnRosterChange());
  EXPECT_EQ(dialogs_.shown.size(), 1u);
}

TEST_F(LeagueOpeningTest, OnlyAPlainScheduleFileNameIsUsed) {
  struct Case {
    const char* requested;
    const char* used;
    bool rejected;
  };
  // Blanks around a name are cut off, and an empty name gives the default without counting as
  // rejected. Folder separators of either system, a colon, a missing dot, a missing stem or
  // another extension reject the name, and the default is used.
  const Case cases[] = {
      {"", "SKED.SKD", false},
      {"  1961.skd  ", "1961.skd", false},
      {"MY.SKD", "MY.SKD", false},
      {"SCHEDSKD", "SKED.SKD", true},
      {"../other/EVIL.SKD", "SKED.SKD", true},
      {"..\\EVIL.SKD", "SKED.SKD", true},
      {"/etc/x.SKD", "SKED.SKD", true},
      {".SKD", "SKED.SKD", true},
      {"A:B.SKD", "SKED.SKD", true},
      {"SKED.TXT", "SKED.SKD", true},
  };
  for (const Case& c : cases) {
    const ScheduleFileChoice choice = ChooseScheduleFile(c.requested);
    EXPECT_EQ(choice.Name, c.used) << c.requested;
    EXPECT_EQ(choice.Rejected, c.rejected) << c.requested;
  }
}

TEST_F(LeagueOpeningTest, ARefusedScheduleNameIsReportedOnce) {
  LeagueRulesRecord rules;
  rules.RulesScheduleName.Set("../../x.SKD");
  RecordFile(LeagueFile("BBRULES"), 30000).Write(1, rules);
  OpenLeague(TeamsOfSeason(1990));
  // The second opening must not repeat the dialog of the first.
  OpenLeague(TeamsOfSeason(1990));
  EXPECT_EQ(League().ScheduleFileName, "SKED.SKD");
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_NE(dialogs_.shown[0].text.find("SKED.SKD"), std::string::npos);
}

TEST_F(LeagueOpeningTest, PeerRulesAreClampedLikeALeagueFromDisk) {
  LeagueRulesRecord sent;
  // Defaults come first so that the markers are set. The odd values below then have to be
  // corrected by the range checks and not by a first filling-in of defaults.
  ApplyRuleDefaults(sent, RulesContextFor(TeamsOfSeason(1990)));
  sent.RulesInnings = 40;
  sent.PitchClock = 200;
  sent.ComputerGMOn = 9;
  const fs::path file = folder_ / "IntRules";
  RecordFile(file, 10000).Write(1, sent);

  const LeagueRulesRecord received = ReadPeerRules(file, RulesContextFor(TeamsOfSeason(1990)));
  EXPECT_EQ(received.RulesInnings, 9);
  EXPECT_EQ(received.PitchClock, 0);
  EXPECT_EQ(received.ComputerGMOn, 1);

  LeagueRulesRecord fresh;  // a peer sending an empty record gets every default
  RecordFile(file, 10000).Write(1, fresh);
  EXPECT_EQ(ReadPeerRules(file, RulesContextFor(TeamsOfSeason(1990))).FullRosterLimit, 100);
}

TEST_F(LeagueOpeningTest, TheRulesAndThePlayersAreWrittenOnlyWhenTheirBytesChange) {
  // A time one day back makes a rewrite visible even where the file system keeps coarse times.
  const auto past = fs::file_time_type::clock::now() - std::chrono::hours(24);
  SaveLeagueRules();
  PlayerTables().Players.assign(3, PlayerRecord{});
  PlayerTables().Players[1].LastName = "Second";
  PlayerTables().LeaguePlayerCount = 3;
  WriteLeaguePlayers();
  const fs::path rules = LeagueFile(kRulesFile);
  const fs::path players = LeagueFile(kPlayerFile);
  const std::string rulesBytes = test::ReadRaw(rules);
  const std::string playerBytes = test::ReadRaw(players);
  // The stamps are set after the first writes, so any later write would replace them.
  fs::last_write_time(rules, past);
  fs::last_write_time(players, past);
  SaveLeagueRules();
  WriteLeaguePlayers();
  EXPECT_EQ(fs::last_write_time(rules), past);
  EXPECT_EQ(fs::last_write_time(players), past);

  League().LeagueRules.DisplayCareerStats = 1;
  PlayerTables().Players[2].LastName = "Third";
  SaveLeagueRules();
  WriteLeaguePlayers();
  EXPECT_NE(fs::last_write_time(rules), past);
  EXPECT_NE(fs::last_write_time(players), past);
  // Players counts from 0 and records from 1, so Players[2] is record 3.
  EXPECT_EQ(RecordFile(players, kPlayerRecordLength).Read<PlayerRecord>(3).LastName.Str(), "Third");
  EXPECT_EQ(RecordFile(rules, kRulesRecordLength).Read<LeagueRulesRecord>(1).DisplayCareerStats, 1);
}

}  // namespace
}  // namespace zephra::store
