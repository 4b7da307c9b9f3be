/*
 * Builds a one-line headline from facts gathered beforehand. A verb is chosen by the margin, a
 * ninth-inning comeback may replace that wording, and a shutout replaces the whole title. Then a
 * star hitter and the starter's strikeouts are appended while length and worth allow. Words are
 * drawn at random, so the same facts can give different headlines.
 */
#include "postgame/posting/game_headline.h"

#include <array>
#include <string_view>

#include "store/basics/random.h"

namespace zephra::postgame {

namespace {

// Headlines of this length or more take no further clause.
constexpr std::size_t kLongTitle = 35;

// The verb of a draw 1..10: entries for draws 1, 2, 3, 4 and 5..10.
using VerbTable = std::array<std::string_view, 5>;
constexpr VerbTable kOneRunVerbs = {" Nips ", " Slips Past ", " Over ", " Edges ", " Edges "};
constexpr VerbTable kWinVerbs = {" Defeats ", " Upends ", " Tops ", " Over ", " Beats "};

// Draws 5 to 10 share the last entry, so it comes up six times in ten; " Edges " also holds the
// fourth place and comes up seven times in ten.
std::string_view Verb(const VerbTable& table, int draw) { return table[draw <= 4 ? draw - 1 : 4]; }

std::string_view StrikeoutVerb(int draw) {
  if (draw <= 2) return " Fans ";
  if (draw <= 4) return " K's ";
  if (draw <= 6) return " Whiffs ";
  return " Fans ";
}

std::string RbiClause(const HeadlineHitter& h) {
  return h.RBI > 3 ? ", " + std::to_string(h.RBI) + " RBI's" : std::string();
}

// The best star line of the winning side by runs batted in, total bases and
// home runs; a later player must beat the best value so far.
struct Star {
  // Starts at 0, so a candidate needs a positive value to be taken.
  int value = 0;
  std::string text;
};

// The three passes score on one scale, and a tie keeps the earlier find. A player with 4 hits, 2
// of them homers, and 5 RBI scores 10 for runs batted in, 10 for bases, which does not replace it,
// and 21 for homers, which does. In a shutout only the homer pass can yield a star.
Star PickStar(const HeadlineFacts& f, const std::string& title) {
  Star star;
  const auto consider = [&star](int value, std::string text) {
    if (value <= star.value) return;
    star.value = value;
    star.text = std::move(text);
  };
  for (const HeadlineHitter& h : f.Hitters) {
    const int value = 2 * h.RBI;
    if (f.LoserRuns > 0 && value >= 10) consider(value, h.LastName + " " + std::to_string(h.RBI) + " RBI's");
  }
  const bool roomLeft = title.size() < kLongTitle;
  for (const HeadlineHitter& h : f.Hitters) {
    if (!roomLeft || f.LoserRuns <= 0 || h.H < 3) continue;
    // H already counts one base for every hit, so only the extra bases are added: 3 hits with a
    // double and a homer make 3 + 1 + 3 = 7.
    const int bases = h.H + h.Doubles + 2 * h.Triples + 3 * h.HR;
    consider(bases, h.LastName + " " + std::to_string(h.H) + " Hits" + RbiClause(h));
  }
  for (const HeadlineHitter& h : f.Hitters) {
    if (!roomLeft || h.HR < 2) continue;
    consider(1 + 10 * h.HR, h.LastName + " " + std::to_string(h.HR) + " HRs" + RbiClause(h));
  }
  return star;
}

}  // namespace

std::string BuildGameHeadline(const HeadlineFacts& f) {
  const int margin = f.WinnerRuns - f.LoserRuns;
  const std::string score = std::to_string(f.WinnerRuns) + "-" + std::to_string(f.LoserRuns);
  const int r = store::RandomInt(3);
  std::string headline;
  // With r from 1 to 3 the limit lies between 8 and 10: a margin of 7 never reads "Pounds", 8 and
  // 9 depend on the draw, and 10 always does.
  if (margin < 7 + r) {
    const VerbTable& verbs = margin == 1 ? kOneRunVerbs : kWinVerbs;
    headline = f.WinnerName + std::string(Verb(verbs, store::RandomInt(10))) + f.LoserName;
  } else {
    headline = f.WinnerName + " Pounds " + f.LoserName;
  }
  // Compares the scores as they stood before the last inning. A 5-4 win with 3 runs in the ninth
  // against none was 2-4 before it, so it counts as a comeback.
  const bool comeback =
      f.WinnerRuns - f.WinnerLastInningRuns < f.LoserRuns - f.LoserLastInningRuns;
  if (f.Inning == 9 && comeback) {
    headline = store::RandomInt(10) <= 3 ? "Late " + f.WinnerName + " Rally Beats " + f.LoserName
                                         : f.WinnerName + " Rallies To Beat " + f.LoserName;
  }
  std::string title = headline + " " + score;
  if (f.Inning > 9) title += " in " + std::to_string(f.Inning);

  const bool onePitcher = f.WinnerPitchersUsed == 1;
  // The title is rebuilt from scratch here, so the earlier wording and any extra-inning suffix are
  // dropped. A lone pitcher is named in place of his team.
  if (f.LoserRuns == 0) {
    const std::string subject = onePitcher ? f.WinningPitcherLastName : f.WinnerName;
    if (onePitcher && f.LoserHits < 4) {
      title = f.LoserHits == 0 ? subject + " no hits " + f.LoserName
                               : subject + " " + std::to_string(f.LoserHits) + " hits " + f.LoserName;
    } else {
      title = store::RandomInt(10) <= 3 ? subject + " Shuts Out " + f.LoserName : subject + " Blanks " + f.LoserName;
    }
    title += " " + score;
    // A no-hitter by one pitcher stands alone, without star or strikeout clauses.
    if (onePitcher && f.LoserHits == 0) return title;
  }

  const Star star = PickStar(f, title);
  if (star.text.size() > 5) title += ", " + star.text;
  // The length is measured again with the star clause included, and a star worth 8 or more keeps
  // the strikeouts out.
  if (title.size() < kLongTitle && star.value < 8 && f.StarterStrikeouts >= 10) {
    title += ", " + f.StarterLastName + std::string(StrikeoutVerb(store::RandomInt(10))) +
             std::to_string(f.StarterStrikeouts);
  }
  return title;
}

}  // namespace zephra::postgame
