/*
 * Lists the steal and pickoff answers for a base situation and turns the chosen one into data for
 * the pitch. Steal entries come from a fixed table, and the chosen entry is copied into the shared
 * pitch calls. Pickoff entries are built from the occupied bases, and an answer is read back as a
 * base number checked against the runners now on base.
 */
#include "gamescreen/play_calling/base_choices.h"

#include "game/state.h"

namespace zephra::gamescreen {

namespace {

using game::BaseState;

struct StealRow {
  BaseState Bases;
  StealChoice Choice;
};

// The rows of one situation appear in the window in this order. Goes is indexed by base, so its
// element 0 is unused. The entry marked (delay) is the one row that sets Delayed.
constexpr StealRow kSteals[] = {
    {BaseState::FirstSecond, {" 3rd only", {false, false, true, false}, false}},
    {BaseState::FirstSecond, {" 2nd and 3rd", {false, true, true, false}, false}},
    {BaseState::FirstThird, {" 2nd only", {false, true, false, false}, false}},
    {BaseState::FirstThird, {" 2nd and Home(delay)", {false, true, false, true}, true}},
    {BaseState::FirstThird, {" Home only", {false, false, false, true}, false}},
    {BaseState::SecondThird, {" Home only", {false, false, false, true}, false}},
    {BaseState::SecondThird, {" 3rd and Home", {false, false, true, true}, false}},
    {BaseState::Loaded, {" Home only", {false, false, false, true}, false}},
    {BaseState::Loaded, {" 3rd and Home", {false, false, true, true}, false}},
    {BaseState::Loaded, {" 2nd, 3rd, and Home", {false, true, true, true}, false}},
};

// Element 0 is blank so that a base number is its own index.
constexpr std::string_view kPickoffEntries[] = {"", "1st Base", "2nd Base", "3rd Base"};

bool RunnerOn(int base) { return game::Game().Counts.RunnerOnBase[base] != 0; }

}  // namespace

std::vector<StealChoice> StealChoices(BaseState bases) {
  std::vector<StealChoice> choices;
  for (const StealRow& row : kSteals) {
    if (row.Bases == bases) choices.push_back(row.Choice);
  }
  return choices;
}

// Needed at opening because ChooseSteal without an entry returns before it writes DelayedSteal.
void OpenStealChoice() { game::Game().Play.Calls.DelayedSteal = false; }

void ChooseSteal(const StealChoice* choice) {
  game::PitchCalls& k = game::Game().Play.Calls;
  k.RunnersGoing = choice != nullptr;
  // Emptied before the early return, so runners from a previous choice do not stay marked.
  k.RunnerGoing = {};
  if (choice == nullptr) return;
  for (int base = 1; base <= 3; ++base) k.RunnerGoing[base] = choice->Goes[base];
  k.DelayedSteal = choice->Delayed;
}

std::vector<std::string_view> PickoffChoices(BaseState bases) {
  std::vector<std::string_view> choices;
  // With fewer than two runners there is nothing to choose between, so the list is empty.
  if (game::RunnerCount(bases) < 2) return choices;
  for (int base = 1; base <= 3; ++base) {
    if (game::Occupied(bases, base)) choices.push_back(kPickoffEntries[base]);
  }
  return choices;
}

int PickoffBaseOf(std::string_view entry) {
  if (entry.empty()) return 0;
  // The first character of an entry is its base digit, so "2nd Base" is handled like the key '2'.
  return PickoffBaseForKey(entry.front());
}

int PickoffBaseForKey(char key) {
  if (key < '1' || key > '3') return 0;
  const int base = key - '0';
  // '2' - '0' is 2, returned while a runner stands on second; with second empty the answer is 0.
  return RunnerOn(base) ? base : 0;
}

}  // namespace zephra::gamescreen
