/*
 * Puts together a stadium announcement from random draws, speaks it when the game allows, and
 * returns the spoken text. The sentence is built first and the checks follow, so most calls end
 * with an empty string and no sound. It reads the game and the setup but changes neither.
 */
#include "gamescreen/presentation/sounds/pa_announcement.h"

#include <array>
#include <string_view>

#include "game/state.h"
#include "gamescreen/sounds/game_sounds.h"
#include "gamescreen/presentation/display_draws.h"
#include "store/basics/numbers.h"
#include "store/setup/setup_state.h"

namespace zephra::gamescreen {

namespace {

// The people called: rows 1..42 of the draw (one name comes twice), and
// the one called on every other draw.
constexpr std::array<std::string_view, 42> kPeople = {
    "harold quimby",    "dolores fenwick",  "marvin oakhurst",   "betty lindqvist",  "chester pollard",
    "wanda tremaine",   "ernest holloway",  "gloria bascombe",   "lyle ferncastle",  "norma wexley",
    "rufus adderly",    "pearl whitcombe",  "otis brannagan",    "velma cordray",    "homer stiles",
    "ida mcgillicutty", "clement voss",     "hazel dunmore",     "virgil tannehill", "opal sweeney",
    "cyrus blackwood",  "mabel hornsby",    "wendell crabtree",  "edna falkner",     "lionel puckett",
    "agnes rutherford", "morris kettleby",  "lorna ashgrove",    "elmer tibbets",    "doris pennywhistle",
    "floyd hargrove",   "ruth castellan",   "herschel gumm",     "irma boatwright",  "lester mulroney",
    "thelma ouderkirk", "amos delacroix",   "winifred shadwell", "cecil plunkett",   "bernice ockham",
    "harold quimby",    "waldo finchley"};
constexpr std::string_view kDefaultPerson = "the owner of a blue station wagon";

}  // namespace

std::string MakePAAnnouncement() {
  const game::GameState& g = game::Game();
  const store::SetupRecord& prefs = store::Setup();
  const int draw = R(100);
  // Draws 1..42 map to rows 0..41; the other 58 in 100 take the default.
  const std::string_view person = draw <= 42 ? kPeople[static_cast<std::size_t>(draw - 1)] : kDefaultPerson;
  std::string text = "your attention please, will ";
  text += person;
  const int place = R(10);
  // Two draws in ten name the service center.
  text += place == 1 || place == 2 ? " please report to the service center" : " please report to the fan assistance center";
  if (R(10) == 1) text += " , thank you";
  // With two outs the call ends without the second draw, since `||` stops there. Otherwise one in
  // ten goes on.
  if (g.Counts.Outs > 1 || R(10) != 1) return {};
  // Silent from the last scheduled inning on: in a nine-inning game the eighth is the last that
  // can have one.
  if (g.Counts.Inning >= g.Counts.ScheduledInnings || prefs.Volume2 <= 0 || !g.GameInProgress) return {};
  SpeakAnnouncement(text, static_cast<int>(store::RoundHalfEven(prefs.Volume2 * 0.4 + Rnd() * 0.3)));
  return text;
}

}  // namespace zephra::gamescreen
