#pragma once

// The all-star ballot the Snapshot view's award area reads.
namespace zephra::shell {

// Fills `reports::AllStarVotes()`'s ballots and award scores for the
// leagues of `leagueChoice` (0 both) without writing the voting report.
// The votes are counted again only when a player record or the choice has
// changed since the last count; otherwise the kept ballot is put back.
void RunPanelBallot(int leagueChoice);

// Drops the kept ballot, as at start-up.
void ForgetPanelBallot();

}  // namespace zephra::shell
