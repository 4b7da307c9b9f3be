#pragma once

// The season books a finished league game keeps for the side of the call,
// in the three groups the posting runs around the headline and the
// post-game injury.
namespace zephra::postgame {

// Game feats, missed games, interference, pitching splits, the league's
// fielding sums, the pitchers of record and the player of the game.
void KeepBooksBeforeHeadline(int side);

// Players of both sides past their at-bat or innings limit are marked.
void KeepUsageLimits();

// The players' season counters, the team's last ten, holds and season
// totals, the decisions and the standings.
void KeepBooksAfterInjury(int side);

// The league's fielding sums gain the side's players' replay lines.
void AddLeagueFieldingSums(int side);

// Each player's counters of the game: run support, consecutive games and
// rest, form, awards, pitch counts, games, starts, feats and streaks.
void KeepPlayerBooks(int side);

// The decisions credited and the team's won-lost counters.
void KeepStandings(int side);

}  // namespace zephra::postgame
