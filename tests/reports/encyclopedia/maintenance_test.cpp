/*
 * Runs the encyclopedia maintenance tools on real files and checks the records, the questions and
 * the notices they leave. A test appends seasons, queues its yes/no answers, calls a tool and
 * reads the files again, while `dialogs_` keeps the boxes in the order shown. Deleting blanks a
 * record in place, so record numbers hold until compress rewrites the file without the blanked
 * ones. Answers have to be queued before the call, and tests that run through a table clear the
 * recorded boxes before they look at them by position or count.
 */
#include "reports/encyclopedia/tools/maintenance.h"

#include <gtest/gtest.h>

#include <functional>

#include "encyclopedia_test.h"
#include "platform/busy_pointer.h"
#include "store/records/players/career_record.h"
#include "store/records/players/player_record2.h"

namespace zephra::reports {
namespace {

class MaintenanceTest : public EncyclopediaTest {
 protected:
  // Replaces the whole queue, so an answer that one tool did not use cannot reach the next. The
  // order is the order of the questions.
  void Answer(std::initializer_list<bool> answers) { dialogs_.yesNoAnswers.assign(answers); }
  // Searches from the newest box back and passes over questions. The text is empty when no notice
  // was shown.
  std::string LastMessage() const {
    for (auto it = dialogs_.shown.rbegin(); it != dialogs_.shown.rend(); ++it) {
      if (it->kind == "message") return it->text;
    }
    return {};
  }
  // Puts all at-bats in the first entry and clears the second, which Season fills with 20, so the
  // total is exactly `atBats`.
  static store::PlayerRecord WithClub(store::PlayerRecord p, const char* club, int atBats) {
    p.FranchiseCode = club;
    p.Batting(2, 1).AB = static_cast<std::int16_t>(atBats);
    p.Batting(2, 2).AB = 0;
    return p;
  }
  // Works on its own copy, so one base season can serve for both the regular and the playoff
  // record.
  static store::PlayerRecord Playoff(store::PlayerRecord p) {
    p.VelocityMarker = store::kPlayoffCopyMark;
    return p;
  }
  // Season gives each record team 5, so a record fails this test until a tool blanks it.
  static bool Deleted(const store::PlayerRecord& p) { return p.Team == 0 && p.OldTeamNumber == 0; }
  // Extended record n is named "Nn" to go with player record n. After a file is rewritten, the
  // nickname tells which original record an entry came from.
  void WriteExtensions(int count) {
    store::RecordFile file(Files().Extension, store::kPlayerRecord2Length);
    for (int n = 1; n <= count; ++n) {
      store::PlayerRecord2 x;
      x.Nickname = "N" + std::to_string(n);
      file.Write(n, x);
    }
  }
  std::vector<store::PlayerRecord2> Extensions() const {
    return Records<store::PlayerRecord2>(Files().Extension, store::kPlayerRecord2Length);
  }
};

TEST_F(MaintenanceTest, PartialSeasonsCutsTheShorterClubOfEachKindAndStalesTheCareers) {
  const store::PlayerRecord a = Season("Trade", "Tom", 1998, 27);
  // Entry 1 (BBB, 100) loses to entry 0 (AAA, 500). Entry 5 (AAA, 50) has the same club as entry 0
  // but loses to entry 1, so a season that is itself cut still counts as a rival.
  Append({WithClub(a, "AAA", 500), WithClub(a, "BBB", 100), Playoff(WithClub(a, "BBB", 20)),
          WithClub(a, "AAA", 0), WithClub(Season("Stay", "Sam", 1998, 27), "AAA", 300),
          WithClub(a, "AAA", 50)});
  store::CareerFileCurrent(1) = store::kCareerFileCurrentMark;
  Answer({true, true});
  EXPECT_TRUE(DeletePartialSeasons({}));
  const std::vector<store::PlayerRecord> s = PlayerSeasons();
  EXPECT_FALSE(Deleted(s[0]));
  EXPECT_TRUE(Deleted(s[1]));
  EXPECT_EQ(s[1].FranchiseCode.Raw(), "   ");
  EXPECT_EQ(s[1].Batting(1, 1).AB, 0);
  // The playoff copy has no other playoff copy to lose against; no playing
  // time or the same club keeps a season.
  EXPECT_FALSE(Deleted(s[2]));
  EXPECT_FALSE(Deleted(s[3]));
  EXPECT_FALSE(Deleted(s[4]));
  // A second AAA stint shorter than the BBB one loses to it.
  EXPECT_TRUE(Deleted(s[5]));
  // The career totals were built with the seasons that are now gone, so the file may no longer
  // pass as current.
  EXPECT_EQ(store::CareerFileCurrent(1), 0);
  EXPECT_EQ(LastMessage(), "Deletion Complete!");
}

TEST_F(MaintenanceTest, PartialSeasonsCutsTheShorterPlayoffCopyAgainstTheLongerOne) {
  const store::PlayerRecord a = Season("Trade", "Tom", 1998, 27);
  // Playoff copies are compared among themselves: 20 at-bats lose to 40.
  Append({Playoff(WithClub(a, "AAA", 40)), Playoff(WithClub(a, "BBB", 20))});
  Answer({true, true});
  DeletePartialSeasons({});
  const std::vector<store::PlayerRecord> s = PlayerSeasons();
  EXPECT_FALSE(Deleted(s[0]));
  EXPECT_TRUE(Deleted(s[1]));
}

TEST_F(MaintenanceTest, ARefusedQuestionLeavesTheFilesAlone) {
  Append({WithClub(Season("A", "B", 1998, 27), "AAA", 500), WithClub(Season("A", "B", 1998, 27), "BBB", 100)});
  const std::vector<store::PlayerRecord> before = PlayerSeasons();
  // The first list refuses at once, the second agrees and then refuses the confirmation. It is
  // queued again before each tool so that every tool meets the full list.
  for (const std::initializer_list<bool>& answers : {std::initializer_list<bool>{false}, {true, false}}) {
    Answer(answers);
    EXPECT_FALSE(DeletePartialSeasons({}));
    Answer(answers);
    EXPECT_FALSE(DeleteEntireYear("1998"));
    Answer(answers);
    EXPECT_FALSE(EraseEncyclopedia());
  }
  EXPECT_EQ(PlayerSeasons().size(), before.size());
  // Record 2 is the shorter club, the one that the partial seasons tool would have cut.
  EXPECT_FALSE(Deleted(PlayerSeasons()[1]));
}

TEST_F(MaintenanceTest, TheQuestionsBeforeAToolChangesDataShowTheStopSign) {
  struct Case {
    const char* tool;
    std::function<bool()> run;
    // The deleting tools ask twice, the changing ones once. Two answers are queued for every row,
    // and a spare one is replaced by the next row's queue.
    std::size_t questions;
  };
  const Case cases[] = {
      {"found records", [] { return DeleteFoundRecords({1}, true); }, 2},
      {"entire year", [] { return DeleteEntireYear("1998"); }, 2},
      {"erase", [] { return EraseEncyclopedia(); }, 2},
      {"rename", [] { return RenamePlayer({"B", "A", "C", "D"}); }, 1},
      {"abbreviation", [] { return ChangeAbbreviation({"AAA", "NEW"}); }, 1},
  };
  for (const Case& c : cases) {
    // An earlier tool may have blanked or renamed the record. A new file gives each tool a season
    // that it matches.
    std::filesystem::remove(Files().Players);
    Append({WithClub(Season("A", "B", 1998, 27), "AAA", 5)});
    dialogs_.shown.clear();
    Answer({true, true});
    EXPECT_TRUE(c.run()) << c.tool;
    std::size_t asked = 0;
    for (const auto& shown : dialogs_.shown) {
      if (shown.kind != "yesno") continue;
      ++asked;
      EXPECT_EQ(shown.icon, platform::DialogIcon::Critical) << c.tool << ": " << shown.text;
      EXPECT_EQ(shown.title, shown.text) << c.tool;
    }
    EXPECT_EQ(asked, c.questions) << c.tool;
  }
}

// The busy pointer shows for a tool's work only: never over a question or
// over the notice that ends the tool.
TEST_F(MaintenanceTest, TheBusyPointerShowsOnlyBetweenTheQuestionsAndTheLastNotice) {
  struct Case {
    const char* tool;
    std::function<bool(const platform::BusyPointer&)> run;
    const char* lastNotice;
  };
  const Case cases[] = {
      {"entire year", [](const auto& busy) { return DeleteEntireYear("1998", busy); }, "Year Deleted!"},
      {"partial seasons", [](const auto& busy) { return DeletePartialSeasons({}, busy); }, "Deletion Complete!"},
      {"compress", [](const auto& busy) { return CompressEncyclopedia(busy); }, "Compression Complete!"},
      {"clean", [](const auto& busy) { return CleanEncyclopedia({}, busy); }, "Clean Complete!"},
      {"rename", [](const auto& busy) { return RenamePlayer({"B", "A", "C", "D"}, busy); }, "Modification Complete!"},
      {"abbreviation", [](const auto& busy) { return ChangeAbbreviation({"AAA", "NEW"}, busy); }, "Changes Made:"},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(Files().Players);
    Append({WithClub(Season("A", "B", 1998, 27), "AAA", 5)});
    dialogs_.shown.clear();
    Answer({true, true});
    // The number of boxes shown when the pointer turned on and off.
    std::vector<std::pair<bool, std::size_t>> switches;
    // Notes how many boxes had been shown at each switch, which places the switch between two
    // boxes.
    EXPECT_TRUE(c.run([&](bool on) { switches.push_back({on, dialogs_.shown.size()}); })) << c.tool;
    std::size_t questions = 0;
    for (const auto& shown : dialogs_.shown) questions += shown.kind == "yesno";
    ASSERT_EQ(switches.size(), 2u) << c.tool;
    // On, when all questions have been asked and nothing else shown; off, when just the last
    // notice is still to come. With two questions and one notice both switches happen at 2.
    EXPECT_EQ(switches[0], std::pair(true, questions)) << c.tool;
    EXPECT_EQ(switches[1], std::pair(false, dialogs_.shown.size() - 1)) << c.tool;
    // Finding the text at position 0 means that the notice starts with it; the abbreviation notice
    // goes on with its counts.
    EXPECT_EQ(LastMessage().rfind(c.lastNotice, 0), 0u) << c.tool << ": " << LastMessage();
  }
}

TEST_F(MaintenanceTest, CompressKeepsTheLiveSeasonsNumberedInStepWithTheirExtensionsAndABackup) {
  std::vector<store::PlayerRecord> seasons;
  for (int n = 1; n <= 100; ++n) {
    store::PlayerRecord p = Season("P" + std::to_string(n), "X", 1990, 25);
    // Records 10, 20 and so on up to 100 are blanked, which leaves 90 live ones.
    if (n % 10 == 0) store::MarkPlayerSeasonDeleted(p);
    seasons.push_back(p);
  }
  Append(seasons);
  WriteExtensions(100);
  store::CareerFileCurrent(1) = store::kCareerFileCurrentMark;
  EXPECT_TRUE(CompressEncyclopedia());
  const std::vector<store::PlayerRecord> s = PlayerSeasons();
  const std::vector<store::PlayerRecord2> x = Extensions();
  ASSERT_EQ(s.size(), 90u);
  ASSERT_EQ(x.size(), 90u);
  for (std::size_t i = 0; i < s.size(); ++i) {
    // One number is skipped after every nine live seasons: entry 8 was record 9, entry 9 was 9 + 1
    // + 1 = 11, and entry 89 was 89 + 1 + 9 = 99.
    const int old = static_cast<int>(i + 1 + i / 9);
    EXPECT_EQ(s[i].LastName.Str(), "P" + std::to_string(old)) << i;
    EXPECT_EQ(x[i].Nickname.Str(), "N" + std::to_string(old)) << i;
  }
  const store::RecordFile backup(Files().Players.string() + ".bak", store::kPlayerRecordLength);
  // The backup holds the file as it was before, blanked records included.
  EXPECT_EQ(store::EncyclopediaRecordCount(backup), 100);
  // Dropping blanked records changes no live season, so the career file stays current. Partial
  // seasons and clean, which remove live ones, reset the mark.
  EXPECT_EQ(store::CareerFileCurrent(1), store::kCareerFileCurrentMark);
  EXPECT_EQ(LastMessage(), "Compression Complete!");
}

TEST_F(MaintenanceTest, CleanKeepsTheListingWithMostAtBatsPlusOutsAndTheFirstOnTies) {
  const store::PlayerRecord a = Season("Dup", "Dan", 1950, 30);
  store::PlayerRecord pitcher = WithClub(a, "AAA", 10);
  // At-bats and outs are added up: 10 + 200 = 210 beats the 100 at-bats of the first AAA listing,
  // which a count of at-bats alone would have kept.
  pitcher.Pitching[2].Outs = 200;
  store::PlayerRecord gone = WithClub(a, "AAA", 999);
  store::MarkPlayerSeasonDeleted(gone);
  // Only listings of the same club and kind compete. Record 1 loses to record 2, and record 4 ties
  // with record 3 at 50 and goes because it comes later. The playoff copy has no rival despite its
  // 5 at-bats.
  Append({WithClub(a, "AAA", 100), pitcher, WithClub(a, "BBB", 50), WithClub(a, "BBB", 50),
          Playoff(WithClub(a, "AAA", 5)), gone});
  WriteExtensions(6);
  store::CareerFileCurrent(1) = store::kCareerFileCurrentMark;
  Answer({true});
  EXPECT_TRUE(CleanEncyclopedia({}));
  const std::vector<store::PlayerRecord> s = PlayerSeasons();
  const std::vector<store::PlayerRecord2> x = Extensions();
  ASSERT_EQ(s.size(), 4u);
  // Kept: the pitcher's listing (210), the first BBB, the playoff copy and
  // the deleted record, which no listing duplicates.
  const char* nicknames[] = {"N2", "N3", "N5", "N6"};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(x[i].Nickname.Str(), nicknames[i]) << i;
  EXPECT_EQ(s[0].Pitching[2].Outs, 200);
  // A listing that was counted in the careers has been removed.
  EXPECT_EQ(store::CareerFileCurrent(1), 0);
  EXPECT_EQ(store::EncyclopediaRecordCount(store::RecordFile(Files().Players.string() + ".bak", 1200)), 6);
  EXPECT_EQ(LastMessage(), "Clean Complete!");
}

TEST_F(MaintenanceTest, DeleteYearTakesTheLeadingNumberAndRefusesYearsOutOfRange) {
  struct Case {
    const char* text;
    bool deletes;
    const char* caption;
  };
  // Text after the number is ignored, and text without a number counts as 0, which is refused like
  // 1875 and 2051. The caption shows the number read, even when it is not a valid year.
  const Case cases[] = {{"1998x", true, "Delete 1998?"}, {"1875", false, "Delete 1875?"},
                        {"abc", false, "Delete 0?"},     {"2051", false, "Delete 2051?"}};
  for (const Case& c : cases) {
    EXPECT_EQ(DeleteYearCaption(c.text), c.caption) << c.text;
    dialogs_.shown.clear();
    Answer({true, true});
    // Nothing is stored in this test, so true means that the tool ran to its end, not that it
    // found a season.
    EXPECT_EQ(DeleteEntireYear(c.text), c.deletes) << c.text;
    if (!c.deletes) {
      // Two answers were waiting, yet only one box was shown: the year is refused before any
      // question.
      ASSERT_EQ(dialogs_.shown.size(), 1u);
      EXPECT_EQ(dialogs_.shown[0].text, "Enter A Valid Year!");
      EXPECT_EQ(dialogs_.shown[0].title, "Invalid Choice!");
    }
  }
}

TEST_F(MaintenanceTest, DeleteYearRemovesThatYearsPlayerAndTeamSeasons) {
  Append({WithClub(Season("A", "B", 1998, 27), "AAA", 5), WithClub(Season("C", "D", 1997, 27), "AAA", 5)});
  store::TeamRecord t1998, t1997;
  t1998.City = "Here", t1998.Season = 1998, t1998.Abbreviation = "AAA";
  t1997.City = "Here", t1997.Season = 1997, t1997.Abbreviation = "AAA";
  AppendTeams({t1998, t1997});
  Answer({true, true});
  EXPECT_TRUE(DeleteEntireYear("1998x"));
  // The question repeats the box as typed, unlike the caption, which shows only the number.
  EXPECT_EQ(dialogs_.shown[0].text, "Delete all found records for 1998x?");
  const std::vector<store::PlayerRecord> s = PlayerSeasons();
  EXPECT_TRUE(Deleted(s[0]));
  EXPECT_EQ(s[0].FranchiseCode.Raw(), "   ");
  EXPECT_FALSE(Deleted(s[1]));
  const std::vector<store::TeamRecord> t = TeamSeasons();
  // A team season is blanked by setting its year to 0 and its abbreviation to blanks; the record
  // keeps its place in the file.
  EXPECT_EQ(t[0].Season, 0);
  EXPECT_EQ(t[0].Abbreviation.Raw(), "   ");
  EXPECT_EQ(t[1].Season, 1997);
  EXPECT_EQ(LastMessage(), "Year Deleted!");
}

TEST_F(MaintenanceTest, AYearWithAFractionNamesNoSeasonAndDeletesNothing) {
  Append({Season("A", "B", 1998, 27)});
  store::TeamRecord t;
  t.City = "Here", t.Season = 1998, t.Abbreviation = "AAA";
  AppendTeams({t});
  // The fraction is kept, not rounded. Stored seasons are whole numbers, so none equals 1998.5,
  // whereas rounding down would delete 1998.
  EXPECT_EQ(DeleteYearCaption("1998.5"), "Delete 1998.5?");
  Answer({true, true});
  DeleteEntireYear("1998.5");
  EXPECT_FALSE(Deleted(PlayerSeasons()[0]));
  EXPECT_EQ(TeamSeasons()[0].Season, 1998);
}

TEST_F(MaintenanceTest, DeleteFoundRecordsActsOnlyOnAPlayerSeasonList) {
  Append({Season("A", "B", 1998, 27), Season("C", "D", 1998, 27), Season("E", "F", 1998, 27)});
  // With the flag off, the numbers do not come from a player season list, and records 1 and 3 must
  // be left alone.
  EXPECT_FALSE(DeleteFoundRecords({1, 3}, false));
  EXPECT_EQ(LastMessage(), "No records found to delete!");
  EXPECT_FALSE(DeleteFoundRecords({}, true));
  EXPECT_FALSE(Deleted(PlayerSeasons()[0]));
  Answer({true, true});
  // The numbers are record numbers counted from 1, so 1 and 3 are entries 0 and 2 below. Naming 3
  // twice does no harm.
  EXPECT_TRUE(DeleteFoundRecords({1, 3, 3}, true));
  const std::vector<store::PlayerRecord> s = PlayerSeasons();
  EXPECT_TRUE(Deleted(s[0]));
  EXPECT_FALSE(Deleted(s[1]));
  EXPECT_TRUE(Deleted(s[2]));
}

TEST_F(MaintenanceTest, EraseEmptiesTheSeasonTeamAndCareerFilesButNotTheExtensions) {
  Append({Season("A", "B", 1998, 27)});
  WriteExtensions(1);
  AppendTeams({store::TeamRecord{}});
  store::RecordFile(Files().Career, store::kCareerRecordLength).Write(1, store::CareerRecord{});
  Answer({true, true});
  EXPECT_TRUE(EraseEncyclopedia());
  EXPECT_EQ(dialogs_.shown[0].text, "Delete the entire encyclopedia: Classic?");
  EXPECT_EQ(dialogs_.shown[1].text, "Confirm...Delete the entire encyclopedia: Classic?");
  EXPECT_TRUE(PlayerSeasons().empty());
  EXPECT_TRUE(TeamSeasons().empty());
  // The career file is emptied, not removed: file_size would throw if it were missing.
  EXPECT_EQ(std::filesystem::file_size(Files().Career), 0u);
  EXPECT_EQ(Extensions().size(), 1u);
}

TEST_F(MaintenanceTest, RenameMatchesNamesIgnoringCaseInSeasonsAndCareers) {
  // "Johnny" starts with "John" but must not match, because the whole name is compared.
  Append({Season("McGraw", "John", 1900, 27), Season("McGraw", "Johnny", 1901, 28)});
  store::CareerRecord c;
  c.FirstName = "John", c.LastName = "McGraw";
  store::RecordFile(Files().Career, store::kCareerRecordLength).Write(1, c);
  Answer({true});
  // The old names are trimmed and matched without regard to case, but the question shows them as
  // typed: 'JOHN MCGRAW'.
  EXPECT_TRUE(RenamePlayer({" JOHN ", "MCGRAW", "Jack", "Magraw"}));
  EXPECT_EQ(dialogs_.shown[0].text, "Confirm: Change All Players With 'JOHN MCGRAW' to 'Jack Magraw'");
  const std::vector<store::PlayerRecord> s = PlayerSeasons();
  // The raw field shows the new name filled up with blanks to the field's width.
  EXPECT_EQ(s[0].FirstName.Raw(), "Jack           ");
  EXPECT_EQ(s[0].LastName.Str(), "Magraw");
  EXPECT_EQ(s[1].FirstName.Str(), "Johnny");
  // The career record has to change too, or it would no longer carry the name of the player's
  // seasons.
  const auto careers = Records<store::CareerRecord>(Files().Career, store::kCareerRecordLength);
  EXPECT_EQ(careers[0].LastName.Str(), "Magraw");
  EXPECT_EQ(LastMessage(), "Modification Complete!");
}

TEST_F(MaintenanceTest, RenameRefusesEachBlankNameWithItsMessage) {
  // Each row blanks a single name, so the message can only be about that one. Names made of spaces
  // count as blank.
  const std::pair<PlayerRename, const char*> cases[] = {
      {{" ", "L", "F", "L"}, "You Must Specify A First Name!"},
      {{"F", "", "F", "L"}, "You Must Specify A Last Name!"},
      {{"F", "L", "  ", "L"}, "You Must Specify A New First Name!"},
      {{"F", "L", "F", ""}, "You Must Specify A New Last Name!"},
  };
  for (const auto& [rename, message] : cases) {
    dialogs_.shown.clear();
    EXPECT_FALSE(RenamePlayer(rename));
    // One box means that the refusal comes before the confirmation is asked.
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].text, message);
  }
}

TEST_F(MaintenanceTest, AbbreviationChangeHonoursTheYearRangeAndCounts) {
  struct Case {
    const char *first, *last;
    std::vector<int> changed;  // seasons whose records change
  };
  // A year of "0" leaves that end of the range open, and the years named belong to it: "1903" to
  // "0" takes 1903 and 1910, "0" to "1903" takes 1890 and 1903.
  const Case cases[] = {{"1903", "0", {1903, 1910}}, {"0", "0", {1890, 1903, 1910}}, {"0", "1903", {1890, 1903}}};
  for (const Case& c : cases) {
    std::filesystem::remove(Files().Players);
    std::filesystem::remove(Files().Teams);
    std::vector<store::PlayerRecord> seasons;
    std::vector<store::TeamRecord> teams;
    for (const int year : {1890, 1903, 1910}) {
      // Each year gets 15 "nyg" players and one "BOS". The small letters must match the typed "
      // NYG", which is also trimmed.
      for (int n = 0; n < 16; ++n) seasons.push_back(WithClub(Season("P", "Q", year, 25), n < 15 ? "nyg" : "BOS", 1));
      store::TeamRecord t;
      t.City = "New York", t.Season = static_cast<std::int16_t>(year), t.Abbreviation = "NYG";
      teams.push_back(t);
    }
    Append(seasons);
    AppendTeams(teams);
    dialogs_.shown.clear();
    Answer({true});
    EXPECT_TRUE(ChangeAbbreviation({" NYG", "SFG", c.first, c.last}));
    EXPECT_EQ(dialogs_.shown[0].text, "Confirm: Change All Players And Teams With 'NYG' to 'SFG?");
    const int n = static_cast<int>(c.changed.size());
    // One team and 15 players for each year in range; the first row gives 2 teams and 30 players.
    EXPECT_EQ(LastMessage(), "Changes Made:\n\nTeams: " + std::to_string(n) + "\nPlayers: " + std::to_string(15 * n));
    for (const store::PlayerRecord& p : PlayerSeasons()) {
      const bool wanted = std::ranges::count(c.changed, p.Season) > 0;
      // Records still marked BOS need no check here. One changed by mistake would push the count
      // above past 15 a year.
      if (p.FranchiseCode.Str() == "BOS") continue;
      EXPECT_EQ(p.FranchiseCode.Str(), wanted ? "SFG" : "nyg") << c.first << " " << c.last << " " << p.Season;
    }
  }
}

TEST_F(MaintenanceTest, AbbreviationChangeRefusesBlankBoxesAndReportsNoMatches) {
  Append({WithClub(Season("A", "B", 1950, 25), "AAA", 5)});
  // A blank old code and a blank new one are refused with the same text.
  for (const AbbreviationChange& change : {AbbreviationChange{" ", "NEW"}, AbbreviationChange{"AAA", "  "}}) {
    dialogs_.shown.clear();
    EXPECT_FALSE(ChangeAbbreviation(change));
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].text, "You Must Specify A New Abbreviation!");
  }
  EXPECT_EQ(PlayerSeasons()[0].FranchiseCode.Str(), "AAA");
  Answer({true});
  // The confirmation still comes first, as matches are reported only after the search.
  ChangeAbbreviation({"ZZZ", "NEW"});
  EXPECT_EQ(LastMessage(), "No matches found!");
}

}  // namespace
}  // namespace zephra::reports
