/*
 * Gives the encyclopedia tests a common starting state and short ways to write and read the record
 * files. SetUp creates the data root and makes slot 1 current, and the helpers rely on that to
 * find their paths. Seasons are built in memory, appended at the end of the files and read back
 * through a newly opened file, so a test sees what was really stored.
 */
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "store/records/record_file.h"
#include "store/records/teams/team_record.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "store/stats/careers/encyclopedia_files.h"
#include "support/recording/recording_dialogs.h"
#include "support/fixtures/store_test.h"

namespace zephra::reports {

// An empty data root whose current encyclopedia is slot 1, "Classic"; the
// other slots keep their first names.
class EncyclopediaTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    root_ = folder_.Path() / "root";
    std::filesystem::create_directories(root_);
    store::Folders().DataRoot = root_;
    store::SetupRecord& setup = store::Setup();
    // Slots are numbered from 1, so entry 0 is left alone. Slot 1 gets its own name right after
    // the loop.
    for (int k = 1; k <= store::kEncyclopediaSlots; ++k) setup.EncyclopediaNames[k] = "Encyclopedia " + std::to_string(k);
    setup.EncyclopediaNames[1] = "Classic";
    setup.CurrentEncyclopedia = 1;
  }

  // Dereferenced without a check, so a current encyclopedia must be set; SetUp sees to that.
  store::EncyclopediaPaths Files() const { return *store::CurrentEncyclopediaFiles(); }

  // A regular player season with replay games for team 5.
  static store::PlayerRecord Season(const std::string& last, const std::string& first, int season, int age) {
    store::PlayerRecord p;
    p.LastName = last;
    p.FirstName = first;
    p.ShortName = last;
    p.Bats = "R";
    p.Throws = "L";
    p.Season = static_cast<std::int16_t>(season);
    p.Age = static_cast<std::uint8_t>(age);
    p.Team = 5;
    p.TeamMigrated = 251;
    p.BattingExtra[2].G = 10;
    // The replay at-bats are split over two entries, 10 + 20 = 30. A test that wants its own total
    // has to overwrite both.
    p.Batting(2, 1).AB = 10;
    p.Batting(2, 2).AB = 20;
    return p;
  }

  void Append(const std::vector<store::PlayerRecord>& seasons) {
    std::vector<store::PlayerSeasonEntry> entries;
    // The second member points to the season's extended record; null means that none is given.
    for (const store::PlayerRecord& p : seasons) entries.push_back({p, nullptr});
    store::AppendPlayerSeasons(Files(), entries);
  }

  void AppendTeams(const std::vector<store::TeamRecord>& teams) {
    store::RecordFile file(Files().Teams, store::kTeamRecordLength);
    // The count is taken again before each write: with two records in the file the next becomes
    // number 3, the one after it number 4.
    for (const store::TeamRecord& t : teams) file.Write(store::EncyclopediaRecordCount(file) + 1, t);
  }

  // `length` must be the record length that belongs to T, or the file is cut at the wrong places.
  // Records count from 1 and the vector from 0, so record 1 is element 0.
  template <class T>
  std::vector<T> Records(const std::filesystem::path& path, std::size_t length) const {
    const store::RecordFile file(path, length);
    std::vector<T> records;
    file.ReadAll(store::EncyclopediaRecordCount(file), records);
    return records;
  }
  std::vector<store::PlayerRecord> PlayerSeasons() const {
    return Records<store::PlayerRecord>(Files().Players, store::kPlayerRecordLength);
  }
  std::vector<store::TeamRecord> TeamSeasons() const {
    return Records<store::TeamRecord>(Files().Teams, store::kTeamRecordLength);
  }

  std::filesystem::path root_;
  test::RecordingDialogs dialogs_;
};

}  // namespace zephra::reports
