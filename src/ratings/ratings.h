#pragma once

#include "store/records/players/player_record.h"

// Ratings and values derived from a player's statistics. The routines on a
// loaded player not given him or his place work on (`CurrentSide`,
// `PlayerSlot`); those on a league record on `LeaguePlayers(PlayerSlot)`.
namespace zephra::ratings {

// The two power ratings from his slugging against each hand over his era's
// league slugging. The player is the one `DefaultRatings().RunMode` names,
// which the caller sets just before the call: the loaded roster player or
// element `PlayerSlot` of LeaguePlayers.
void DefaultRatingsForPlayer();

// Rating value, salary, WAR and prospect value of LeaguePlayers(PlayerSlot)
// into the league value tables by player number and, for numbers 1..100,
// the side value tables at (CurrentSide, PlayerSlot). The runs repair and
// the age cap on the potential count stay in his record. An empty record,
// a league or season outside the tables, or an era table or row without
// data leave everything as it was.
void SetRatingSalaryWAR();

// FastballSpeed of the loaded player, and of every league record 1..LeaguePlayerCount
// (PlayerSlot ends one past the last).
void SetPitchVelocity();
void DefaultPitchVelocity();

// Team games of his real season the player was with his club: into
// SideSeasonGames for the loaded player at (side, slot), LeagueActiveGames
// for the record.
void CalcActiveGames(int side, int slot);
void CalcLeagueActiveGames();

// Durability 1..10 from how much of his active games he played; each runs
// its active-games twin first. `player` is a record of SidePlayers (any
// other is left as it is): his extended record and active games are the
// ones at his place. The league record's twin needs LeaguePlayers2 loaded
// for league-5 seasons before 1946, whose rating is cached there.
void CalcDurability(store::PlayerRecord& player);
void CalcLeagueDurability();

}  // namespace zephra::ratings
