/*
 * Checks how players from a birth-country set are gathered into teams by state. The fixture builds
 * a small league with two state clubs and one other club, plus a set of starters whose state sits
 * in the extended record. The tests then build the teams and read the league files back, or refuse
 * the question and find the players still there. Rosters hold player record numbers, so the team
 * file and the player files have to agree.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>

#include "store/records/record_file.h"
#include "store/records/teams/team_record.h"
#include "store/setup/folders_state.h"
#include "tools/data/history/history_folders.h"
#include "tools/data/seasons/season_tool_test.h"
#include "tools/data/slices/slice_sets.h"
#include "tools/data/slices/state_teams.h"

namespace zephra::tools::data {
namespace {

namespace fs = std::filesystem;

constexpr int kEdition = 2026;

// A player without games gets 10, which is no fielding position. At 50 games each the lower
// position wins, and one more game at position 8 is enough to overtake both.
TEST(StateTeamsTest, MainPositionIsTheMostGamesTheFirstOnTies) {
  store::PlayerRecord r;
  EXPECT_EQ(SliceMainPosition(r), 10);
  r.Fielding(4, 1).G = 50;
  r.Fielding(6, 1).G = 50;
  EXPECT_EQ(SliceMainPosition(r), 4);
  r.Fielding(8, 1).G = 51;
  EXPECT_EQ(SliceMainPosition(r), 8);
}

class StateTeamsFileTest : public SeasonToolTest {
 protected:
  void SetUp() override {
    SeasonToolTest::SetUp();
    league_ = DataRoot() / "league";
    fs::create_directories(league_);
    // The button test asks for the league folder through this shared setting, so it must point at
    // the test league before any click.
    store::Folders().LeagueFolder = league_;
    store::RecordFile teams(league_ / store::kTeamFile, store::kTeamRecordLength);
    const char* abbreviations[] = {"NY", "NYA", "CA"};
    for (int t = 1; t <= 3; ++t) {
      store::TeamRecord team;
      team.City.Set("City");
      team.Abbreviation.Set(abbreviations[t - 1]);
      team.InLeague = 1;
      team.Season = 1990;
      // Every club starts with a player in its first slot, so that a roster which was not emptied
      // would show.
      team.Roster[1] = static_cast<std::int16_t>(t);
      teams.Write(t, team);
    }
    store::RecordFile old(league_ / store::kPlayerFile, store::kPlayerRecordLength);
    // These three blank players must be gone after the teams are built and still be there after a
    // refusal.
    for (int n = 1; n <= 3; ++n) old.Write(n, store::PlayerRecord{});
    const fs::path usa = SliceSetFolder(kEdition, "-USA");
    fs::create_directories(usa);
    set_ = std::make_unique<store::RecordFile>(usa / kSetPlayerFile, store::kPlayerRecordLength);
    set2_ = std::make_unique<store::RecordFile>(usa / kSetPlayerFile2, store::kPlayerRecord2Length);
  }

  // A starter of 1960 born in `state`; fewer earned runs make a better one.
  void Starter(const char* state, int earnedRuns, int season = 1960) {
    store::PlayerRecord r;
    r.FirstName.Set("Sp");
    r.LastName.Set(state);
    r.Season = static_cast<std::int16_t>(season);
    r.League = 1;
    r.Bats.Set("R");
    r.Throws.Set("R");
    // Everything but the earned runs, and the runs that follow them, is the same for each starter,
    // so the earned runs alone decide who is better.
    store::PitchingStatLine& p = r.Pitching[1];
    p.G = 34, p.GS = 34, p.CG = 10, p.W = 18, p.L = 10, p.Outs = 750;
    p.ER = static_cast<std::int16_t>(earnedRuns);
    p.R = static_cast<std::int16_t>(earnedRuns + 8);
    p.BF = 1040;
    r.SeasonAgainst.AB = 930;
    r.SeasonAgainst.H = 220;
    r.SeasonAgainst.HR = 20;
    r.SeasonAgainst.BB = 70;
    r.SeasonAgainst.K = 160;
    r.Against(1, 1) = r.SeasonAgainst;
    r.Fielding(1, 1).G = 34;
    store::PlayerRecord2 x;
    x.Field4604.Set(state);
    // Both files are written under the same number, counted from 1, because the state is in the
    // second file and is tied to its player only by that number.
    ++count_;
    r.PlayerId = static_cast<std::int16_t>(count_);
    r.Team = 99;
    set_->Write(count_, r);
    set2_->Write(count_, x);
  }

  fs::path league_;
  std::unique_ptr<store::RecordFile> set_;
  std::unique_ptr<store::RecordFile> set2_;
  int count_ = 0;
};

// Six of the seven NY starters fit, so the one with 120 earned runs is left out. The 1890 starter,
// with 40, would be the best of all and must be passed over for his season.
TEST_F(StateTeamsFileTest, StateTeamTakesItsBestStartersAndOtherClubsAreEmptied) {
  for (int er = 60; er <= 120; er += 10) Starter("NY", er);  // seven NY starters, the last the worst
  Starter("NY", 40, 1890);  // too early
  Starter("CA", 50);
  CreateStateTeams(league_, kEdition);
  const store::RecordFile teams(league_ / store::kTeamFile, store::kTeamRecordLength);
  const store::RecordFile players(league_ / store::kPlayerFile, store::kPlayerRecordLength);
  const store::RecordFile players2(league_ / store::kPlayerFile2, store::kPlayerRecord2Length);
  const store::TeamRecord ny = teams.Read<store::TeamRecord>(1);
  const store::TeamRecord nya = teams.Read<store::TeamRecord>(2);
  const store::TeamRecord ca = teams.Read<store::TeamRecord>(3);
  EXPECT_EQ(ny.Season, kEdition);
  // NYA is no state, so it keeps its old season and only loses its roster.
  EXPECT_EQ(nya.Season, 1990);
  EXPECT_EQ(nya.Roster[1], 0);
  std::set<int> earnedRuns;
  for (int slot = 1; slot <= 6; ++slot) {
    ASSERT_EQ(ny.Roster[slot], slot);
    const store::PlayerRecord p = players.Read<store::PlayerRecord>(slot);
    EXPECT_EQ(p.PlayerId, slot);
    EXPECT_EQ(p.Team, 1);
    EXPECT_EQ(p.Season, 1960);
    EXPECT_EQ(players2.Read<store::PlayerRecord2>(slot).Field4604.Str(), "NY");
    earnedRuns.insert(p.Pitching[1].ER);
  }
  EXPECT_EQ(ny.Roster[7], 0);
  // A set is compared because the test fixes who is chosen, not the slot each one gets.
  EXPECT_EQ(earnedRuns, (std::set<int>{60, 70, 80, 90, 100, 110}));
  // Player numbers run on from one team to the next: NY takes 1 to 6, so CA begins at 7.
  EXPECT_EQ(ca.Roster[1], 7);
  // The file holds just the six and the one, with nothing left of the old players.
  EXPECT_EQ(players.CountRecordsRounded(), 7);
}

TEST_F(StateTeamsFileTest, AnsweringNoChangesNothing) {
  Starter("NY", 60);
  talk_.Answers.push_back(false);
  CreateStateTeamsCommandClick(LeagueFolder(), talk_);
  const store::RecordFile players(league_ / store::kPlayerFile, store::kPlayerRecordLength);
  EXPECT_EQ(players.CountRecordsRounded(), 3);
  ASSERT_EQ(talk_.Said.size(), 1u);
  EXPECT_EQ(talk_.Said[0].Text, "Create STATE teams?");
}

}  // namespace
}  // namespace zephra::tools::data
