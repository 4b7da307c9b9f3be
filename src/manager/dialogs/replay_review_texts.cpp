#include "manager/dialogs/replay_review_texts.h"

#include <array>

#include "game/helpers/review_base.h"
#include "game/state.h"
#include "manager/dialogs/dialog_facts.h"
#include "platform/text_helpers.h"
#include "store/basics/random.h"

namespace zephra::manager::dialogs {

namespace {

bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

std::string Trimmed(std::string_view raw) { return std::string(platform::TrimmedText(raw)); }

// The man the call is about: the runner who stood on first for a steal,
// the batter for a play at first and a ball near the line, the runner of a
// play at a base; over the internet the remote has the name the host sent.
std::string RulingName(std::string_view code) {
  const game::GameState& g = game::Game();
  if (g.IsInternetClient || StartsWith(code, "BASEPLAY-")) return Trimmed(g.Play.RunnerNameText.View());
  if (StartsWith(code, "STEAL-")) {
    const int runner = g.Scoring.RunnerPlayerSlots[1];
    return ValidSlot(runner) ? LastName(g.Counts.BattingSide, runner) : "";
  }
  return Trimmed(g.Play.BatterNameText.View());
}

std::string RulingCall(std::string_view code) {
  if (code == "STEAL-OUT") return " out at 2nd";
  if (code == "STEAL-SAFE") return " safe at 2nd";
  if (code == "BANGBANG-OUT") return " out at 1st";
  if (code == "BANGBANG-SAFE") return " safe at 1st";
  if (code == "FOUL-D" || code == "FOUL-T" || code == "FOUL-HR") return " hit a fair ball";
  if (StartsWith(code, "BASEPLAY-OUT")) return " out at " + std::string(game::ReviewBaseNameOfCode(code));
  if (StartsWith(code, "BASEPLAY-SAFE")) return " safe at " + std::string(game::ReviewBaseNameOfCode(code));
  return "";
}

}  // namespace

ReviewTexts ReviewWindowTexts() {
  const game::GameState& g = game::Game();
  const game::PlayValues& play = g.Play;
  ReviewTexts t;
  const int side = play.ReviewPlayerSlot;
  if (side < 1 || side > 2) return t;
  const bool computer = g.SideManagerType[side] == game::ManagerType::Computer;
  const std::string city = City(side);
  t.Big = computer ? city + " requested a review" : "Replay";
  t.Remaining = "Challenges Remaining: " + std::to_string(g.Rules.ChallengesLeft[side]);
  t.UmpireReview = play.CrewChiefReview || play.BoothReview;
  if (play.CrewChiefReview) {
    t.Question = "Crew Chief Review..";
    t.Big = "Crew Chief Review";
  } else if (play.BoothReview) {
    t.Question = "Replay Booth Review..";
    t.Big = "Replay Booth Review";
  } else {
    t.Question = city + " challenge the ruling on the field?";
  }
  t.Chance = "Reversal Chance: " + std::to_string(play.ReviewOverturnChance) + "%";
  const std::string_view code = play.ReviewPlayCode.View();
  t.Name = RulingName(code);
  t.Ruling = t.Name + RulingCall(code) + "?";
  // Over the internet only the machine of the side concerned decides.
  const bool internet = g.LocalInternetSide > 0;
  t.MayDecide = !internet || g.LocalInternetSide == side;
  if (computer && (t.UmpireReview || !internet)) {
    t.MayDecide = false;
    t.Question = city + " is challenging the ruling on the field.";
  }
  t.MayDecline = t.MayDecide && !t.UmpireReview;
  t.StartsItself = computer && (t.UmpireReview || play.ComputerChallenge);
  return t;
}

int SuspenseDots(int reversalChance) {
  int dots = store::RandomInt(2) + 1;
  static constexpr std::array<std::array<int, 2>, 4> kBands = {{{10, 80}, {20, 70}, {30, 60}, {40, 50}}};
  for (const auto& [lower, upper] : kBands) {
    // All three draws are made whatever the first ones say.
    const bool coin = store::RandomInt(2) == 1;
    const bool above = reversalChance > store::RandomInt(10) + lower;
    const bool below = reversalChance < store::RandomInt(10) + upper;
    if (coin && above && below) ++dots;
  }
  return dots;
}

}  // namespace zephra::manager::dialogs
