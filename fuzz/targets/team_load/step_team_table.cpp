// "BBManager" as the league's team table reads it, one team at a time: the
// input is the loaded team's manager record and then its lineup record
// (record t + 80), both read, upgraded and written back when changed.
#include <algorithm>

#include "fuzz/harness/program_steps.h"
#include "fuzz/harness/target.h"
#include "store/league/teams/league_team_loader.h"
#include "store/records/teams/manager_record.h"

namespace zephra::fuzz {
namespace {

constexpr std::size_t kRecord = store::kManagerRecordLength;
constexpr std::size_t kLineupFrom = (kLoadedTeam + store::kLineupRecordOffset - 1) * kRecord;

void PlaceRecords(std::span<const std::uint8_t> input) {
  const std::span<const std::uint8_t> manager = input.first(std::min(input.size(), kRecord));
  WriteIntoFile(Folder::League, store::kManagerFile, (kLoadedTeam - 1) * kRecord, manager);
  if (input.size() > kRecord) WriteIntoFile(Folder::League, store::kManagerFile, kLineupFrom, input.subspan(kRecord));
}

const Registration kTarget(__FILE__, {.From = Start::Settled,
                                      .MaxLength = 2 * kRecord,
                                      .Use = [](auto input) {
                                        PlaceRecords(input);
                                        store::LoadLeagueManager(kLoadedTeam);
                                      },
                                      .MoreSeeds = [] {
                                        Bytes seed = ImageBytes(Start::Settled, Folder::League, store::kManagerFile,
                                                                (kLoadedTeam - 1) * kRecord, kRecord);
                                        const Bytes lineup = ImageBytes(Start::Settled, Folder::League,
                                                                        store::kManagerFile, kLineupFrom, kRecord);
                                        seed.insert(seed.end(), lineup.begin(), lineup.end());
                                        return std::vector<Bytes>{seed};
                                      }});

}  // namespace
}  // namespace zephra::fuzz
