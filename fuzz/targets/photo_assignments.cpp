// The league's saved photo assignments, restored onto the loaded players.
#include "fuzz/harness/target.h"
#include "shell/folder_utils/photo_assignments.h"
#include "store/league/league_players.h"

namespace zephra::fuzz {
namespace {

std::vector<Bytes> SavedAssignments() {
  return {WrittenFile(Folder::League, shell::kPhotoAssignmentsFile, [] {
    // The players are read first because the assignments are saved from the players in memory; the
    // seed then has the layout that the program itself writes.
    store::ReadLeaguePlayers();
    shell::SavePhotoAssignments();
  })};
}

const Registration kTarget(__FILE__, {.Where = Folder::League,
                                      .File = shell::kPhotoAssignmentsFile,
                                      .MaxLength = 40 * shell::kPhotoAssignmentRecordLength,
                                      .Use =
                                          [](auto) {
                                            // The restore sets photos on players already in
                                            // memory, so they are read before it in each run,
                                            // whatever the input holds.
                                            store::ReadLeaguePlayers();
                                            shell::RestorePhotoAssignments();
                                          },
                                      .MoreSeeds = SavedAssignments});

}  // namespace
}  // namespace zephra::fuzz
