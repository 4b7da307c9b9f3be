/*
 * Adds the colour lines that set a home run in context: the game, the pitch, the wind, the season,
 * the career, the opponent, the month and the cycle. They come in two passes, one before the runs
 * score and one after. Each helper tests its own conditions and simply returns when they fail;
 * walk-offs and playoff games silence many of them. The rarer feats also mark the play as worth a
 * highlight.
 */
#include "engine/credits/credit_parties.h"
#include "engine/hits/hit_context.h"
#include "engine/hits/home_run/home_run_steps.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_people.h"
#include "game/parts/number_text.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrases/phrase_draw.h"
#include "narration/state.h"
#include "store/league/league_tables.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/random.h"
#include "store/state/sides.h"
#include "store/stats/careers/career_totals.h"

namespace zephra::engine {

namespace {

constexpr std::string_view kMonthNames[] = {"April", "May", "June", "July", "August", "September"};
// Season totals that earn an exclamation mark and a highlight. Only an exact match counts: 59 gets
// nothing, 60 does.
constexpr int kSeasonMarks[] = {40, 50, 60, 61, 70, 73, 80};

// StartHomeRun resets the whole ExtraBase record, so the flag can't linger from an earlier play.
bool WalkOff() { return game::Game().Play.ExtraBase.WalkOffHomeRun; }

// The name the season and opponent lines use: now and then his first name
// when the home side bats, never one of three letters or fewer.
std::string_view SeasonName() {
  std::string_view name = game::BatterName();
  if (game::Game().Counts.BattingSide == 2 && game::OneIn(3)) name = game::BatterFirstName();
  // The length test is made on whichever name was drawn; BatterName is then returned as it is,
  // even when it is short itself.
  return name.size() <= 3 ? game::BatterName() : name;
}

void LeadOff() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  // The score test rules out a leadoff man up for the second time in the first inning: with nobody
  // out, the order can't come round again unless runs have scored.
  if (game::HumanFields() || c.BattingSpot[c.BattingSide] != 1 || c.Inning != 1 || c.BattingSide != 1 || c.Outs != 0 ||
      c.TeamRuns[1] != 0) {
    return;
  }
  game::AddPlayLine({narration::Phrase(323)});
}

// Covers 2 through 6, so a count of 3 reads entry 1, "3rd". Any other count gives empty text
// rather than reading outside the table.
std::string_view GameOrdinal(int count) {
  constexpr std::string_view kOrdinals[] = {"2nd", "3rd", "4th", "5th", "6th"};
  return count >= 2 && count <= 6 ? kOrdinals[count - 2] : std::string_view();
}

void SeveralToday() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  if (g.PlayoffGame || WalkOff()) return;
  // The hit is already credited, so this home run is in the count and 2 means his second.
  const int n = BatterLine(3).HR;
  if (n <= 1) return;
  const std::string_view ordinal = GameOrdinal(n);
  const int r = store::RandomInt(10);
  if (r <= 2) {
    game::AddPlayLine({"his ", ordinal, " HR of the game"});
  } else if (r <= 4) {
    game::AddPlayLine({"his ", ordinal, " HR on the day"});
  } else if (r <= 6) {
    game::AddPlayLine({"his ", ordinal, " HR today"});
  } else {
    game::AddPlayLine({"that's his ", ordinal, " HR of the game"});
  }
  if (!game::HumanFields()) game::ExtendPlayLine({"!"});
  if (n < 3) return;
  // Later choices write over earlier ones: the full name, then the first name, then a nickname of
  // more than three letters. The result is used only when no human is fielding; the other line
  // takes BatterName directly.
  game::FixedLine<40> name = game::BatterName();
  if (game::OneIn(3)) {
    name = game::BatterFirstName();
    name += " ";
    name += game::BatterLastName();
  }
  const bool homeBats = c.BattingSide == 2;
  const int first = store::RandomInt(5);
  if (store::RandomInt(5) == 1 && ((first == 1 && homeBats) || !game::HumanFields())) name = game::BatterFirstName();
  const int third = store::RandomInt(3);
  const std::string_view nickname = game::BatterNickname();
  if (store::RandomInt(2) == 1 && ((third == 1 && homeBats) || !game::HumanFields()) && nickname.size() > 3) {
    name = nickname;
  }
  if (game::HumanFields()) {
    game::AddPlayLine({"what a day for ", game::BatterName()});
  } else {
    game::AddPlayLine({narration::Phrase(328), " ", name.View(), "!"});
  }
  g.Records.HighlightWorthy = true;
}

// The pitch he hit out: a hard fastball, a hanging curve, a knuckler.
void PitchTypeLine() {
  const game::StepState& step = game::Game().Step;
  switch (step.PitchType) {
    case game::PitchKind::Fastball: {
      // The bar moves with the draw: a 98 mph pitch passes with a draw of 4 (98 is over 97) but
      // not with a draw of 5 (98 is not over 98).
      if (game::HumanFields() || !game::OneIn(3) || step.PitchSpeed <= 93 + store::RandomInt(10) || WalkOff()) return;
      const game::FixedLine<12> speed = SignedNumberText(step.PitchSpeed);
      if (store::RandomInt(100) <= 3) {
        game::AddPlayLine({"he turned that", speed.View(), " mph fastball around!"});
      } else {
        game::AddPlayLine({"he rode that", speed.View(), " mph fastball out of here!"});
      }
      return;
    }
    case game::PitchKind::Curve:
      if (game::HumanFields() || !game::OneIn(20)) return;
      game::AddPlayLine({game::OneIn(10) ? "he got a hanger and ripped it!" : "he got a hanging curve!"});
      return;
    case game::PitchKind::Knuckle:
      if (game::HumanBats() && game::OneIn(20) && !WalkOff()) game::AddPlayLine({"that knuckler floated right out of here!"});
      return;
    default:
      return;
  }
}

void Wind() {
  const game::GameState& g = game::Game();
  if (!g.Play.ExtraBase.NoPowerHomeRun || WalkOff() || Text(g.Weather.Wind).substr(0, 3) != "Out") return;
  // The stronger the wind, the likelier it gets the credit: at 5 it does only when the draw is 5
  // or less, and from 20 up it always does.
  if (g.Weather.WindSpeed < store::RandomInt(20)) {
    game::AddPlayLine({game::BatterName(), " barely got it out of here!"});
    if (game::OneIn(3)) game::ReplacePlayLine({game::BatterName(), " just got it out of here!"});
  } else {
    game::AddPlayLine({"a wind aided homer for ", game::BatterName(), "!"});
  }
}

void SeasonCount(std::string_view s, int n) {
  game::GameState& g = game::Game();
  // Kept as a named object because number is only a view of its text and is used through the whole
  // switch.
  const game::NumberText count(n);
  const std::string_view number = count.View();
  switch (store::RandomInt(10)) {
    case 1:
      game::AddPlayLine({"Home Run number ", number, " for ", s});
      break;
    case 2:
      game::AddPlayLine({"that's number ", number, " for ", s});
      break;
    case 3:
      game::AddPlayLine({s, " gets number ", number});
      break;
    case 4:
      game::AddPlayLine({"number ", number, " on the season for ", s});
      break;
    case 5:
      game::AddPlayLine({number, " Home Runs for ", s});
      break;
    default:
      game::AddPlayLine({"HR number ", number, " for ", s});
      break;
  }
  // For the first of the season each branch replaces the line just added, so the wording drawn
  // above never shows.
  if (n == 1) {
    const int r = store::RandomInt(10);
    if (r == 1) {
      game::ReplacePlayLine({"his first of the season"});
    } else if (r == 2) {
      game::ReplacePlayLine({"his first homer of the year"});
    } else if (r == 3) {
      game::ReplacePlayLine({game::BatterName(), "'s first Home Run"});
    } else if (r <= 5) {
      game::ReplacePlayLine({"that's ", game::BatterName(), "'s first Home Run"});
    } else if (r == 6) {
      game::ReplacePlayLine({"that's his first Home Run on the year"});
    } else if (r == 7) {
      game::ReplacePlayLine({"that's his first of the season"});
    } else {
      game::ReplacePlayLine({"the first Home Run for ", s});
    }
  }
  // Runs after the wording is settled, so the mark lands at the end of the season line.
  if (game::OneOf(n, kSeasonMarks)) {
    game::ExtendPlayLine({"!"});
    g.Records.HighlightWorthy = true;
  }
}

void Career(int n) {
  const game::GameState& g = game::Game();
  const store::PlayerRecord* batter = game::PlayerAt(game::Game().Counts.BattingSide, game::Game().Counts.CurrentBatter);
  if (batter == nullptr || store::League().LeagueRules.DisplayCareerStats == 0 || g.GameType == game::GameKind::Exhibition ||
      g.PlayoffGame) {
    return;
  }
  // The career figure is added to this season's count, so 480 before and 20 now make 500. A batter
  // with no earlier home runs gets no line, since his career would only repeat his season.
  const int career = store::CareerHomeRuns(*batter);
  if (career > 0) DescribeCareerHomeRun(career + n);
}

void AgainstOpponent(int n) {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  // When all his season's home runs came in this game, SeveralToday has already covered them, so
  // nothing is said here.
  if (g.PlayoffGame || WalkOff() || n == BatterLine(3).HR || c.BattingSide < 1 || c.BattingSide > 2) return;
  const int team = store::Sides().SideTeam[c.FieldingSide];
  // Team numbers from 201 up are folded down to fit the per-opponent table: 201 becomes 81. The
  // range check that follows keeps any other number from indexing past it.
  const int index = team >= 201 ? team - 120 : team;
  if (index < 1 || index > store::kTeamCount) return;
  const int v = store::Sides().SidePlayers3(c.BattingSide, c.CurrentBatter).OppHR[index];
  const int a = store::RandomInt(3);
  const int b = store::RandomInt(5);
  // Three ways in: all of at least three came against this club; his first against it comes late
  // in a big season (with b at 3, from his 18th on); or the count reaches a drawn bar (with a at
  // 2, four or more).
  if (!((v == n && v >= 3) || (v == 1 && n >= 15 + b) || v >= 2 + a)) return;
  const store::TeamRecord* opponent = game::SideTeamRecord(c.FieldingSide);
  const std::string_view city = opponent != nullptr ? game::TrimmedText(opponent->City.Raw()) : std::string_view();
  if (store::RandomInt(10) <= 2) {
    game::AddPlayLine({"number ", game::NumberText(v).View(), " against ", city});
  } else {
    // The ordinal table reaches past any count a record can hold.
    const auto& ordinals = narration::Names().OrdinalTexts;
    const std::string_view ordinal = v <= ordinals.kHi ? std::string_view(ordinals[v]) : std::string_view();
    game::AddPlayLine({"his ", ordinal, " against ", city});
  }
  // Replaces the number or ordinal line, since v equal to n means no other club has given one up
  // this season.
  if (v == n) game::ReplacePlayLine({"all coming against ", city, "!"});
  if (v > 5) game::ExtendPlayLine({"!"});
}

void Month() {
  game::GameState& g = game::Game();
  const store::PlayerRecord* batter = game::PlayerAt(game::Game().Counts.BattingSide, game::Game().Counts.CurrentBatter);
  const int month = game::SeasonMonthIndex();
  // The month has to be 1 through 6 because it picks one of six names below. MonthlyHomeRuns is
  // read at the month itself and the names at one less: month 3 is "June".
  if (batter == nullptr || g.PlayoffGame || g.CurrentMonth >= 10 || WalkOff() || month < 1 || month > 6) return;
  const int count = batter->MonthlyHomeRuns[month];
  // The line starts with the tenth of the month, the highlight with the fifteenth.
  if (count <= 9) return;
  game::AddPlayLine({"that's HR number ", game::NumberText(count).View(), " for ", kMonthNames[month - 1], "!"});
  if (count > 14) g.Records.HighlightWorthy = true;
}

void Cycle(std::string_view s) {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  if (c.BattingSide < 1 || c.BattingSide > 2) return;
  // A reference into the game state, one flag per side and batter. Setting it below keeps another
  // home run after the cycle from announcing it again.
  bool& announced = g.HomeRuns.CycleAnnounced(c.BattingSide, c.CurrentBatter);
  if (announced || !BatterHasCycle()) return;
  announced = true;
  game::AddPlayLine({s, " has just hit for the cycle!"});
  g.Records.HighlightWorthy = true;
}

}  // namespace

bool CareerHomeRunMilestone(int total) {
  const int lastTwo = total % 100;
  // Every fifty from 100 on, and every twenty-five once past 300: 250 and 325 count, 50 and 275 do
  // not.
  return (total >= 100 && (lastTwo == 0 || lastTwo == 50)) || (total > 300 && (lastTwo == 25 || lastTwo == 75));
}

// Tests the total itself, so a caller can pass any number and gets a line only at a milestone.
void DescribeCareerHomeRun(int total) {
  if (!CareerHomeRunMilestone(total)) return;
  game::AddPlayLine({"Career HR #", game::NumberText(total).View(), " for ", game::BatterName(), "!"});
  game::Game().Records.HighlightWorthy = true;
}

void DescribeHomeRunMilestonesBeforeRuns() {
  LeadOff();
  SeveralToday();
}

void DescribeHomeRunMilestones() {
  const game::GameState& g = game::Game();
  PitchTypeLine();
  Wind();
  const int n = SeasonHomeRuns();
  std::string_view s = game::BatterName();
  if (!g.PlayoffGame && !WalkOff()) {
    // The drawn name is kept and handed to Cycle, so both lines call the batter the same. In the
    // playoffs or on a walk-off it stays BatterName.
    s = SeasonName();
    SeasonCount(s, n);
  }
  Career(n);
  AgainstOpponent(n);
  Month();
  Cycle(s);
}

}  // namespace zephra::engine
