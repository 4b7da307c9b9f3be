/*
 * Checks which reference steps a team load applies to players, team and manager, and how stored
 * stamps and marks keep a later load from overwriting the user's values. The tests first edit the
 * record files in the test folder, then call Load, which brings them into side 1, and then look at
 * the records in memory. An edit made to a file after a load shows only after the next one, so the
 * order is edit, load, check.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "loading/team_load.h"
#include "narration/reference/reference_tables.h"
#include "narration/state.h"
#include "store/state/cursors.h"
#include "store/league/teams/league_teams.h"
#include "store/records/teams/manager_record.h"
#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"
#include "store/records/record_file.h"
#include "store/records/teams/team_record.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"
#include "support/fixtures/store_test.h"
#include "support/test_league.h"

namespace zephra::narration {
namespace {

using store::PlayerRecord;
using store::PlayerRecord2;

// The reference tables as a team load applies them: once per player or
// team, guarded by the stamps of the stored records.
class ReferenceLoadTest : public test::StoreTest {
 protected:
  void SetUp() override {
    // The tests count on record number and roster slot being the same for these players: Name(3,
    // ...) edits the stored player whom Extended(3) shows after the load.
    StoreTest::SetUp();
    store::Folders().LeagueFolder = folder_.Path();
    test::WriteTestTeam(folder_.Path(), kTeam, 1, kPlayers);
  }

  // Sets the cursors and the side's team itself, so a test can call it again without preparing
  // anything.
  void Load() {
    store::Cursor().CurrentTeam = kTeam;
    store::Cursor().CurrentSide = 1;
    store::Sides().SideTeam[1] = kTeam;
    loading::LoadTeam(store::Cursor().CurrentTeam, store::Cursor().CurrentSide);
  }

  void Save() {
    store::Cursor().CurrentTeam = kTeam;
    store::Cursor().CurrentSide = 1;
    loading::SaveTeam(store::Cursor().CurrentSide);
  }

  // Reads the whole record, lets the caller edit it and writes it back, so fields the edit leaves
  // alone keep their stored values. It changes only the file; a player already loaded stays as he
  // is in memory.
  void ChangePlayer(int number, const std::function<void(PlayerRecord&)>& edit) {
    store::RecordFile file(folder_ / store::kPlayerFile, store::kPlayerRecordLength);
    PlayerRecord player = file.Read<PlayerRecord>(number);
    edit(player);
    file.Write(number, player);
  }
  // The stamps, the stored nickname and the notes are in this second record, kept in its own file
  // under the same player number.
  void ChangeExtended(int number, const std::function<void(PlayerRecord2&)>& edit) {
    store::RecordFile file(folder_ / store::kPlayerFile2, store::kPlayerRecord2Length);
    PlayerRecord2 extended = file.Read<PlayerRecord2>(number);
    edit(extended);
    file.Write(number, extended);
  }
  void Name(int number, const char* first, const char* last, int season = 1985) {
    ChangePlayer(number, [&](PlayerRecord& p) {
      p.FirstName = first;
      p.LastName = last;
      p.Season = static_cast<std::int16_t>(season);
    });
  }

  static const PlayerRecord& Player(int slot) { return store::Sides().SidePlayers(1, slot); }
  static const PlayerRecord2& Extended(int slot) { return store::Sides().SidePlayers2(1, slot); }

  static constexpr int kTeam = 5;
  static constexpr int kPlayers = 12;
};

TEST_F(ReferenceLoadTest, NicknamesAreAppliedOncePerStampAndStoredCut) {
  Name(1, "Zebulon", "Crane");
  Name(2, "Elijah", "Knox", 2020);
  Name(3, "Lorenzo", "Kincaid");
  ChangeExtended(3, [](PlayerRecord2& x) {
    // 123 is the stamp a load gives a player of 1985, as player 1 shows below, so this player
    // counts as done and his own nickname must survive.
    x.RecordStamp[2] = 123;
    x.Nickname = "Mine";
  });
  Name(4, "Harbor", "Nobody");
  Load();
  // The full nickname has 26 characters and the stored field keeps 25 of them, while the side's
  // own array holds it whole.
  EXPECT_EQ(Extended(1).Nickname.Str(), "'Sultan of the Sidearmers") << "a long nickname loses its closing quote";
  EXPECT_EQ(store::Sides().PlayerNicknames(1, 1), "'Sultan of the Sidearmers'");
  EXPECT_EQ(Extended(1).RecordStamp[2], 123);
  EXPECT_EQ(Extended(2).RecordStamp[2], 126) << "a player of 2020";
  EXPECT_EQ(Extended(2).Nickname.Str(), "'K'");
  EXPECT_EQ(Extended(3).Nickname.Str(), "Mine") << "stamped: the user's nickname stays";
  EXPECT_EQ(Extended(4).Nickname.Str(), "") << "no key: the stored nickname is cleared";
  Save();

  // A player stamped under the old rule gets the table again.
  ChangeExtended(2, [](PlayerRecord2& x) {
    // For a player of 2020 the finished stamp is 126, so 123 does not protect his nickname as it
    // protected that of player 3 from 1985.
    x.RecordStamp[2] = 123;
    x.Nickname = "Mine";
  });
  Load();
  EXPECT_EQ(Extended(2).Nickname.Str(), "'K'");
  EXPECT_EQ(Extended(2).RecordStamp[2], 126);
}

TEST_F(ReferenceLoadTest, AGameSideLoadFillsTheTeamsFranchiseCode) {
  store::RecordFile teams(folder_ / store::kTeamFile, store::kTeamRecordLength);
  store::TeamRecord team = teams.Read<store::TeamRecord>(kTeam);
  // The city, code and season must be in the file before the load. The result goes to a table
  // indexed by team number, apart from the team's own abbreviation: CHC in the record, CHN in the
  // table.
  team.City = "Chicago (N)";
  team.Abbreviation = "CHC";
  team.Season = 1908;
  teams.Write(kTeam, team);
  Load();
  EXPECT_EQ(TeamReferences().FranchiseCodes[kTeam], "CHN");
  EXPECT_EQ(TeamReferences().FranchiseCodes[kTeam + 1], "") << "only the loaded team's entry";
}

TEST_F(ReferenceLoadTest, NotesWaitForPlayersWithoutReplayGames) {
  // All three share one listed name, so the different results below come from the season and the
  // replay game alone.
  Name(1, "Horace", "Plumb", 1930);
  Name(2, "Horace", "Plumb", 2021);
  Name(3, "Horace", "Plumb", 2018);
  // A single game is enough to hold the note back.
  ChangePlayer(3, [](PlayerRecord& p) { p.BattingExtra[2].G = 1; });
  for (int number : {1, 2, 3}) ChangeExtended(number, [](PlayerRecord2& x) { x.Notes = "Old note"; });
  Load();
  EXPECT_EQ(Extended(1).Notes.Str(), "HOF-1939 MVP-1921 MVP-1924");
  EXPECT_EQ(Extended(1).NoteStamp, 155);
  EXPECT_EQ(Extended(2).NoteStamp, 3) << "a player of 2021";
  EXPECT_EQ(Extended(3).Notes.Str(), "Old note") << "a player with a replay game keeps his note";
  // The stamp stays at 0 along with the note, so the step does not count as done for this player.
  EXPECT_EQ(Extended(3).NoteStamp, 0);
}

TEST_F(ReferenceLoadTest, SignaturePitchesAreSetOnceAndKept) {
  struct Case {
    const char* first;
    const char* last;
    int stored;
    int loaded;
  };
  // Stored codes 0 and 200 give way to the table, so Ingleby gets 105 from either. The 102 in the
  // third row is kept although the table has 105 for him. Nobody has no entry: he keeps a stored
  // 105, and his 0 becomes the default 100.
  const Case cases[] = {
      {"Andre", "Ingleby", 0, 105},   {"Andre", "Ingleby", 200, 105}, {"Andre", "Ingleby", 102, 102},
      {"Harbor", "Nobody", 105, 105}, {"Harbor", "Nobody", 0, 100},
  };
  for (int i = 0; i < 5; ++i) {
    const Case& c = cases[i];
    Name(i + 1, c.first, c.last);
    ChangePlayer(i + 1, [&](PlayerRecord& p) { p.SpecialtyPitch = static_cast<std::uint8_t>(c.stored); });
  }
  Load();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Player(i + 1).SpecialtyPitch, cases[i].loaded) << i;
}

TEST_F(ReferenceLoadTest, TableUniformNumbersOutlastTheLoad) {
  Name(1, "Victor", "Ellery");
  Name(2, "Harbor", "Nobody");
  Name(3, "Owen", "Rockwell");
  ChangePlayer(3, [](PlayerRecord& p) {
    // The mark makes the load pass over this player, so his 17 has to come through unchanged.
    p.UniformMarker = 99;
    p.Uniform = 17;
  });
  Load();
  EXPECT_EQ(Player(1).Uniform, 9);
  // This player has no entry in the table and ends at 101, but he is marked like the others, as
  // the loop below checks.
  EXPECT_EQ(Player(2).Uniform, 101);
  EXPECT_EQ(Player(3).Uniform, 17) << "numbered before: kept";
  for (int slot = 1; slot <= 3; ++slot) EXPECT_EQ(Player(slot).UniformMarker, 99);
}

TEST_F(ReferenceLoadTest, TeamStepsRunOnceBehindTheirStamps) {
  store::RecordFile teams(folder_ / store::kTeamFile, store::kTeamRecordLength);
  store::TeamRecord team = teams.Read<store::TeamRecord>(kTeam);
  team.City = "Calgary";
  team.Season = 1985;
  teams.Write(kTeam, team);
  Load();
  EXPECT_EQ(store::Managers(kTeam).TimeZone, 3);
  EXPECT_EQ(store::Managers(kTeam).TimeZoneStamp, 55);
  // There is no Save before this read, so the zone found in the file was written by the load
  // itself.
  const store::ManagerRecord stored =
      store::RecordFile(folder_ / store::kManagerFile, store::kManagerRecordLength).Read<store::ManagerRecord>(kTeam);
  EXPECT_EQ(stored.TimeZone, 3) << "the zone is written at once";
  EXPECT_EQ(store::Managers(kTeam).ColorStamp, 4);
  // Calgary gets no colours of its own, so the third colour falls back to the home foreground.
  EXPECT_EQ(store::Managers(kTeam).ThirdColor, store::Teams(kTeam).HomeForeColor);
  EXPECT_EQ(store::TeamLineups(kTeam).AlternateNicknameStamp, 22);
  EXPECT_EQ(store::TeamLineups(kTeam).AlternateNickname.Str(), "Testers");
  EXPECT_EQ(store::Teams(kTeam).LogoFile.Str(), ".jpg") << "the test code has no logo";
}

}  // namespace
}  // namespace zephra::narration
