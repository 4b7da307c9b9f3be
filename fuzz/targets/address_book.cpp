// "BBADDRESSBOOK": the league's members and the teams' entries.
#include "fuzz/harness/program_steps.h"
#include "fuzz/harness/target.h"
#include "store/league/address_book.h"
#include "store/state/state.h"

namespace zephra::fuzz {
namespace {

// Shared by the fuzzed run and the seed writer, so both load the book with the same season and
// league flag, taken from the kLoadedTeam record.
void Load() {
  const store::TeamRecord& first = store::Teams(kLoadedTeam);
  store::LoadAddressBook(first.Season, first.InLeague == 1);
}

// The length limit is the record number of the last team, kAddressBookTeams, times the record
// length, so it grows with the team count.
const Registration kTarget(__FILE__, {.Where = Folder::League,
                                      .File = store::kAddressBookFile,
                                      .MaxLength = store::AddressBookTeamRecord(store::kAddressBookTeams) *
                                                   store::kAddressBookTeamRecordLength,
                                      .Use = [](auto) { Load(); },
                                      .MoreSeeds = [] {
                                        // Load runs before the save, so the seed is written from
                                        // loaded state.
                                        return std::vector<Bytes>{WrittenFile(Folder::League, store::kAddressBookFile, [] {
                                          Load();
                                          store::SaveAddressBook();
                                        })};
                                      }});

}  // namespace
}  // namespace zephra::fuzz
