#pragma once

// The steps of the team load and save in the groups LoadTeam runs them, in
// order. Each works on the team and side given, reading and writing the
// team's files in the league folder given; the store's record steps they
// call, which read the team and side from the cursor that LoadTeam points
// at them, are in store/team_load/team_load_steps.h.
#include <filesystem>

namespace zephra::store {
struct TeamRecord;
struct PlayerRepairContext;
struct PlayerRepairServices;
}  // namespace zephra::store

namespace zephra::loading {

// Team record and sounds: read, repairs and the team-level services.
void LoadTeamRecordSteps(const std::filesystem::path& folder, int team, int side);
// Its "BBTeamSounds" part: the team's record read, its default sounds
// filled once on a game side.
void ReadTeamSoundsAtLoad(const std::filesystem::path& folder, int team, int side);
// Player records: reads, repairs, availability, played dates, pitch counts,
// photos, fatigue and consecutive days.
void LoadPlayerSteps(const std::filesystem::path& folder, int team);
// Photo names, the real record, exhibition bytes, each team player's
// repairs and his durability.
void RepairRosterPlayers(store::TeamRecord& team, const store::PlayerRepairContext& context);
// Pitch-count data, recent dates, fatigue, injury values, tired catchers and
// consecutive days.
void SetRosterFatigue(const store::TeamRecord& team);
// Manager and lineup records: read, upgrades, checks, short names and
// saved-lineup clean-up.
void LoadManagerSteps(const std::filesystem::path& folder, int team, int side);
// Ratings, roles, nicknames, uniforms, form factors and the closing checks.
void FinishTeamLoad(const std::filesystem::path& folder, int team, int side);

// The rating and reference services the player repairs call.
store::PlayerRepairServices RepairServices();
// What the player repairs know of the team being loaded, with those services.
store::PlayerRepairContext ServedRepairContext(const std::filesystem::path& folder);

// A lineup rebuild during a team load leaves the game's designated-hitter
// rule and the starter the lineups are made against as they were.
void RebuildTeamLineupsKeepingGame();

// Writes side `side`, holding team `team`, to folder as SaveTeam does but
// posts no game: for a team changed while it loads, before its game is
// played.
void SaveTeamAtLoad(const std::filesystem::path& folder, int team, int side);

}  // namespace zephra::loading
