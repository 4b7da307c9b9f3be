#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "store/records/players/player_record.h"

// Copies of listed players sent to another season folder's "BBPLAYER" as
// free agents, skipping players the target already holds.
namespace zephra::exchange::files {

// Why a target folder is refused, empty when it may take the players: the
// data tree's Seasons folder itself, or the active league's own folder.
std::string ExportTargetRefusal(const std::filesystem::path& target);

// "Export 3 players to <folder>?" ("player to" for one), the folder as its
// list shows it.
std::string ExportPlayersQuestion(int count, const std::filesystem::path& target);

// Appends a free-agent copy of each player to the target's "BBPLAYER"
// (created when missing) unless a target record outside the league teams
// (a deleted, former-team or free-agent record, earlier copies included)
// has his names, season, age, real at-bats and real outs. Each copy's
// player number is its record number. Returns the number copied; a failed
// write throws FileError.
int ExportPlayers(const std::vector<store::PlayerRecord>& players, const std::filesystem::path& target);

}  // namespace zephra::exchange::files
