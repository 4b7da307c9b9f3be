// "IntRules": the host's rules as the remote side of an internet game
// receives them, clamped like the league's own.
#include "fuzz/harness/target.h"
#include "store/league/open/league_opening.h"
#include "store/records/league/league_rules_record.h"
#include "store/records/record_file.h"
#include "store/state/state.h"

namespace zephra::fuzz {
namespace {

std::filesystem::path PeerRulesPath() { return store::Folders().LeagueFolder / store::kPeerRulesFile; }

const Registration kTarget(
    __FILE__, {.Where = Folder::League,
               .File = store::kPeerRulesFile,
               .MaxLength = store::kPeerRulesRecordLength,
               .Use = [](auto) { store::ReadPeerRules(PeerRulesPath(), store::RulesContextFor(store::GatherLeagueTeams())); },
               .MoreSeeds = [] {
                 return std::vector<Bytes>{WrittenFile(Folder::League, store::kPeerRulesFile, [] {
                   store::RecordFile(PeerRulesPath(), store::kPeerRulesRecordLength).Write(1, store::League().LeagueRules);
                 })};
               }});

}  // namespace
}  // namespace zephra::fuzz
