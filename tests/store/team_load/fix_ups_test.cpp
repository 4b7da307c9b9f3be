/*
 * Drives the correction tables through a real team load. For each kind of row a test writes a
 * small league to disk, puts one row into the otherwise empty tables, calls LoadTeam and inspects
 * the side, the team or the files. Run does this twice, once with a row that should apply and once
 * with one that should not, and passes that flag to both callbacks. The tests thereby fix which
 * keys each row compares, how strictly, and for which teams and sides it counts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "loading/team_load.h"
#include "store/records/record_file.h"
#include "store/state/sides.h"
#include "store/state/state.h"
#include "store/team_load/repairs/fix_up_rows.h"
#include "support/fixtures/store_test.h"
#include "support/test_league.h"

namespace zephra::store {
namespace {

// Each kind of fix-up row, given one row that matches the test team (or, run
// again, one that differs in a key), changes the team or player as its
// correction says, or leaves it alone.
class FixUpRowsTest : public test::StoreTest {
 public:
  struct Kind {
    const char* what;
    int team;  // 5 is in the first league, 45 in the second
    int side;
    // Stores the row, matching the team or not, and any record it needs.
    std::function<void(FixUpRowsTest&, bool matching)> arrange;
    // Checks the loaded side, changed or not.
    std::function<void(FixUpRowsTest&, bool changed)> check;
  };

  void Run(const Kind& kind) {
    // Both passes start from an empty store and folder, so nothing the matching row changed can
    // reach the second pass. Kinds that ignore the flag expect the same result twice; they
    // describe rows that must have no effect even though their keys fit.
    for (const bool matching : {true, false}) {
      SCOPED_TRACE(std::string(kind.what) + (matching ? ": a matching row" : ": a row that differs"));
      ResetStoreState();
      Folders().LeagueFolder = folder_.Path();
      std::filesystem::remove_all(folder_.Path());
      std::filesystem::create_directories(folder_.Path());
      team_ = kind.team;
      // Writes players 1 to 12 for the team. This has to come before arrange, which edits these
      // records on disk.
      test::WriteTestTeam(folder_.Path(), team_, 1, kPlayers);
      // Empties every table, so the one row that arrange adds is the only correction in play.
      FixUps() = FixUpRows{};
      // Runs before the load: file edits and rows made here are what LoadTeam sees. The side is
      // not loaded yet and side_ is still the old one, so arrange must use the Change helpers and
      // not Player().
      kind.arrange(*this, matching);
      Cursor().CurrentTeam = team_;
      Cursor().CurrentSide = kind.side;
      Sides().SideTeam[kind.side] = team_;
      loading::LoadTeam(store::Cursor().CurrentTeam, store::Cursor().CurrentSide);
      // Set only now, for the Player() calls in check.
      side_ = kind.side;
      kind.check(*this, matching);
    }
  }

  template <class Record>
  void Change(const char* file, std::size_t length, int number, const std::function<void(Record&)>& edit) {
    // Edits one stored record by reading, changing and writing it back. The record must already
    // exist in the file, and the length must be that of the record type. Memory is not touched, so
    // a change shows up only after the next load.
    RecordFile records(folder_ / file, length);
    Record record = records.Read<Record>(number);
    edit(record);
    records.Write(number, record);
  }
  void ChangeTeam(const std::function<void(TeamRecord&)>& edit) {
    Change<TeamRecord>(kTeamFile, kTeamRecordLength, team_, edit);
  }
  void ChangePlayer(int number, const std::function<void(PlayerRecord&)>& edit) {
    Change<PlayerRecord>(kPlayerFile, kPlayerRecordLength, number, edit);
  }
  void ChangeManager(const std::function<void(ManagerRecord&)>& edit) {
    Change<ManagerRecord>(kManagerFile, kManagerRecordLength, team_, edit);
  }

  PlayerRecord& Player(int slot) { return Sides().SidePlayers(side_, slot); }
  TeamRecord& Team() { return Teams(team_); }

  static constexpr int kPlayers = 12;
  int team_ = 5;
  int side_ = 1;
};

TEST_F(FixUpRowsTest, TeamAndManagerRows) {
  const Kind kinds[] = {
      {"park rename, team and players", 5, 1,
       [](FixUpRowsTest&, bool matching) {
         Parks(3).ParkName = "Old Stadium";
         Parks(7).ParkName = "New Yard East";
         Parks(9).ParkName = "New Yard West";
         // Both park names in the row are beginnings, not full names: "Old Stad" finds "Old
         // Stadium", and "New Yar" fits parks 7 and 9, of which the higher number wins. Only the
         // season differs in the second pass.
         FixUps().ParkRenames = {{matching ? 1985 : 1986, "Old Stad", "New Yar"}};
       },
       [](FixUpRowsTest& t, bool changed) {
         EXPECT_EQ(t.Team().HomePark, changed ? 9 : 3) << "the last park of the new name";
         EXPECT_EQ(t.Player(1).HomePark, changed ? 9 : 3);
       }},
      {"real record before the damage test", 5, 1,
       [](FixUpRowsTest& t, bool matching) {
         t.ChangeTeam([](TeamRecord& r) {
           r.RealWins = 91;
           r.RealLosses = 71;
         });
         // The row carries season, city and the wins it expects to find, followed by the corrected
         // wins and losses.
         FixUps().RealRecords = {{1985, matching ? "Testville" : "Testburg", 91, 85, 77}};
       },
       [](FixUpRowsTest& t, bool changed) {
         EXPECT_EQ(t.Team().RealWins, changed ? 85 : 91);
         EXPECT_EQ(t.Team().RealLosses, changed ? 77 : 71);
       }},
      {"real wins after the damage test", 5, 1,
       [](FixUpRowsTest& t, bool matching) {
         t.ChangeTeam([](TeamRecord& r) {
           r.RealWins = 91;
           r.RealLosses = 71;
         });
         // Here the wins on file are the key that differs, 91 against 90. The empty last value
         // means the losses are left as they are, so 71 is expected in both passes.
         FixUps().RealWinsAfterCheck = {{1985, "Testville", matching ? 91 : 90, 88, std::nullopt}};
       },
       [](FixUpRowsTest& t, bool changed) {
         EXPECT_EQ(t.Team().RealWins, changed ? 88 : 91);
         EXPECT_EQ(t.Team().RealLosses, 71);
       }},
      {"roster slot 100 of a team above 40, and its player joins", 45, 1,
       [](FixUpRowsTest&, bool matching) {
         // Player 40 starts out on team 7, so the check can show that a roster entry alone is
         // enough to bring him over at this load.
         test::WriteTestTeam(Folders().LeagueFolder, 7, 40, 1);
         // The city must match in full: "Testvill" is only the beginning of the name and has no
         // effect.
         FixUps().RosterSlots = {{1985, matching ? "Testville" : "Testvill", 40}};
       },
       [](FixUpRowsTest& t, bool changed) {
         EXPECT_EQ(t.Team().Roster[100], changed ? 40 : 0);
         if (changed) {
           EXPECT_EQ(t.Player(100).Team, 45) << "the player of team 7 plays for team 45";
         }
       }},
      {"roster slot of a team of the first league", 5, 1,
       [](FixUpRowsTest&, bool) { FixUps().RosterSlots = {{1985, "Testville", 40}}; },
       [](FixUpRowsTest& t, bool) { EXPECT_EQ(t.Team().Roster[100], 0); }},
      {"manager of a team season", 5, 1,
       [](FixUpRowsTest& t, bool matching) {
         t.ChangeTeam([](TeamRecord& r) { r.ManagerName = "Bob Smyth"; });
         FixUps().ManagersOfTeams = {{1985, matching ? 5 : 6, "Bob Smyth", "Bob Smith"}};
       },
       [](FixUpRowsTest& t, bool changed) { EXPECT_EQ(t.Team().ManagerName.Str(), changed ? "Bob Smith" : "Bob Smyth"); }},
      {"manager's misspelt name", 5, 1,
       [](FixUpRowsTest& t, bool matching) {
         t.ChangeTeam([](TeamRecord& r) { r.ManagerName = "Bob Smyth"; });
         // This row has no season or team, just the full name; the shorter "Bob Smy" must not
         // match.
         FixUps().ManagerSpellings = {{matching ? "Bob Smyth" : "Bob Smy", "Bob Smith"}};
       },
       [](FixUpRowsTest& t, bool changed) { EXPECT_EQ(t.Team().ManagerName.Str(), changed ? "Bob Smith" : "Bob Smyth"); }},
      {"manager by city and the first letters of his name", 5, 1,
       [](FixUpRowsTest& t, bool matching) {
         t.ChangeTeam([](TeamRecord& r) { r.ManagerName = "Bob Smyth"; });
         // Unlike the roster slot rows, this one compares beginnings: "Testvill" is enough for the
         // city and "Bob S" for the manager, while the replacement is a whole name.
         FixUps().ManagersOfCities = {{1985, "Testvill", matching ? "Bob S" : "Bob T", "Robert Smith"}};
       },
       [](FixUpRowsTest& t, bool changed) {
         EXPECT_EQ(t.Team().ManagerName.Str(), changed ? "Robert Smith" : "Bob Smyth");
       }},
      {"roster addition", 5, 1,
       [](FixUpRowsTest&, bool matching) {
         test::WriteTestTeam(Folders().LeagueFolder, 5, 77, 1);
         // The second call writes the team again with players 1 to 12, so player 77 has a record
         // in the file but no place on the roster until the row adds him in entry 13.
         test::WriteTestTeam(Folders().LeagueFolder, 5, 1, kPlayers);
         FixUps().RosterAdditions = {{1985, matching ? 5 : 15, "Testville", 77}};
       },
       [](FixUpRowsTest& t, bool changed) {
         EXPECT_EQ(t.Team().Roster[kPlayers + 1], changed ? 77 : 0) << "the first empty entry";
         if (changed) {
           EXPECT_EQ(t.Player(kPlayers + 1).LastName.Str(), "Player77");
         }
       }},
      {"outdated road uniform", 5, 1,
       [](FixUpRowsTest& t, bool matching) {
         t.ChangeManager([](ManagerRecord& m) {
           m.UniformStamp = 99;
           m.UniformFiles[1] = "old-road.jpg";
         });
         // Capitals in the row match the lower-case file name. A match replaces the home uniform
         // together with the road one, both named after the city, although the row lists only the
         // road file.
         FixUps().OutdatedRoadUniforms = {matching ? "OLD-ROAD.JPG" : "OLD-HOME.JPG"};
       },
       [](FixUpRowsTest&, bool changed) {
         EXPECT_EQ(Managers(5).UniformFiles[1].Str(), changed ? "Uni-Road-Testville.jpg" : "old-road.jpg");
         EXPECT_EQ(Managers(5).UniformFiles[2].Str(), changed ? "Uni-Home-Testville.jpg" : "");
       }},
      {"team colours asked for again", 5, 1,
       [](FixUpRowsTest& t, bool matching) {
         t.ChangeManager([](ManagerRecord& m) {
           m.ColorStamp = 4;
           m.ThirdColor = 5;
         });
         FixUps().TeamColors = {{matching ? "TST" : "TSX"}};
       },
       [](FixUpRowsTest& t, bool changed) {
         // Asked again, the colour step runs: a city of no table row takes
         // the home foreground as its third colour.
         EXPECT_EQ(Managers(5).ColorStamp, 4);
         EXPECT_EQ(Managers(5).ThirdColor, changed ? t.Team().HomeForeColor : 5);
       }},
      {"team colours of a team above 40 stay", 45, 1,
       [](FixUpRowsTest& t, bool) {
         t.ChangeManager([](ManagerRecord& m) { m.ColorStamp = 4; });
         FixUps().TeamColors = {{"TST"}};
       },
       [](FixUpRowsTest&, bool) { EXPECT_EQ(Managers(45).ColorStamp, 4); }},
  };
  for (const Kind& kind : kinds) Run(kind);
}

TEST_F(FixUpRowsTest, DailyLineupRows) {
  // These helpers return references into the manager or lineup record of team 5, looked up at each
  // call, so they read what the latest load left there.
  const auto entry = [](int month, int day, int order, int game) -> std::uint8_t& {
    return DailyLineupSlot(Managers(5), TeamLineups(5), month, day, order, game);
  };
  const auto mark = [](int month, int day, int order, int game) -> std::uint8_t& {
    return DailyLineupMark(Managers(5), TeamLineups(5), month, day, order, game);
  };
  // Puts 9 into the entry beforehand, a value no row here would store. Afterwards 9 means
  // untouched, 0 means overwritten without a match, and 3 or 4 means the player was found. The
  // lineup record passed in is a throwaway, since the entry for 15 June lies in the manager
  // record.
  const auto preset = [](FixUpRowsTest& t) {
    t.ChangeManager([](ManagerRecord& m) {
      TeamLineupRecord unused;
      DailyLineupSlot(m, unused, 6, 15, 3, 2) = 9;
    });
  };
  const Kind kinds[] = {
      {"by short name, stored even without a match", 5, 3,
       [&](FixUpRowsTest& t, bool matching) {
         preset(t);
         // With this key an unknown name still writes the entry, so the preset 9 turns into 0. The
         // last-name key below leaves the 9 standing.
         FixUps().DailyLineups = {{5, "Testville", 1985, LineupPlayerKey::ShortName, matching ? "Player3" : "Nobody",
                                   "", {{6, 15, 3, 2}}}};
       },
       [&](FixUpRowsTest&, bool matched) { EXPECT_EQ(entry(6, 15, 3, 2), matched ? 3 : 0); }},
      {"by last name, only with a match", 5, 3,
       [&](FixUpRowsTest& t, bool matching) {
         preset(t);
         FixUps().DailyLineups = {{5, "Testville", 1985, LineupPlayerKey::LastName, matching ? "Player3" : "Nobody",
                                   "", {{6, 15, 3, 2}}}};
       },
       [&](FixUpRowsTest&, bool matched) { EXPECT_EQ(entry(6, 15, 3, 2), matched ? 3 : 9); }},
      {"by last and first name, named the starter", 5, 3,
       [&](FixUpRowsTest& t, bool matching) {
         preset(t);
         // One row can fill several dates. The player is the same for both, and the second entry
         // also shows that he is marked as the starter there; with the wrong season neither date
         // is touched.
         FixUps().DailyLineups = {{5, "Testville", matching ? 1985 : 1984, LineupPlayerKey::LastAndFirstName,
                                   "Player4", "Test", {{6, 15, 3, 2}, {7, 1, 9, 1}}}};
       },
       [&](FixUpRowsTest&, bool matched) {
         EXPECT_EQ(entry(6, 15, 3, 2), matched ? 4 : 9);
         EXPECT_EQ(entry(7, 1, 9, 1), matched ? 4 : 0);
         EXPECT_EQ(mark(7, 1, 9, 1), matched ? 1 : 0);
       }},
  };
  for (const Kind& kind : kinds) Run(kind);
}

TEST_F(FixUpRowsTest, PlayerRows) {
  // Gives player 2 believable lines against both hands and a season total of 10 home runs, 5 + 5,
  // so the check can see that a match clears the splits and the season line together.
  const auto batsAgainst = [](FixUpRowsTest& t) {
    t.ChangePlayer(2, [](PlayerRecord& p) {
      for (int hand = 1; hand <= 2; ++hand) {
        p.Against(1, hand).AB = 100;
        p.Against(1, hand).H = 30;
        p.Against(1, hand).HR = 5;
      }
      p.SeasonAgainst.HR = 10;
    });
  };
  const Kind kinds[] = {
      {"a retired player leaves the team", 5, 1,
       [](FixUpRowsTest& t, bool matching) {
         t.ChangePlayer(2, [](PlayerRecord& p) { p.Age = 55; });
         FixUps().RetiredPlayers = {{1985, matching ? "Player2" : "Player3"}};
       },
       [](FixUpRowsTest& t, bool changed) { EXPECT_EQ(t.Player(2).Team, changed ? 0 : 5); }},
      {"only when older than 50", 5, 1,
       [](FixUpRowsTest&, bool) { FixUps().RetiredPlayers = {{1985, "Player2"}}; },
       [](FixUpRowsTest& t, bool) { EXPECT_EQ(t.Player(2).Team, 5); }},
      {"wrong lines against a pitcher", 5, 1,
       [&](FixUpRowsTest& t, bool matching) {
         batsAgainst(t);
         FixUps().AgainstLines = {{1985, 5, "Testville", matching ? "Player2" : "Player3"}};
       },
       [](FixUpRowsTest& t, bool changed) {
         EXPECT_EQ(t.Player(2).Against(1, 1).AB, changed ? 0 : 100);
         EXPECT_EQ(t.Player(2).Against(1, 2).H, changed ? 0 : 30);
         EXPECT_EQ(t.Player(2).SeasonAgainst.HR, changed ? 0 : 10);
       }},
      {"misspelt last name", 5, 1,
       [](FixUpRowsTest&, bool matching) {
         // The last name is compared whole, so "Player22" does not touch Player2. A match corrects
         // the short name as well, which otherwise would go on showing the old spelling.
         FixUps().LastNameSpellings = {{matching ? "Player2" : "Player22", "Plaier"}};
       },
       [](FixUpRowsTest& t, bool changed) {
         EXPECT_EQ(t.Player(2).LastName.Str(), changed ? "Plaier" : "Player2");
         EXPECT_EQ(t.Player(2).ShortName.Str(), changed ? "Plaier" : "Player2");
       }},
      {"missing catcher arm", 5, 1,
       [](FixUpRowsTest&, bool matching) { FixUps().CatcherArms = {{matching ? 1985 : 1984, "Player2"}}; },
       [](FixUpRowsTest& t, bool changed) { EXPECT_EQ(t.Player(2).CatcherArm, changed ? 5 : 0); }},
      {"wrong notes after a season", 5, 1,
       [](FixUpRowsTest& t, bool matching) {
         t.Change<PlayerRecord2>(kPlayerFile2, kPlayerRecord2Length, 2, [](PlayerRecord2& x) {
           x.Notes = "Wrong";
           x.NoteStamp = 155;  // the award table has been applied
         });
         // The row names the season before the team's own: the team plays in 1985, and 1984 is the
         // value that clears the note.
         FixUps().PlayerNotes = {{"Test", "Player2", matching ? 1984 : 1985}};
       },
       [](FixUpRowsTest& t, bool changed) {
         EXPECT_EQ(Sides().SidePlayers2(t.side_, 2).Notes.Str(), changed ? "" : "Wrong");
       }},
      {"misspelt last name of a birth year", 5, 1,
       [](FixUpRowsTest&, bool matching) {
         // First name, last name and birth year must all agree; being one year off leaves the name
         // alone.
         FixUps().BirthYearSpellings = {{"Player2", "Test", matching ? 1958 : 1957, "Plaier"}};
       },
       [](FixUpRowsTest& t, bool changed) { EXPECT_EQ(t.Player(2).LastName.Str(), changed ? "Plaier" : "Player2"); }},
      {"fixed nickname", 5, 1,
       [](FixUpRowsTest& t, bool matching) {
         // The nickname table has been applied to both players.
         for (int number : {2, 3}) {
           t.Change<PlayerRecord2>(kPlayerFile2, kPlayerRecord2Length, number,
                                   [](PlayerRecord2& x) { x.RecordStamp[2] = 123; });
         }
         // The names in the row are in capitals and still find "Test" and "Player2", but "PLAYER"
         // alone is not accepted as a beginning.
         FixUps().Nicknames = {{"TEST", matching ? "PLAYER2" : "PLAYER", "Ace"}};
       },
       [](FixUpRowsTest& t, bool changed) {
         EXPECT_EQ(Sides().PlayerNicknames(t.side_, 2), changed ? "Ace" : "Tex");
         EXPECT_EQ(Sides().SidePlayers2(t.side_, 2).Nickname.Str(), changed ? "Ace" : "Tex");
         EXPECT_EQ(Sides().PlayerNicknames(t.side_, 3), "Tex");
       }},
  };
  for (const Kind& kind : kinds) Run(kind);
}

TEST_F(FixUpRowsTest, AMissingPlayerIsMadeAfterTheLastRecordOnce) {
  const Kind kind{"new player", 5, 1,
                  [](FixUpRowsTest&, bool matching) {
                    FixUps().NewPlayers = {{1985, matching ? "Testville" : "Testburg", "Newt", "Comer", 24}};
                  },
                  [](FixUpRowsTest& t, bool changed) {
                    const RecordFile players(Folders().LeagueFolder / kPlayerFile, kPlayerRecordLength);
                    // A new record is appended, so 12 records become 13. In the second pass the
                    // city differs and the file must keep its 12.
                    EXPECT_EQ(players.CountRecordsWhole(), changed ? kPlayers + 1 : kPlayers);
                    if (!changed) return;
                    // Players 1..12 have real games: the first slot without any is 13.
                    EXPECT_EQ(t.Team().Roster[kPlayers + 1], kPlayers + 1);
                    const PlayerRecord stored = players.Read<PlayerRecord>(kPlayers + 1);
                    EXPECT_EQ(stored.LastName.Str(), "Comer");
                    EXPECT_EQ(stored.ShortName.Str(), "Comer");
                    EXPECT_EQ(stored.PlayerId, kPlayers + 1);
                    EXPECT_EQ(stored.Team, 5);
                    EXPECT_EQ(stored.Age, 24);
                    EXPECT_EQ(stored.Season, 1985);
                    // The row supplies only names and age. Durability, holding runners and batting
                    // hand are defaults given to each player made this way.
                    EXPECT_EQ(stored.Durability, 10);
                    EXPECT_EQ(stored.HoldRunners, 3);
                    EXPECT_EQ(stored.Bats.Str(), "R");
                    EXPECT_EQ(RecordFile(Folders().LeagueFolder / kTeamFile, kTeamRecordLength)
                                  .Read<TeamRecord>(5)
                                  .Roster[kPlayers + 1],
                              kPlayers + 1)
                        << "the side is written at once";

                    // At the next load he is on the team and no second record is made.
                    loading::LoadTeam(store::Cursor().CurrentTeam, store::Cursor().CurrentSide);
                    EXPECT_EQ(t.Player(kPlayers + 1).Team, 5);
                    EXPECT_EQ(t.Player(kPlayers + 1).FirstName.Str(), "Newt");
                    EXPECT_EQ(players.CountRecordsWhole(), kPlayers + 1);
                  }};
  Run(kind);
}

TEST_F(FixUpRowsTest, AMissingPlayerIsAddedOnlyOnAGameSide) {
  // The row fits in both passes; only the side differs from the test above. Side 3 must leave both
  // the roster and the player file as they were, so loading a team there never creates records.
  const Kind kind{"new player on side 3", 5, 3,
                  [](FixUpRowsTest&, bool) { FixUps().NewPlayers = {{1985, "Testville", "Newt", "Comer", 24}}; },
                  [](FixUpRowsTest& t, bool) {
                    EXPECT_EQ(t.Team().Roster[kPlayers + 1], 0);
                    EXPECT_EQ(RecordFile(Folders().LeagueFolder / kPlayerFile, kPlayerRecordLength).CountRecordsWhole(),
                              kPlayers);
                  }};
  Run(kind);
}

}  // namespace
}  // namespace zephra::store
