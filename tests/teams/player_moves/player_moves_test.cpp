/*
 * Runs the roster commands that release, delete, copy, create, demote and annotate players against
 * a small league written to disk. The tests change the loaded side directly, queue answers for the
 * yes/no questions, run one command, then compare the side in memory, the records read back from
 * disk and the dialogs shown. At the start, slot numbers and record numbers are the same, 1 to 12,
 * so a record that a move adds is number 13. Changes made through the side stay in memory until a
 * command or SaveTeam writes them.
 */
#include <gtest/gtest.h>

#include <string>

#include "loading/team_load.h"
#include "store/state/cursors.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/records/record_codec.h"
#include "store/records/teams/team_lineup_record.h"
#include "store/setup/edition.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"
#include "support/files/raw_file.h"
#include "support/recording/recording_dialogs.h"
#include "support/fixtures/store_test.h"
#include "support/test_league.h"
#include "teams/draft/pool/pool_columns.h"
#include "teams/player_moves/active_roster.h"
#include "teams/player_moves/player_moves.h"
#include "teams/player_moves/player_notes.h"
#include "teams/roster/roster_state.h"
#include "teams/roster/roster_tabs.h"

namespace zephra::teams {
namespace {

// Team 5 of a league on disk, players 1..12 in slots 1..12, loaded into
// side 1 as the roster screen shows it outside a game.
class PlayerMovesTest : public test::StoreTest {
 protected:
  static constexpr int kTeam = 5;

  void SetUp() override {
    StoreTest::SetUp();
    store::Folders().LeagueFolder = folder_.Path();
    test::WriteTestTeam(folder_.Path(), kTeam, 1, 12);
    store::League().LeagueRules.RosterWarningSeason = store::EditionYear;
    Load();
  }

  // Also called again after a move, to see what survives on disk: whatever was changed on the side
  // without being saved is replaced. The cursor has to be set first, because the load takes its
  // team and side from it.
  static void Load() {
    store::Cursor().CurrentTeam = kTeam;
    store::Cursor().CurrentSide = 1;
    store::Sides().SideTeam[1] = kTeam;
    loading::LoadTeam(store::Cursor().CurrentTeam, store::Cursor().CurrentSide);
  }

  // Returns a reference into the loaded side, so a test can set up statistics or a status without
  // touching the file.
  static store::PlayerRecord& Player(int slot) { return store::Sides().SidePlayers(1, slot); }
  static void Pick(int slot) { RosterScreen().SelectedPlayerSlot = slot; }
  // A reference to one place of a daily lineup. It holds a roster slot number, and 0 means that
  // nobody is entered.
  static std::uint8_t& Daily(int month, int day, int entry, int game) {
    return store::DailyLineupSlot(store::Managers(kTeam), store::TeamLineups(kTeam), month, day, entry, game);
  }
  // Gives an empty text when no dialog was shown, so a missing message fails the comparison
  // instead of reading from an empty list.
  std::string LastText() const { return dialogs_.shown.empty() ? std::string() : dialogs_.shown.back().text; }

  test::RecordingDialogs dialogs_;
};

TEST_F(PlayerMovesTest, ReleasingAPlayerWithReplayGamesKeepsHimAsAFormerPlayer) {
  // Index 2 is the replay set of statistics. A single game there is enough to make the team keep
  // his record.
  Player(3).BattingExtra[2].G = 1;
  Player(3).SavedLineupSpot[2] = 4;
  // Two dates far apart, May 3 and September 30, show that the release clears him from the whole
  // season and not from one day only.
  Daily(5, 3, 2, 2) = 3;
  Daily(9, 30, 7, 1) = 3;
  Pick(3);
  dialogs_.yesNoAnswers = {true};
  ASSERT_TRUE(ReleasePlayerCommand());
  EXPECT_EQ(dialogs_.shown[0].text, "Release Test Player3?");
  // A former player carries the team number plus 100, here 105. He stays in slot 3, so the team
  // goes on counting his statistics.
  EXPECT_EQ(Player(3).Team, kTeam + 100);
  EXPECT_EQ(store::Teams(kTeam).Roster[3], 3);
  EXPECT_EQ(Daily(5, 3, 2, 2), 0);
  EXPECT_EQ(Daily(9, 30, 7, 1), 0);
  EXPECT_EQ(Player(3).SavedLineupSpot[2], 4) << "saved-lineup places stay";
  // Record 3 remains with the team, so the free agent needs a record of his own: 12 + 1 = 13.
  ASSERT_EQ(store::CountLeaguePlayers(), 13);
  const store::PlayerRecord agent = store::ReadPlayer(13);
  EXPECT_EQ(agent.LastName.Str(), "Player3");
  EXPECT_EQ(agent.Team, store::kFreeAgentTeam);
  EXPECT_EQ(agent.OriginalTeam.Str(), "TST");
  // Saved with the team, he still counts for it with his statistics.
  loading::SaveTeam(store::Cursor().CurrentSide);
  // Loading again discards the side in memory, so the two checks below see what SaveTeam wrote.
  Load();
  EXPECT_EQ(Player(3).Team, kTeam + 100);
  EXPECT_EQ(Player(3).BattingExtra[2].G, 1);
}

TEST_F(PlayerMovesTest, ReleasingAPlayerWithoutReplayGamesFreesHisSlot) {
  // Without replay games there is nothing for the team to keep, so record 4 itself becomes the
  // free agent and the count stays at 12.
  Pick(4);
  dialogs_.yesNoAnswers = {true};
  ASSERT_TRUE(ReleasePlayerCommand());
  EXPECT_EQ(store::Teams(kTeam).Roster[4], 0);
  EXPECT_EQ(store::CountLeaguePlayers(), 12) << "no new record";
  const store::PlayerRecord stored = store::ReadPlayer(4);
  EXPECT_EQ(stored.Team, store::kFreeAgentTeam);
  EXPECT_EQ(stored.OldTeamNumber, store::kFreeAgentTeam);
  EXPECT_EQ(stored.OriginalTeam.Str(), "TST");
  EXPECT_EQ(stored.PreviousTeam.Str(), "") << "the traded-from club is not his";
}

TEST_F(PlayerMovesTest, TheReleasingClubIsThePlayersOriginalTeamWhichTheDraftPoolShows) {
  const std::filesystem::path file = folder_.Path() / store::kPlayerFile;
  // Records have a fixed length and are numbered from 1, so player 4 starts after three whole
  // records.
  const std::string before = test::ReadRaw(file).substr(3 * store::kPlayerRecordLength, store::kPlayerRecordLength);
  Pick(4);
  dialogs_.yesNoAnswers = {true};
  ASSERT_TRUE(ReleasePlayerCommand());
  const std::string after = test::ReadRaw(file).substr(3 * store::kPlayerRecordLength, store::kPlayerRecordLength);
  // `OriginalTeam` and its marker at 928..931, the traded-from club at 1184..1187.
  EXPECT_EQ(after.substr(928, 3), "TST");
  EXPECT_EQ(static_cast<std::uint8_t>(after[931]), 99);
  // Compared with the bytes from before the release, because the rule is that this field stays
  // untouched, whatever it held.
  EXPECT_EQ(after.substr(1184, 4), before.substr(1184, 4));
  const store::PlayerRecord stored = store::ReadPlayer(4);
  const std::vector<std::uint8_t> encoded = store::EncodeRecord(stored);
  // Decoding and encoding again must lose nothing. The comparison covers only the encoded length,
  // which may be shorter than the stored record.
  EXPECT_EQ(std::string(encoded.begin(), encoded.end()), after.substr(0, encoded.size())) << "reads back byte for byte";

  std::vector<std::string> cells;
  PoolColumnSwitches switches;
  switches.OriginalTeam = true;
  PoolRow(switches, 1, stored, PoolValues{}, cells);
  // Has to stop the test on failure, since reading cells[2] from a shorter row would run out of
  // bounds.
  ASSERT_GE(cells.size(), 3u);
  EXPECT_EQ(cells[2], "TST");
}

TEST_F(PlayerMovesTest, ReleaseRefusalsChangeNothing) {
  // Slot 0 stands for no highlighted player. No answer is queued, as this refusal comes as a
  // message and not as a question.
  Pick(0);
  EXPECT_FALSE(ReleasePlayerCommand());
  EXPECT_EQ(LastText(), "You must highlight a player to release!");
  Pick(4);
  dialogs_.yesNoAnswers = {false};
  EXPECT_FALSE(ReleasePlayerCommand());
  // A declined question must leave both copies of the player alone, the one on the side and the
  // one on disk.
  EXPECT_EQ(Player(4).Team, kTeam);
  EXPECT_EQ(store::ReadPlayer(4).Team, kTeam);
}

TEST_F(PlayerMovesTest, ReleasingAllPlayersKeepsTheStatisticsOfThoseWithReplayGames) {
  Player(2).Pitching[2].G = 3;
  Daily(6, 1, 1, 1) = 9;
  // Two answers are queued, so the command can ask for confirmation twice.
  dialogs_.yesNoAnswers = {true, true};
  ASSERT_TRUE(ReleaseAllPlayersCommand());
  EXPECT_EQ(Player(2).Team, kTeam + 100);
  EXPECT_EQ(store::Teams(kTeam).Roster[2], 2);
  // Player 2 is the only one with replay games, so the free-agent record made for him is the first
  // one added, number 13.
  EXPECT_EQ(store::ReadPlayer(13).LastName.Str(), "Player2");
  EXPECT_EQ(store::ReadPlayer(13).Team, store::kFreeAgentTeam);
  // Slots next to the kept slot 2 and the last one in use: these players go free with their own
  // records, and their slots become empty.
  for (int slot : {1, 3, 12}) {
    EXPECT_EQ(store::Teams(kTeam).Roster[slot], 0) << slot;
    EXPECT_EQ(store::ReadPlayer(slot).Team, store::kFreeAgentTeam) << slot;
  }
  EXPECT_EQ(Daily(6, 1, 1, 1), 0);
}

TEST_F(PlayerMovesTest, APlayerWithReplayGamesMayNotBeDeleted) {
  Player(6).BattingExtra[2].G = 1;
  // Saved before the command runs, so that the side and the disk agree that he has played.
  loading::SaveTeam(store::Cursor().CurrentSide);
  Pick(6);
  EXPECT_FALSE(DeletePlayerCommand());
  EXPECT_EQ(LastText(), "Player6 has already played games and may not be deleted!");
  EXPECT_EQ(dialogs_.shown.back().title, "Player6 may not be deleted!");
  EXPECT_EQ(store::Teams(kTeam).Roster[6], 6);

  Pick(7);
  dialogs_.yesNoAnswers = {true};
  ASSERT_TRUE(DeletePlayerCommand());
  EXPECT_EQ(store::Teams(kTeam).Roster[7], 0);
  const store::PlayerRecord stored = store::ReadPlayer(7);
  // Deleting does not remove the record from the file. Record 7 can still be read, but it belongs
  // to no team and its games are zero.
  EXPECT_EQ(stored.Team, store::kNoTeam);
  EXPECT_EQ(stored.BattingExtra[1].G, 0);
}

TEST_F(PlayerMovesTest, ACopyGoesToTheFirstEmptySlotUnlessTheTeamIsFull) {
  Pick(2);
  dialogs_.yesNoAnswers = {true};
  ASSERT_TRUE(CopyPlayerCommand());
  // Slots 1 to 12 are taken, so the copy lands in slot 13. His record is also 13, being the first
  // one after the 12 on disk.
  EXPECT_EQ(store::Teams(kTeam).Roster[13], 13);
  EXPECT_EQ(Player(13).LastName.Str(), "Player2(2)");
  EXPECT_EQ(Player(13).ShortName.Str(), "Player2(2)");
  EXPECT_EQ(store::ReadPlayer(13).Team, kTeam);
  EXPECT_EQ(store::ReadPlayer(13).LastName.Str(), "Player2(2)");

  // Fills the remaining slots in memory with made-up record numbers, for example 214 in slot 14.
  // An entry other than 0 is enough for a slot to count as taken.
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (store::Teams(kTeam).Roster[slot] == 0) store::Teams(kTeam).Roster[slot] = static_cast<std::int16_t>(200 + slot);
  }
  dialogs_.yesNoAnswers = {true};
  EXPECT_FALSE(CopyPlayerCommand());
  EXPECT_EQ(LastText(), "This team is full!");
  EXPECT_EQ(store::CountLeaguePlayers(), 13);
}

TEST_F(PlayerMovesTest, ACreatedPlayerOnTheInfoTabIsListedOnNeitherPlayersTab) {
  // A former player whose statistics count for the team keeps his slot.
  Player(5).Pitching[2].G = 2;
  // Slots 5 and 6 both hold former players, but only the one in slot 5 has replay statistics. Slot
  // 6 is therefore the first that may be reused, ahead of the empty slot 13.
  Player(5).Team = kTeam + 100;
  Player(6).Team = kTeam + 100;
  ASSERT_TRUE(CreatePlayerCommand(kInfoTab));
  EXPECT_EQ(store::Teams(kTeam).Roster[5], 5);
  EXPECT_EQ(store::Teams(kTeam).Roster[6], 13);
  const store::PlayerRecord& p = Player(6);
  EXPECT_EQ(p.LastName.Str(), "NoName");
  // Created as "Noname"; the corrections of the reload give him his last name.
  EXPECT_EQ(p.ShortName.Str(), "NoName");
  EXPECT_EQ(p.Team, kTeam);
  EXPECT_EQ(p.Age, 20);
  EXPECT_EQ(p.Season, 1985);
  EXPECT_EQ(p.BuntSac, 100);
  const store::PlayerRecord stored = store::ReadPlayer(13);
  EXPECT_EQ(stored.LastName.Str(), "NoName");
  EXPECT_EQ(stored.DisplayWithBatters, 0);
  EXPECT_EQ(stored.DisplayWithPitchers, 0);
  // Reloaded, he is still on neither list.
  EXPECT_EQ(p.DisplayWithBatters, 0);
  EXPECT_EQ(p.DisplayWithPitchers, 0);
}

// A record a move adds carries its own number, not that of the player it
// was made from or of the slot's former player: a later move of him writes
// his record, not theirs.
TEST_F(PlayerMovesTest, EveryRecordAMoveAddsCarriesItsOwnNumber) {
  // The lambdas capture nothing, so they convert to plain function pointers. They can still use
  // Player and Pick because those helpers are static; making them ordinary members would break
  // this table.
  const struct {
    const char* name;
    bool (*move)();
  } kMoves[] = {
      {"a released player's free agent",
       [] {
         Player(3).BattingExtra[2].G = 1;
         Pick(3);
         return ReleasePlayerCommand();
       }},
      {"a copy", [] {
         Pick(2);
         return CopyPlayerCommand();
       }},
      {"a player created in a former player's slot", [] {
         Player(6).Team = kTeam + 100;
         return CreatePlayerCommand(kInfoTab);
       }},
  };
  for (const auto& move : kMoves) {
    // Every move needs a newly written league. Files left by the previous move would already hold
    // a record 13 and spoil the count below. The fixture's own final TearDown pairs with the last
    // SetUp here.
    TearDown();
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) std::filesystem::remove_all(entry);
    SetUp();
    // The dialogs belong to the test object and are not renewed by SetUp, so the answer is queued
    // again for each move.
    dialogs_.yesNoAnswers = {true};
    ASSERT_TRUE(move.move()) << move.name;
    ASSERT_EQ(store::CountLeaguePlayers(), 13) << move.name;
    EXPECT_EQ(store::ReadPlayer(13).PlayerId, 13) << move.name;
    for (int n = 1; n <= 12; ++n) EXPECT_EQ(store::ReadPlayer(n).PlayerId, n) << move.name << ": " << n;
    Load();
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      // Skips empty slots and former players, whose team is 105. For the others the number inside
      // the record must match the roster entry that led to it.
      if (Player(slot).Team != kTeam) continue;
      EXPECT_EQ(Player(slot).PlayerId, store::Teams(kTeam).Roster[slot]) << move.name << ": slot " << slot;
    }
  }
}

TEST_F(PlayerMovesTest, DemotionsCountAgainstTheLeagueLimitOnceTheSeasonHasStarted) {
  struct Case {
    const char* name;
    int limit;
    int used;
    bool inactive;
    bool started;
    bool changes;
    int usedAfter;
  };
  // A demotion is refused once the used count has reached the limit, and it raises the count only
  // after the season has started: 1 becomes 2 after a game but stays 1 before the first.
  // Activating is allowed at the limit and costs nothing. A limit of 0 means no limit, so 9 may
  // become 10.
  const Case cases[] = {
      {"at the limit", 3, 3, false, true, false, 3},
      {"activating at the limit", 3, 3, true, true, true, 3},
      {"before the first game", 3, 1, false, false, true, 1},
      {"after a game", 3, 1, false, true, true, 2},
      {"no limit", 0, 9, false, true, true, 10},
  };
  for (const Case& c : cases) {
    SetUp();
    store::League().LeagueRules.RosterOptionLimit = static_cast<std::uint8_t>(c.limit);
    // One win is enough for the season to count as started; with 0 wins and 0 losses it has not.
    store::Teams(kTeam).Wins = c.started ? 1 : 0;
    store::Teams(kTeam).Losses = 0;
    Player(8).TimesDeactivated = static_cast<std::uint8_t>(c.used);
    Player(8).Inactive = c.inactive ? 1 : 0;
    Pick(8);
    dialogs_.yesNoAnswers = {true};
    EXPECT_EQ(ToggleActiveCommand(), c.changes) << c.name;
    // A change flips the flag and a refusal leaves it. The flag ends at 0 when an inactive player
    // was changed or an active one was refused, which is when the two booleans are equal.
    EXPECT_EQ(Player(8).Inactive, c.changes == c.inactive ? 0 : 1) << c.name;
    EXPECT_EQ(Player(8).TimesDeactivated, c.usedAfter) << c.name;
    if (!c.changes) {
      EXPECT_EQ(LastText(), "Test Player8 has already been demoted the league maximum of 3 times!") << c.name;
    }
    TearDown();
  }
}

TEST_F(PlayerMovesTest, DuringAGameAPlayerInTheLineupKeepsHisStatus) {
  game::Game().GameInProgress = true;
  // Enters slot 8 among the fielders of side 1. This entry is what blocks the change, while player
  // 9, who is not entered, can be deactivated during the same game.
  game::Game().Counts.Fielders(1, 2) = 8;
  Pick(8);
  dialogs_.yesNoAnswers = {true};
  EXPECT_FALSE(ToggleActiveCommand());
  EXPECT_EQ(LastText(), "Test Player8 is listed in the lineup!");
  Pick(9);
  dialogs_.yesNoAnswers = {true};
  EXPECT_TRUE(ToggleActiveCommand());
  EXPECT_EQ(Player(9).Inactive, 1);
}

TEST_F(PlayerMovesTest, ANoteKeepsItsFirstHundredCharacters) {
  // 120 characters are typed, so a cut after exactly 100 leaves every a and no b.
  const std::string typed = std::string(100, 'a') + std::string(20, 'b');
  EXPECT_EQ(SetPlayerNote(2, typed), std::string(100, 'a'));
  EXPECT_EQ(NoteOf(2), std::string(100, 'a'));
  EXPECT_EQ(NoteBoxCaption(2), "Test Player2 Notes");
  dialogs_.yesNoAnswers = {true};
  EXPECT_TRUE(ClearPlayerNotesCommand());
  EXPECT_EQ(NoteOf(2), "");
}

TEST_F(PlayerMovesTest, ResetNicknamesStampsTheSeasonCode) {
  struct Case {
    int season;
    int code;
  };
  dialogs_.yesNoAnswers = {false};
  // 7 is none of the codes expected below, so finding it again proves that answering No wrote
  // nothing.
  store::Sides().SidePlayers2(1, 1).RecordStamp[2] = 7;
  EXPECT_FALSE(ResetPlayerNicknamesCommand());
  EXPECT_EQ(store::Sides().SidePlayers2(1, 1).RecordStamp[2], 7) << "No changes nothing";
  // Seasons 2020 and 2017 lie three apart, and so do their codes 126 and 123. The much older 1985
  // does not go lower but shares 123.
  for (const Case& c : {Case{2020, 126}, Case{2017, 123}, Case{1985, 123}}) {
    Player(1).Season = static_cast<std::int16_t>(c.season);
    dialogs_.yesNoAnswers = {true};
    ASSERT_TRUE(ResetPlayerNicknamesCommand());
    EXPECT_EQ(store::Sides().SidePlayers2(1, 1).RecordStamp[2], c.code) << c.season;
  }
}

TEST_F(PlayerMovesTest, ResetStatsZeroesOnlyTheReplayStatistics) {
  // The first index picks the set of statistics. Set 2, the replay, drops from 25 to 0, while set
  // 1 must keep its 40.
  Player(3).Batting(1, 1).AB = 40;
  Player(3).Batting(2, 1).AB = 25;
  dialogs_.yesNoAnswers = {true};
  ASSERT_TRUE(ResetStatsCommand());
  EXPECT_EQ(dialogs_.shown[0].title, "Reset Stats?");
  EXPECT_EQ(Player(3).Batting(1, 1).AB, 40);
  EXPECT_EQ(Player(3).Batting(2, 1).AB, 0);
}

}  // namespace
}  // namespace zephra::teams
