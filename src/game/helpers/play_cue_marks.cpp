/*
 * Writes the animation, sound and crowd cues of single play lines into the current play's arrays.
 * Screen points come from the marker spot table, so the table must be filled before a ball end,
 * path point or throw target is set; the coordinates are copied, and a later change of the spots
 * does not move them. A bad spot number does not stop the call but is read as coordinate 0.
 */
#include "game/helpers/play_cue_marks.h"

#include <algorithm>

#include "game/helpers/marker_spots.h"
#include "game/state.h"

namespace zephra::game {

namespace {

bool IsLine(int line) { return line >= 1 && line <= kPlayLineCapacity; }
bool IsSpot(int spot) { return spot >= 1 && spot <= game::kMarkerSpots; }

int SpotLeft(int spot) { return IsSpot(spot) ? game::MarkerSpots().MarkerSpotLeft[spot] : 0; }
int SpotTop(int spot) { return IsSpot(spot) ? game::MarkerSpots().MarkerSpotTop[spot] : 0; }

// Multiplying before dividing keeps the precision, and the int division then drops the fraction:
// from 100 to 200, one third gives 100 + 100 / 3 = 133. With thirds = 0 the result is a itself,
// which is how the single-spot setters reuse the two-spot ones.
int Between(int a, int b, int thirds) { return a + (b - a) * thirds / 3; }

PlayLineCues& Cues() { return Game().Play.Cues; }

}  // namespace

int CurrentPlayLine() { return std::max(Game().Play.PlayLineCount, 1); }

void SetMarkerCode(int line, int code) {
  if (IsLine(line)) Cues().PlayMarkerCode[line] = code;
}

void MarkStandardPlay(int line) {
  if (IsLine(line) && Cues().PlayMarkerCode[line] == 0) Cues().PlayMarkerCode[line] = marker::kStandard;
}

void SetBallEnd(int line, int spot) { SetBallEndBetween(line, spot, spot, 0); }

void SetBallEndBetween(int line, int from, int to, int thirds) {
  if (!IsLine(line)) return;
  Cues().PlayBallLeft[line] = Between(SpotLeft(from), SpotLeft(to), thirds);
  Cues().PlayBallTop[line] = Between(SpotTop(from), SpotTop(to), thirds);
}

void SetPathPoint(int line, int index, int spot) { SetPathPointBetween(line, index, spot, spot, 0); }

void SetPathPointBetween(int line, int index, int from, int to, int thirds) {
  if (!IsLine(line) || index < 1 || index > 3) return;
  Cues().PlayPathLeft(line, index) = Between(SpotLeft(from), SpotLeft(to), thirds);
  Cues().PlayPathTop(line, index) = Between(SpotTop(from), SpotTop(to), thirds);
}

void SetThrowTarget(int line, int position, int spot) {
  if (!IsLine(line) || position < 1 || position > 9) return;
  Cues().PlayThrowLeft(line, position) = SpotLeft(spot);
  Cues().PlayThrowTop(line, position) = SpotTop(spot);
}

void SetLineCrowd(int line, int sound, double volume) {
  SetCrowdSound(line, sound);
  SetCrowdVolume(line, volume);
}

void SetCrowdSound(int line, int sound) {
  if (IsLine(line)) Game().Play.PlayCrowdSounds[line] = sound;
}

void SetCrowdVolume(int line, double volume) {
  if (IsLine(line)) Game().Play.PlayCrowdVolumes[line] = volume;
}

void SetEffectSound(int line, int sound) {
  if (IsLine(line)) Game().Play.PlayEffectSounds[line] = sound;
}

void SetExtraSound(int line, int sound) {
  if (IsLine(line)) Game().Play.PlayExtraSounds[line] = sound;
}

void SetBobble(int line, int position) {
  if (IsLine(line)) Cues().PlayBobblePosition[line] = position;
}

void MarkPlayLine() {
  CurrentPlay& play = Game().Play;
  // The first three marks stay and further ones are dropped. The count is raised before it serves
  // as the index, so marks fill entries 1..3. PlayLineCount is stored as it is, so a mark made
  // before any line exists records 0, where CurrentPlayLine would give 1.
  if (play.MarkedLineCount >= 3) return;
  ++play.MarkedLineCount;
  play.MarkedLines[play.MarkedLineCount] = play.PlayLineCount;
}

}  // namespace zephra::game
