/*
 * Puts an injury into play-by-play lines, with the wording drawn from weighted tables. One draw
 * picks both the text and the injury code, so the line shown and CurrentInjuryType agree. The
 * functions take no arguments: the cursor and the name texts in the play must already describe the
 * hurt player. The exit and stay announcements also reset the length to 0 days and choose an
 * injury type, and the exit adds a game note.
 */
#include "engine/injuries/injury_announcements.h"

#include <array>
#include <string_view>

#include "game/parts/box_score/game_notes.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "postgame/injuries/injury_history.h"
#include "postgame/injuries/injury_type.h"
#include "store/state/cursors.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

// One wording of a line chosen by a draw of 1..10: the draws up to `UpTo`
// give `Before`, the name when `Named`, and `After`; `Code` is the injury's
// code it names, 0 none.
struct Wording {
  // Upper bounds are cumulative and must rise through a table, ending at 10. A wording's chance is
  // its bound less the one before it, in tenths.
  int UpTo;
  std::string_view Before;
  bool Named;
  std::string_view After;
  int Code = 0;
};

// The first bound not below the draw wins: in kHurt a 5 skips the bounds 2 and 4 and stops at 6,
// "appears to be hurt". The last wording also serves a draw beyond every bound.
template <std::size_t N>
const Wording& Drawn(const std::array<Wording, N>& wordings) {
  const int d = store::RandomInt(10);
  for (const Wording& w : wordings) {
    if (d <= w.UpTo) return w;
  }
  return wordings.back();
}

// Adds the drawn line about `name`; returns the wording's injury code.
template <std::size_t N>
int AddDrawnLine(const std::array<Wording, N>& wordings, std::string_view name) {
  const Wording& w = Drawn(wordings);
  // A wording that already says "he" passes an empty name, so the same three pieces fit both
  // forms.
  game::AddPlayLine({w.Before, w.Named ? name : std::string_view(), w.After});
  return w.Code;
}

constexpr std::array<Wording, 4> kHurt = {{{2, "", true, " is injured"},
                                          {4, "", true, " was hurt on the play"},
                                          {6, "", true, " appears to be hurt"},
                                          {10, "", true, " is hurt"}}};
// A hamstring comes up 3 times in 10, a calf muscle once and an ankle 6 times; both ankle wordings
// carry the same code.
constexpr std::array<Wording, 4> kBatterHurt = {{{3, "", true, " tweaked a hamstring", 3},
                                                {4, "", true, " tweaked a calf muscle", 59},
                                                {6, "", true, " rolled an ankle", 1},
                                                {10, "", true, " turned an ankle", 1}}};
// Blister and sore arm are even at 5 in 10; the two wordings of either differ in text but not in
// code.
constexpr std::array<Wording, 4> kPitcherAilment = {{{2, "", true, " is leaving with a blister", 66},
                                                     {5, "", true, " is out with a blister", 66},
                                                     {7, "", true, " is out with a sore arm", 12},
                                                     {10, "", true, " is leaving with a sore arm", 12}}};
// Elbow and shoulder get 1 draw in 10 apiece, the sore arm the other 8. The elbow shares its code
// with the arm.
constexpr std::array<Wording, 3> kSoreArm = {{{1, "", true, " is out with a sore elbow", 12},
                                              {2, "", true, " is out with a sore shoulder", 11},
                                              {10, "", true, " is out with a very sore arm", 12}}};
// These carry no code, since the type is chosen separately before the line is drawn.
constexpr std::array<Wording, 6> kExit = {{{1, "", true, " is leaving the game"},
                                          {2, "", true, " is heading for the dugout"},
                                          {3, "he's heading for the clubhouse", false, ""},
                                          {5, "he is out for today", false, ""},
                                          {7, "he is out for the game", false, ""},
                                          {10, "he'll have to leave the game", false, ""}}};
constexpr std::array<Wording, 6> kStay = {{{1, "but ", true, " will remain in the game"},
                                          {2, "he shook it off", false, ""},
                                          {3, "he's okay", false, ""},
                                          {4, "he'll remain in the game", false, ""},
                                          {5, "", true, " will remain in the game"},
                                          {10, "but he'll stay in the game", false, ""}}};

// The hurt player becomes the one the screen flags.
void FlagInjuredPlayer() {
  // Copies the cursor, so the cursor must be on the hurt player before an announcement that flags
  // him.
  game::CurrentPlay& play = game::Game().Play;
  play.InjuredPlayerSlot = store::Cursor().PlayerSlot;
  play.InjuredPlayerSide = store::Cursor().CurrentSide;
}

std::string_view InjuredName() { return game::Game().Play.InjuredNameText.View(); }

}  // namespace

// Only adds lines: it neither flags the player nor sets an injury code.
void AnnounceInjury() {
  AddDrawnLine(kHurt, InjuredName());
  game::AddPlayLine({".."});
}

void AnnounceBatterHurt() {
  FlagInjuredPlayer();
  game::CurrentPlay& play = game::Game().Play;
  // The name comes from the batter's text and not from InjuredNameText, while the flag still
  // follows the cursor.
  play.CurrentInjuryType = AddDrawnLine(kBatterHurt, play.BatterNameText.View());
}

void AnnouncePitcherAilment() {
  FlagInjuredPlayer();
  game::Game().Play.CurrentInjuryType = AddDrawnLine(kPitcherAilment, InjuredName());
}

// Sets the code but leaves the flagged player as he was, unlike the blister announcement.
void AnnounceSoreArm() { game::Game().Play.CurrentInjuryType = AddDrawnLine(kSoreArm, InjuredName()); }

void AnnounceInjuryExit() {
  game::GameState& g = game::Game();
  FlagInjuredPlayer();
  g.Injuries.InjuryDays = 0;
  postgame::ChooseInjuryType();
  AddDrawnLine(kExit, InjuredName());
  const store::Cursors& cursor = store::Cursor();
  // A result of 0 means there is no note to fill, so the text is written only for a real index.
  if (const int note = game::AddGameNote(g.Counts.Inning, cursor.PlayerSlot, cursor.CurrentSide); note != 0) {
    g.Notes.GameNoteTexts[note] = "injured, out today";
  }
  if (g.GameType != game::GameKind::Exhibition) postgame::WriteInjuryHistory();
}

void AnnounceInjuryStay() {
  game::GameState& g = game::Game();
  FlagInjuredPlayer();
  g.Injuries.InjuryDays = 0;
  postgame::ChooseInjuryType();
  AddDrawnLine(kStay, InjuredName());
  const store::Cursors& cursor = store::Cursor();
  const game::GameCounts& c = g.Counts;
  // The catcher behind the plate is spared the lasting effect 8 times in 10 when the hit-by-pitch
  // flag is set. For the rest the chance of playing hurt is 1 in 3, so his comes to 1 in 15.
  const bool foulTipCatcher = g.Play.CatcherHitByPitch && store::RandomInt(10) <= 8 &&
                              cursor.CurrentSide == c.FieldingSide && c.Fielders(c.FieldingSide, 2) == cursor.PlayerSlot;
  if (foulTipCatcher || store::RandomInt(3) != 1) return;
  auto& hurt = g.Players.PlayingHurt;
  // The table is indexed by side and slot, so the pair is checked before the mark is set.
  if (hurt.Contains(cursor.CurrentSide, cursor.PlayerSlot)) hurt(cursor.CurrentSide, cursor.PlayerSlot) = 1;
  game::AddPlayLine({"he'll play at reduced effectiveness(10%)"});
}

}  // namespace zephra::engine
