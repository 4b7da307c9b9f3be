/*
 * Checks the steps that look a player up by first and last name and set his nickname, award note,
 * specialty pitch and uniform number. Player sets the cursors and the name, a step runs without
 * arguments, and the result is read back from the side's arrays or the player record. Some
 * nicknames are drawn at random, so those tests queue the answers before the step runs. The steps
 * treat capitals differently: the nickname lookup ignores case, while the note and pitch lookups
 * do not.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "narration/reference/player_notes.h"
#include "narration/reference/reference_tables.h"
#include "store/state/cursors.h"
#include "store/state/sides.h"
#include "store/state/state.h"
#include "support/draws/scripted_draws.h"
#include "support/fixtures/store_test.h"

namespace zephra::narration {
namespace {

constexpr int kSide = 2;
constexpr int kTeam = 41;

class PlayerTablesTest : public test::StoreTest {
 protected:
  // Sets the cursors as well as the record, so the step called next works on this slot. The record
  // is not cleared: a field not written here, such as the pitch, keeps its value from an earlier
  // row, so tests that depend on one set it themselves.
  store::PlayerRecord& Player(const std::string& first, const std::string& last, int season = 1990, int slot = 4) {
    store::Cursor().CurrentSide = kSide;
    store::Cursor().CurrentTeam = kTeam;
    store::Cursor().PlayerSlot = slot;
    store::PlayerRecord& player = store::Sides().SidePlayers(kSide, slot);
    player.FirstName = first;
    player.LastName = last;
    player.Season = static_cast<std::int16_t>(season);
    player.Team = kTeam;
    return player;
  }
  static std::string Nickname(int slot = 4) { return store::Sides().PlayerNicknames(kSide, slot); }
  static std::string Note(int slot = 4) { return store::Sides().SidePlayers2(kSide, slot).Notes.Str(); }
};

TEST_F(PlayerTablesTest, NamesGiveTheQuotedNickname) {
  struct Case {
    const char* first;
    const char* last;
    int season;
    const char* nickname;
  };
  // Neighbouring seasons pin the limits of an entry: Plumb has his nickname in 1922 but not in
  // 1923, Wheeler from 1939 on but not in 1938, Bloom in 2005 but not in 2006. Kincaids shows that
  // a longer surname does not match a shorter one.
  const Case cases[] = {
      {"Lorenzo", "Kincaid", 2019, "'Big Lo'"},
      {"lorenzo", "KINCAID", 2019, "'Big Lo'"},  // the key is made of capitals
      {"Lorenzo", "Kincaids", 2019, ""},
      {"Elijah", "Knox", 2000, "'K'"},
      {"Mortimer", "Slade", 2000, "'Slider'"},  // the first of two entries
      {"Horace", "Plumb", 1922, "'Plumb Line'"},
      {"Horace", "Plumb", 1923, ""},
      {"Otis", "Wheeler", 1939, "'Wheels'"},
      {"Otis", "Wheeler", 1938, ""},
      {"Cyrus", "Bloom", 2005, "'Blossom'"},
      {"Cyrus", "Bloom", 2006, ""},
      {"Finn", "O'Mara", 1990, "'The Admiral'"},
      {"J.P.", "Hollis", 1990, "'Jaypee'"},
      {"Lucas", "Brent-Wood", 1990, "'Woody'"},
      {"Lucas", "Brent Wood", 1990, ""},  // an inner blank stays in the key
      {"", "", 1990, ""},
  };
  for (const Case& c : cases) {
    Player(c.first, c.last, c.season);
    // With an old nickname in place, an empty result proves that the step clears it when no entry
    // fits, and does not merely leave it alone.
    store::Sides().PlayerNicknames(kSide, 4) = "'Old'";
    ApplyNicknames();
    EXPECT_EQ(Nickname(), c.nickname) << c.first << " " << c.last << " " << c.season;
  }
}

TEST_F(PlayerTablesTest, NicknameAlternativesAreDrawn) {
  struct Case {
    const char* first;
    const char* last;
    int season;
    std::vector<std::pair<int, int>> draws;  // (n, answer)
    const char* nickname;
  };
  // Quill takes two draws, one out of 5 and one out of 3. After a first answer of 1, the second
  // decides: 2 gives 'The Pen' and 1 gives 'Inkwell'. Vance has an alternative to draw in 1996 but
  // none in 1995, so that row queues no answers.
  const Case cases[] = {
      {"Amos", "Brannigan", 1990, {{2, 1}}, "'Amos the Arm'"},
      {"Amos", "Brannigan", 1990, {{2, 2}}, "'Brannie'"},
      {"Cletus", "Farnsworth", 1990, {{3, 1}}, "'The Professor'"},
      {"Dewey", "Mallow", 1990, {{5, 2}}, "'Marshmallow'"},
      {"Barnaby", "Quill", 1990, {{5, 1}, {3, 2}}, "'The Pen'"},
      {"Barnaby", "Quill", 1990, {{5, 1}, {3, 1}}, "'Inkwell'"},
      {"Barnaby", "Quill", 1990, {{5, 3}, {3, 3}}, "'Quill'"},
      {"Jethro", "Vance", 1996, {{2, 1}}, "'Thro'"},
      {"Jethro", "Vance", 1995, {}, ""},
  };
  for (const Case& c : cases) {
    // A new script for each row, so that no answer left from one row can serve the next. It has to
    // be filled before the step draws.
    test::ScriptedDraws draws;
    for (const auto& [n, answer] : c.draws) draws.Int(n, answer);
    Player(c.first, c.last, c.season);
    ApplyNicknames();
    EXPECT_EQ(Nickname(), c.nickname) << c.first << " " << c.last;
    // A leftover answer means that the step drew fewer times than the row lists, which the
    // nickname alone would not show.
    draws.ExpectAllUsed();
  }
}

TEST_F(PlayerTablesTest, AwardEntriesMakeTheNote) {
  struct Case {
    const char* first;
    const char* last;
    int season;
    const char* note;
  };
  // Awards are joined with blanks, and the player's season does not filter them: Plumb of 1930
  // gets HOF-1939 as well as MVP-1921. For the short surname Kin, the text taken after the key
  // still holds the end of Kincaid, which gives "id -" in the award's place.
  const Case cases[] = {
      {"Harbor", "Nobody", 1990, ""},  // an old note is cleared
      {"Horace", "Plumb", 1930, "HOF-1939 MVP-1921 MVP-1924"},
      {"Andre", "Ingleby", 2019, "ROY-2012 AC-2016 AC-2018"},
      {"Andre", "ingleby", 2019, ""},
      // A key matches the beginning of an entry, as the table is read.
      {"Lorenzo", "Kin", 2019, "id --2017 id --2019"},
      // Two players keep their own notes in some seasons.
      {"Amos", "Brannigan", 1966, "Old note"},
      {"Amos", "Brannigan", 1967, "HOF-1972 MVP-1958"},
      {"Cletus", "Farnsworth", 1976, "Old note"},
      {"Cletus", "Farnsworth", 1975, "ROY-1968"},
  };
  for (const Case& c : cases) {
    Player(c.first, c.last, c.season);
    // The old text separates the three outcomes: cleared when no entry fits, replaced when one
    // does, and kept for the exempt seasons.
    store::Sides().SidePlayers2(kSide, 4).Notes = "Old note";
    ApplyPlayerNotes();
    EXPECT_EQ(Note(), c.note) << c.first << " " << c.last << " " << c.season;
  }
}

TEST_F(PlayerTablesTest, TheNoteTableIsBuiltOnceInItsFixedForm) {
  const std::vector<std::string>& table = LoadPlayerNoteTable();
  // Equal addresses, not just equal contents, show that the second call returns the same table.
  EXPECT_EQ(&LoadPlayerNoteTable(), &table);
  for (const std::string& entry : table) {
    EXPECT_GE(entry.size(), 21u) << entry;
    EXPECT_LE(entry.size(), 35u) << entry;
    // No player's key begins another player's entries.
    const std::string key = entry.substr(0, entry.find(" - ", entry.find(" - ") + 3));
    for (const std::string& other : table) {
      // This also finds the entry itself and the same player's other entries, which pass because
      // the separator follows the key. A surname that merely goes on, as Kincaids does after
      // Kincaid, would fail here; the note step matches beginnings, so it would mix the two
      // players up.
      if (other.starts_with(key)) {
        EXPECT_EQ(other.substr(0, key.size() + 3), key + " - ") << entry << " / " << other;
      }
    }
  }
}

TEST_F(PlayerTablesTest, NamesGiveTheSignaturePitch) {
  struct Case {
    const char* first;
    const char* last;
    int code;
  };
  const Case cases[] = {
      {"Harbor", "Nobody", 100}, {"Andre", "Ingleby", 105}, {"andre", "Ingleby", 100}, {"Zebulon", "Crane", 102},
      {"Milo", "Carrow", 108},   {"Dewey", "Mallow", 109},  {"Barnaby", "Quill", 110}, {"Ivan", "Valcourt", 103},
  };
  for (const Case& c : cases) {
    store::PlayerRecord& player = Player(c.first, c.last);
    // Without this, the code from the row before could pass for a result. A name without an entry
    // still ends at 100, so the step writes that value too.
    player.SpecialtyPitch = 0;
    SetPitchRepertoire();
    EXPECT_EQ(player.SpecialtyPitch, c.code) << c.first << " " << c.last;
  }
}

TEST_F(PlayerTablesTest, TeamPlayersWithoutAMarkGetTheirUniformNumbers) {
  struct Case {
    const char* what;
    const char* first;
    const char* last;
    int team;
    int marker;
    int uniform;
    bool numbered;
  };
  const Case cases[] = {
      {"listed", "Victor", "Ellery", kTeam, 0, 9, true},
      {"the first of two entries", "Zebulon", "Crane", kTeam, 0, 72, true},
      {"not listed", "Harbor", "Nobody", kTeam, 0, 33, false},
      {"another team's player", "Owen", "Rockwell", 42, 0, 33, false},
      {"marked already", "Nico", "Ibarra", kTeam, 99, 33, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Has to come before Player, whose data it would wipe out. It removes the name, team and
    // marker of the row before, since all rows use slot 7.
    store::ResetStoreState();
    store::PlayerRecord& player = Player(c.first, c.last, 2019, 7);
    player.Team = static_cast<std::int16_t>(c.team);
    player.UniformMarker = static_cast<std::uint8_t>(c.marker);
    // The number a player keeps when the step passes over him; the returned list must then be
    // empty as well.
    player.Uniform = 33;
    const std::vector<int> numbered = ApplyUniformNumbers();
    EXPECT_EQ(player.Uniform, c.uniform);
    EXPECT_EQ(numbered, c.numbered ? std::vector<int>{7} : std::vector<int>{});
  }
}

}  // namespace
}  // namespace zephra::narration
