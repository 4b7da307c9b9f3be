#pragma once

// The play-by-play of an injury. Each works on the hurt player at
// `CurrentSide` and `PlayerSlot`, named by `InjuredNameText`.
namespace zephra::engine {

// "Name is hurt" (or injured, or hurt on the play) and "..".
void AnnounceInjury();
// The batter pulled a muscle or turned an ankle; sets the injury's code.
void AnnounceBatterHurt();
// The pitcher leaves with a blister or a sore arm; sets the injury's code.
void AnnouncePitcherAilment();
// The pitcher is out with a sore elbow, shoulder or arm; sets the injury's
// code.
void AnnounceSoreArm();
// The player leaves the game: his line, the "injured, out today" game note
// and, outside an exhibition, his history line for the game.
void AnnounceInjuryExit();
// The player stays in the game, now and then playing hurt.
void AnnounceInjuryStay();

}  // namespace zephra::engine
