/*
 * Gives the season tool tests a data root and a program folder of their own, filled with the
 * shipped files, and small helpers that write input text and read built records back. SetUp sets
 * the folders first and then installs and loads the tables from them, so a derived fixture must
 * call it before using any path.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files/folders.h"
#include "store/eras_parks/era_table_loader.h"
#include "store/eras_parks/park_loader.h"
#include "store/records/players/player_record.h"
#include "store/records/record_file.h"
#include "store/records/teams/team_record.h"
#include "store/setup/folders_state.h"
#include "store/setup/shipped_files.h"
#include "support/fixtures/data_tree_test.h"
#include "support/source_folders.h"
#include "tools/data/kit/input_folders.h"

namespace zephra::tools::data {

// A data-tree test with the shipped program files (era table, parks)
// installed and loaded, as the tools find them.
class SeasonToolTest : public test::DataTreeTest {
 protected:
  // The base class runs first because drive_ and DataRoot() come from it. Installing into the
  // test's own program folder keeps the shipped originals unchanged when a tool writes there.
  void SetUp() override {
    DataTreeTest::SetUp();
    store::Folders().DataRoot = DataRoot();
    store::Folders().ProgramFolder = drive_ / "program";
    std::filesystem::create_directories(DataRoot());
    store::InstallShippedProgramFiles(test::ShippedDataFolder() / "program", store::Folders().ProgramFolder);
    store::LoadEraTable();
    store::LoadParks();
  }

  // Binary mode keeps each "\n" a single byte on every platform. The stream is closed when the
  // statement ends, so the file can be read at once.
  static void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

  // The player in record n is at index n - 1.
  static std::vector<store::PlayerRecord> Players(const std::filesystem::path& folder) {
    const store::RecordFile file(folder / store::kPlayerFile, store::kPlayerRecordLength);
    std::vector<store::PlayerRecord> players;
    file.ReadAll(file.CountRecordsRounded(), players);
    return players;
  }

  // Teams are numbered from 1, as the records are.
  static store::TeamRecord Team(const std::filesystem::path& folder, int team) {
    return store::RecordFile(folder / store::kTeamFile, store::kTeamRecordLength).Read<store::TeamRecord>(team);
  }

  // The path leads into the source tree, so tests read or copy the file and never write to it.
  static std::filesystem::path DatabankFile(const std::string& name) {
    return test::SourceFolder() / "data/sources/baseballdatabank" / name;
  }
};

}  // namespace zephra::tools::data
