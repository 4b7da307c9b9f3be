/*
 * Rebuilds the default pitching depth chart of the current side from its pitchers' real-season
 * lines. A first pass over the roster clears old ranks and collects a weight per role and slot;
 * only when that table is full are the roles evened out, ranked and written back to the player
 * records. The current side and team come from the shared cursor, which the first pass also moves
 * from player to player.
 */
#include "manager/default_settings.h"
#include "manager/depth_ranking.h"
#include "manager/pitcher_role_weights.h"
#include "store/basics/numbers.h"
#include "store/state/state.h"
#include "store/stats/pitching_line.h"

namespace zephra::manager {

namespace {

// The roles in the order their weights are evened out.
enum Role { kCloserVsLeft, kCloserVsRight, kSetupVsLeft, kSetupVsRight, kMopUp, kLongRelief, kStarter, kRoleCount };

// Zero means no place in a role. Ranking starts from this state, so an old rank cannot linger
// beside the new ones.
void ClearRanks(store::PlayerRecord& p) {
  p.CloserRank = {};
  p.SetupRank = {};
  p.BullpenSpot = 0;
  p.LongRelief = 0;
  p.MopUp = 0;
}

// Rotation places 1..5 are 14..10, spot-start choices 1..7 are 7..1.
int StarterRank(int place) {
  // Ranks 8 and 9 are never given, which leaves a gap between the rotation and the spot starters.
  // The thirteenth place gets 0, the same as unranked.
  if (place <= 5) return 15 - place;
  if (place <= 12) return 13 - place;
  return 0;
}

// Returns a reference so that the ranking step can write through it. Index 1 is against
// left-handed batters and 2 against right-handed; the starter's rank lives in BullpenSpot, reached
// by the default case.
std::uint8_t& RankField(store::PlayerRecord& p, int role) {
  switch (role) {
    case kCloserVsLeft: return p.CloserRank[1];
    case kCloserVsRight: return p.CloserRank[2];
    case kSetupVsLeft: return p.SetupRank[1];
    case kSetupVsRight: return p.SetupRank[2];
    case kMopUp: return p.MopUp;
    case kLongRelief: return p.LongRelief;
    default: return p.BullpenSpot;
  }
}

}  // namespace

void SetDefaultPitchingDepthChart() {
  store::Cursors& c = store::Cursor();
  const int side = c.CurrentSide;
  const int team = c.CurrentTeam;
  const bool quality = store::Managers(team).UsagePreference == 1;
  const int season = store::Teams(team).Season;
  std::array<SlotWeights, kRoleCount> weights{};
  // A pitcher who throws neither way keeps the share of the pitcher before him.
  double handShare = 0;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    store::PlayerRecord& player = store::Sides().SidePlayers(side, slot);
    store::PitchingStatLine& real = player.Pitching[1];
    // WeighPitcherRoles needs starts no higher than games. The correction is written to the
    // player's record itself, and like the clearing below it comes before the team test.
    if (real.GS > real.G) real.GS = real.G;
    ClearRanks(player);
    if (player.Team != team) continue;
    // CalcPitchingLine takes no arguments, so slot and stat set must be in the cursor before the
    // call. The average is then read from ScratchNumberText, before the next player's call.
    c.PlayerSlot = slot;
    c.StatSet = 1;
    store::CalcPitchingLine();
    const char throws = player.Throws.bytes[0];
    if (throws == 'L') handShare = 0.4;
    if (throws == 'R') handShare = 0.3;
    PitcherFacts facts{real.G, real.GS, real.Sv, real.ER, real.Outs};
    facts.EarnedRunAverage = store::Val(store::StatLines().ScratchNumberText);
    facts.SeasonGames = store::UsageTables().SideSeasonGames(side, slot);
    facts.Throws = throws;
    const PitcherRoleWeights w = WeighPitcherRoles(facts, handShare, quality, season);
    weights[kCloserVsLeft][slot] = w.CloserVsLeft;
    weights[kCloserVsRight][slot] = w.CloserVsRight;
    weights[kSetupVsLeft][slot] = w.SetupVsLeft;
    weights[kSetupVsRight][slot] = w.SetupVsRight;
    weights[kMopUp][slot] = w.MopUp;
    weights[kLongRelief][slot] = w.LongRelief;
    weights[kStarter][slot] = w.Starter;
  }
  // Needs every slot's weight in place, so it cannot move into the loop above.
  for (SlotWeights& role : weights) NormaliseWeights(role);
  for (int role = 0; role < kRoleCount; ++role) {
    const SlotWeights& w = weights[static_cast<std::size_t>(role)];
    // Among equal closers and starters the highest slot goes first.
    const bool swapOnTie = role == kCloserVsLeft || role == kCloserVsRight || role == kStarter;
    // Places become ranks that count down, so a higher number is the better choice. Starters use
    // their own two-part scale.
    AssignRanks(
        RankSlots(w, swapOnTie), w,
        [&](int place) { return role == kStarter ? StarterRank(place) : CountdownRank(place, 5); },
        [&](int slot, std::uint8_t rank) { RankField(store::Sides().SidePlayers(side, slot), role) = rank; });
  }
}

}  // namespace zephra::manager
