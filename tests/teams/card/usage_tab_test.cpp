/*
 * Checks the card's usage tab in both directions: DisplayUsage fills the tab's state from the
 * player's records, and the click, text and lost-focus routines store edits back. Displaying is
 * not read-only, since values that a list or box cannot show are corrected in the record as they
 * are drawn. Tests therefore set the record, call DisplayUsage, and only then act on a control.
 * Today's pitch count and limit live in separate fatigue tables that a permanent setting can
 * overwrite.
 */
#include <gtest/gtest.h>

#include "narration/vocabulary/report_names.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "store/state/game_facts.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "teams/card/card_test.h"
#include "teams/card/usage_tab.h"

namespace zephra::teams {
namespace {

class UsageTabTest : public PlayerCardTest {
 protected:
  void SetUp() override {
    PlayerCardTest::SetUp();
    // The month lists are expected to show names such as "Apr", so the report names are loaded
    // before any test displays the tab.
    narration::LoadReportNames();
    store::League().LeagueRules.EditEPC = 1;
    // The tab's state is global; a fresh one keeps selections and typed texts of an earlier test
    // out of this one.
    UsageTab() = UsageTabState{};
  }

  // Both helpers return references into the fatigue tables, so a test can assign through them as
  // well as read.
  std::int32_t& TodaysCount() { return store::FatigueTables().EstimatedPitchCount(1, slot_); }
  std::int32_t& TodaysLimit() { return store::FatigueTables().PitchLimitToday(1, slot_); }
  // The item a list shows.
  std::string Showing(const char* list, const std::string& control) {
    const UsageTabState& tab = UsageTab();
    return tab.Items.at(list).at(static_cast<std::size_t>(tab.Selected.at(control)));
  }
};

TEST_F(UsageTabTest, PermanentPitchCountTypedAndShown) {
  TodaysCount() = 60;
  PlayerCard().OpeningPitchCount = 60;
  store::FatigueTables().EstimatedPitchCountFlag(1, slot_) = 1;
  DisplayUsage();
  // The record keeps the typed 93 for now, while today's count and limit are raised to 95. The
  // next DisplayUsage shows 95 and stores that in the record too.
  PermanentEPCTextChange("93");
  EXPECT_EQ(Player().PermanentEPC, 93);
  EXPECT_EQ(TodaysCount(), 95);
  EXPECT_EQ(TodaysLimit(), 95);
  EXPECT_EQ(store::FatigueTables().EstimatedPitchCountFlag(1, slot_), 0) << "above the opening count";

  DisplayUsage();
  EXPECT_EQ(UsageTab().PermanentEPCText, "95");
  EXPECT_EQ(Player().PermanentEPC, 95) << "the shown value is stored back";

  // Text that is no number, a count that is too high and a negative one must all leave the stored
  // 95 alone.
  for (const char* ignored : {"N/A", "300", "-4"}) {
    PermanentEPCTextChange(ignored);
    EXPECT_EQ(Player().PermanentEPC, 95) << ignored;
  }
}

TEST_F(UsageTabTest, NoPermanentPitchCountLeavesTodaysCountComputed) {
  // 0 means that no permanent count is set, so displaying it must not copy the 0 over today's
  // computed count and limit.
  Player().PermanentEPC = 0;
  TodaysCount() = 85;
  TodaysLimit() = 90;
  DisplayUsage();
  EXPECT_EQ(UsageTab().PermanentEPCText, "0");
  EXPECT_EQ(TodaysCount(), 85);
  EXPECT_EQ(TodaysLimit(), 90);
  PermanentEPCTextChange("0");
  EXPECT_EQ(TodaysCount(), 85) << "typing 0 clears the setting, not today's count";
}

TEST_F(UsageTabTest, PitchCountBoxDuringAGameOrWithoutTheRule) {
  Player().PermanentEPC = 93;
  store::League().LeagueRules.EditEPC = 0;
  DisplayUsage();
  EXPECT_FALSE(UsageTab().PermanentEPCEnabled);
  EXPECT_EQ(UsageTab().PermanentEPCText, "95") << "shown, but not to be edited";

  store::League().LeagueRules.EditEPC = 1;
  store::CurrentGameFacts().GameInProgress = true;
  store::CurrentGameFacts().GameUnderWay = true;
  // During a game the box reads "N/A", and the stored 40 must stay as it is, without the
  // correction that displaying makes at other times.
  Player().PermanentEPC = 40;
  DisplayUsage();
  EXPECT_EQ(UsageTab().PermanentEPCText, "N/A");
  EXPECT_EQ(Player().PermanentEPC, 40);
  EXPECT_FALSE(UsageTab().DatesEnabled);
  // The game facts are global, so they are cleared here; otherwise later tests would run as if in
  // the middle of a game.
  store::CurrentGameFacts() = store::GameFacts{};
}

TEST_F(UsageTabTest, ListsShowTheirStoredEncodings) {
  // This string must outlive the table below, which keeps only a pointer to its characters.
  const std::string wide(53, '-');
  // Each row stores a number, displays the tab, and names the item shown and the number left in
  // the record. A 12 in DontPitchUntil lands on the dashes and is written back as 0, and a starter
  // choice of 14 shows "10 runs" and becomes 10.
  const struct {
    const char* list;
    const char* control;
    // A pointer to a member lets one loop set and check a different field of the record for each
    // row.
    std::uint8_t store::PlayerRecord::*field;
    int stored;
    const char* shown;
    int kept;
  } cases[] = {
      {"DontPitchUntil", "DontPitchUntil", &store::PlayerRecord::DontPitchUntil, 2, "1st", 2},
      {"DontPitchUntil", "DontPitchUntil", &store::PlayerRecord::DontPitchUntil, 11, "Never", 11},
      {"DontPitchUntil", "DontPitchUntil", &store::PlayerRecord::DontPitchUntil, 12, "---------------", 0},
      {"DontPitchPast", "DontPitchPast", &store::PlayerRecord::DontPitchPast, 10, "Never", 10},
      {"PullStarterList", "PullStarterList", &store::PlayerRecord::PullStarterChoice, 1, "1 run", 1},
      {"PullStarterList", "PullStarterList", &store::PlayerRecord::PullStarterChoice, 14, "10 runs", 10},
      {"PullRelieverList", "PullRelieverList", &store::PlayerRecord::PullRelieverChoice, 40, wide.c_str(), 0},
      {"StartMonthList", "StartMonthList", &store::PlayerRecord::AvailableFromMonth, 4, "Apr", 4},
  };
  for (const auto& c : cases) {
    Player().*c.field = static_cast<std::uint8_t>(c.stored);
    DisplayUsage();
    EXPECT_EQ(Showing(c.list, c.control), c.shown) << c.control << " " << c.stored;
    EXPECT_EQ(Player().*c.field, c.kept) << c.control << " " << c.stored;
  }
  Player().PinchHitForWhen[2] = 10;
  Player().PreferredBatSpot[1] = 3;
  DisplayUsage();
  EXPECT_EQ(Showing("PullForPH", "PullForPH(2)"), "Never");
  EXPECT_EQ(Showing("BatSpot", "BatSpot(1)"), "Bat 3rd");

  UsageListClick("StartMonthList", 0);
  EXPECT_EQ(Player().AvailableFromMonth, 1) << "the availability lists store index + 1";
  // The inactive period lists begin with "None", so here the index itself is stored: 5 stays 5,
  // unlike the availability month above.
  UsageListClick("InactiveStopMonth(3)", 5);
  EXPECT_EQ(Player().InactiveToMonth[3], 5);
  UsageListClick("DontPitchUntil", 11);
  EXPECT_EQ(Player().DontPitchUntil, 11);
  // 11 is the last index this list accepts, so a click reported at 12 is ignored and the 11 stays.
  UsageListClick("DontPitchUntil", 12);
  EXPECT_EQ(Player().DontPitchUntil, 11) << "no index beyond the list";
}

TEST_F(UsageTabTest, TargetsStoreOnlyWithinTheirRange) {
  Player().TargetGames = 20;
  DisplayUsage();
  const struct {
    const char* box;
    const char* typed;
    // The rows run in order and build on each other. 300 is too many games, so 20 stays, but it is
    // a valid at-bat target. "42.6" is rounded to 43, and "abc" counts as 0 and wipes the 300.
    int games, atBats;
  } cases[] = {
      {"GText", "300", 20, 0}, {"ABText", "300", 20, 300}, {"GText", "42.6", 43, 300}, {"ABText", "abc", 43, 0},
  };
  for (const auto& c : cases) {
    UsageTargetLostFocus(c.box, c.typed);
    EXPECT_EQ(Player().TargetGames, c.games) << c.box << " " << c.typed;
    EXPECT_EQ(Player().TargetAtBats, c.atBats) << c.box << " " << c.typed;
  }
  EXPECT_EQ(UsageTab().Targets.at("ABText"), "abc") << "the box keeps what was typed";
}

TEST_F(UsageTabTest, ActiveRosterCountsDemotionsAfterTheFirstGame) {
  store::TeamRecord& club = store::Teams(kTeam);
  club.Wins = club.Losses = 0;
  Player().TimesDeactivated = 0;
  DisplayUsage();
  UsageCheckClick("ActiveCheck", false);
  EXPECT_EQ(Player().Inactive, 1);
  EXPECT_EQ(Player().TimesDeactivated, 0);
  // He is made active again first, so that the next click is a new demotion; with one win on the
  // club's record it counts.
  UsageCheckClick("ActiveCheck", true);
  club.Wins = 1;
  UsageCheckClick("ActiveCheck", false);
  EXPECT_EQ(Player().TimesDeactivated, 1);
  Player().TimesDeactivated = 3;
  DisplayUsage();
  EXPECT_EQ(UsageTab().DemotionLabel, "Inactive:3");
  Player().Team = store::kFreeAgentTeam;
  DisplayUsage();
  EXPECT_EQ(UsageTab().DemotionLabel, "");
}

// A league player's card takes his stored team number as the club shown:
// 0, a combined line's 777 or a number past the club table is no club with
// games, nor is the free agents' 99, so clearing the box is no demotion.
TEST_F(UsageTabTest, ActiveRosterOnACardOutsideTheLeaguesClubs) {
  for (const int team : {0, 777, 301, store::kFreeAgentTeam}) {
    store::Cursor().CurrentTeam = team;
    // Both fields are reset on every round, so each team number starts from an active player with
    // 2 demotions.
    Player().Inactive = 0;
    Player().TimesDeactivated = 2;
    DisplayUsage();
    UsageCheckClick("ActiveCheck", false);
    EXPECT_EQ(Player().Inactive, 1) << team;
    EXPECT_EQ(Player().TimesDeactivated, 2) << team;
  }
}

TEST_F(UsageTabTest, AnInactivePeriodWithoutAStopMonthIsCleared) {
  // Period 2 has a start but no stop month, so displaying it clears the start month and day.
  // Period 4 has both and stays, until ClearInactiveDates empties it.
  Player().InactiveFromMonth[2] = 5;
  Player().InactiveFromDay[2] = 3;
  Player().InactiveToMonth[2] = 0;
  Player().InactiveFromMonth[4] = 6;
  Player().InactiveToMonth[4] = 7;
  DisplayUsage();
  EXPECT_EQ(Player().InactiveFromMonth[2], 0);
  EXPECT_EQ(Player().InactiveFromDay[2], 0);
  EXPECT_EQ(Showing("InactiveStartMonth", "InactiveStartMonth(2)"), "None");
  EXPECT_EQ(Showing("InactiveStopMonth", "InactiveStopMonth(4)"), "Jul");
  ClearInactiveDates();
  EXPECT_EQ(Player().InactiveToMonth[4], 0);
}

TEST_F(UsageTabTest, GenerateComputerUsageOnAnotherTeamsPlayer) {
  // With the player on another team, the computer's choices leave his pitching settings as they
  // were, but the permanent pitch count is still cleared and the box follows.
  Player().Team = 2;
  Player().DontPitchPast = 7;
  Player().PullStarterChoice = 4;
  Player().PermanentEPC = 80;
  DisplayUsage();
  GenerateComputerUsage();
  EXPECT_EQ(Player().DontPitchPast, 7);
  EXPECT_EQ(Player().PullStarterChoice, 4);
  EXPECT_EQ(Player().PermanentEPC, 0);
  EXPECT_EQ(UsageTab().PermanentEPCText, "0");
}

TEST_F(UsageTabTest, ChecksWriteTheirOwnRecord) {
  DisplayUsage();
  // The control names do not match the field names: the left-handed batters' check sets
  // VsRightSpecialist, the emergency check sets Fringe, and the target innings check goes to the
  // second record.
  UsageCheckClick("LimitPitchingAgainstLHBCheck", true);
  UsageCheckClick("InactiveWhenExceedTargetIPCheck", true);
  UsageCheckClick("OnlyActivateInEmergencyCheck", true);
  EXPECT_EQ(Player().VsRightSpecialist, 1);
  EXPECT_EQ(Player2().DeactivateOverTargetIP, 1);
  EXPECT_EQ(Player().Fringe, 1);
  // Numbers other than 0 and 1 are corrected when shown, but not alike: 5 in PullWhenTired becomes
  // 1 and ticks the box, while 4 in DontPitchWhenBehind becomes 0.
  Player().PullWhenTired = 5;
  Player().DontPitchWhenBehind = 4;
  DisplayUsage();
  EXPECT_EQ(Player().PullWhenTired, 1);
  EXPECT_EQ(Player().DontPitchWhenBehind, 0);
  EXPECT_TRUE(UsageTab().Checks.at("PullWhenTiredCheck"));
  EXPECT_EQ(UsageTab().FrameCaptions.at("PitchingManagerFrame"), "Card Pitching Manager");
}

}  // namespace
}  // namespace zephra::teams
