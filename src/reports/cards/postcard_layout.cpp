/*
 * Prints large cards in the four quarters of a portrait page, with a print job ended after each
 * fourth card and after the last. The entry point picks the quarter and Card fills it from the
 * name down to the logo, switching between a batter's and a pitcher's table for the statistics.
 * Those tables are lines of text padded to fixed widths, so they line up only in the Courier font
 * that Card sets first. The cursors must also be set before a table is printed, because the
 * calculation behind it takes no arguments.
 */
#include "reports/cards/card_layouts.h"

#include <array>

#include "gamescreen/card/player_cards.h"
#include "narration/vocabulary/word_lists.h"
#include "platform/text_helpers.h"
#include "store/state/cursors.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "store/state/sides.h"
#include "store/stats/batting_line.h"
#include "store/stats/pitching_line.h"
#include "store/stats/stat_line_results.h"

namespace zephra::reports {

namespace {

using platform::Printer;

constexpr int kRealSeason = 1;
// Indexed like the result texts: 1 vsL, 2 vsR, 3 the total; entry 0 only fills the place. The ten
// characters here and the five of the average end under "Avg" in the heading, so a change to one
// needs the other.
constexpr std::array<const char*, 4> kSplitLabels{"", "      vsL ", "      vsR ", "      Tot "};
constexpr std::array<const char*, 4> kPitcherSplitLabels{"", "        vsL ", "        vsR ", "        Tot "};
// The maker's logo is his name, as the main window shows it, in a box 400/103
// as wide as it is high.
constexpr char kMakerLogo[] = "Orvel Quastin Sports";
constexpr double kLogoWidth = 4400;
// Comes to 1133 twips; the card uses half of it.
constexpr double kLogoHeight = kLogoWidth * 103 / 400;

std::string N(long long value) { return std::to_string(value); }
// Turns a result text into a number and back, to give it the decimals of the pattern.
std::string F(std::string_view text, const char* pattern) { return store::FormatNumber(store::Val(text), pattern); }

struct Place {
  double X = 0;
  double Y = 0;
  double W = 0;
  double H = 0;
};

// Prints a line of totals, then one row for each split. The widths given to RightIn follow the
// heading above them: 3 for "  G", 4 for "  AB", 6 for "   AVG".
void BatterBlock(CardPen& pen, const store::PlayerRecord& p, int s, const Place& at) {
  store::CalcBattingLine();
  const store::StatLineResults& out = store::StatLines();
  const store::BattingStatLine& l = p.Batting(s, 1);
  const store::BattingStatLine& r = p.Batting(s, 2);
  const store::BattingExtraLine& e = p.BattingExtra[s];
  pen.At(at.X, at.Y + 0.48 * at.H);
  pen.Font().Bold = true;
  pen.Print("  G  AB   R   H 2B 3B HR RBI  SB  BB   K   AVG", true);
  pen.Font().Bold = false;
  pen.SetX(at.X);
  pen.Print(RightIn(N(e.G), 3) + RightIn(N(l.AB + r.AB), 4) + RightIn(N(e.R), 4) + RightIn(N(l.H + r.H), 4) +
                RightIn(N(l.Doubles + r.Doubles), 3) + RightIn(N(l.Triples + r.Triples), 3) +
                RightIn(N(l.HR + r.HR), 3) + RightIn(N(l.RBI + r.RBI), 4) + RightIn(N(e.SB), 4) +
                RightIn(N(l.BB + r.BB), 4) + RightIn(N(l.K + r.K), 4) + RightIn(out.AverageTexts[3], 6),
            true);
  pen.SetX(at.X);
  // An empty text still moves the pen down by one line height, which leaves a blank line between
  // the two tables.
  pen.Print("", true);
  pen.SetX(at.X);
  pen.Font().Bold = true;
  pen.Print("            Avg  Slug    Ob   Ops  Rc27", true);
  for (int i = 1; i <= 3; ++i) {
    pen.SetX(at.X);
    // Summed from the same row's on-base and slugging texts: .350 and .450 give .800.
    const double ops = store::Val(out.OnBaseTexts[i]) + store::Val(out.SluggingTexts[i]);
    pen.Labelled(kSplitLabels[static_cast<std::size_t>(i)],
                 RightIn(F(out.AverageTexts[i], "#.000"), 5) + RightIn(F(out.SluggingTexts[i], "#.000"), 6) +
                     RightIn(F(out.OnBaseTexts[i], "#.000"), 6) + RightIn(store::FormatNumber(ops, "#.000"), 6) +
                     RightIn(F(out.RunRateTexts[i], "##0.0"), 6));
  }
}

// Counts made by opposing batters are added from two splits, while the pitcher's own come from his
// line for the set. The calculation runs first because IP and ERA are read from its scratch texts.
void PitcherBlock(CardPen& pen, const store::PlayerRecord& p, int s, const Place& at) {
  store::CalcPitchingLine();
  const store::StatLineResults& out = store::StatLines();
  const store::BattingStatLine& l = p.Against(s, 1);
  const store::BattingStatLine& r = p.Against(s, 2);
  const store::PitchingStatLine& g = p.Pitching[s];
  pen.At(at.X, at.Y + 0.48 * at.H);
  pen.Font().Bold = true;
  pen.Print("  G GS CG    IP   H HR  BB   K  W  L SV   ERA", true);
  pen.Font().Bold = false;
  pen.SetX(at.X);
  pen.Print(RightIn(N(g.G), 3) + RightIn(N(g.GS), 3) + RightIn(N(g.CG), 3) + RightIn(out.ScratchNumberText2, 6) +
                RightIn(N(l.H + r.H), 4) + RightIn(N(l.HR + r.HR), 3) + RightIn(N(l.BB + r.BB), 4) +
                RightIn(N(l.K + r.K), 4) + RightIn(N(g.W), 3) + RightIn(N(g.L), 3) + RightIn(N(g.Sv), 3) +
                RightIn(F(out.ScratchNumberText, "##0.00"), 6),
            true);
  pen.SetX(at.X);
  pen.Print("", true);
  pen.SetX(at.X);
  pen.Font().Bold = true;
  pen.Print("              Avg  Slug    Ob   Ops", true);
  for (int i = 1; i <= 3; ++i) {
    pen.SetX(at.X);
    const double ops = store::Val(out.OpponentOnBaseTexts[i]) + store::Val(out.OpponentSluggingTexts[i]);
    pen.Labelled(kPitcherSplitLabels[static_cast<std::size_t>(i)],
                 RightIn(F(out.OpponentAverageTexts[i], "#.000"), 5) + RightIn(out.OpponentSluggingTexts[i], 6) +
                     RightIn(out.OpponentOnBaseTexts[i], 6) + RightIn(store::FormatNumber(ops, "#.000"), 6));
  }
}

// Draws one card at offsets from its quarter's edges; the rows near the foot are placed upwards
// from the bottom, so the table's length does not shift them.
void Card(Printer& printer, CardPen& pen, const CardPrintJob& job, int side, int slot, const Place& at) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  store::Cursors& cursor = store::Cursor();
  const int primary = gamescreen::PrimaryPosition(p);
  cursor.CurrentPosition = primary;
  const std::string name = std::string(platform::Trimmed(p.FirstName.Str())) + " " +
                           std::string(platform::Trimmed(p.LastName.Str()));
  // 1, 2: name and primary position.
  pen.Font() = CardFont("Arial", 18, true, true);
  pen.At(at.X, at.Y);
  pen.Print(name, false);
  const std::string abbreviation(narration::kPositionAbbreviations[static_cast<std::size_t>(primary)]);
  // Ends the abbreviation 600 twips inside the right edge; its width is measured in the size 18
  // font still set from the name.
  pen.At(at.X + at.W - 600 - pen.Width(abbreviation), at.Y);
  pen.Print(abbreviation, false);
  // 3: the first rule.
  pen.Font() = CardFont("ARIAL", 8, false, false);
  // Measured and printed in the same font all three times, so the three rules come out equally
  // long.
  const std::string rule = pen.Rule(at.W, 5);
  pen.At(at.X, at.Y + 290);
  pen.Print(rule, true);
  // 4, 5: the baseball, the photo over it.
  pen.Font() = CardFont("ARIAL", 18, true, true);
  // The font is set here only to measure: the pictures start one line of the name's size below the
  // top, plus an offset.
  const double t = printer.TextHeight(pen.Font());
  if (const auto ball = printer.PictureSize(job.Baseball)) {
    printer.DrawPicture(job.Baseball, at.X, at.Y + t + 255, 1.5 * ball->Width, 1.5 * ball->Height);
  }
  if (const auto photo = PhotoStep(printer, side, slot)) {
    // The photo's height limit of 1890 twips applies before this enlargement, so it can reach 2835
    // on the postcard. It starts 180 twips above the baseball and is drawn over it.
    printer.DrawPicture(photo->File, at.X, at.Y + t + 75, 1.5 * photo->Width, 1.5 * photo->Height);
  }
  // 6: bats, throws and age.
  pen.Font() = CardFont("COURIER NEW", 10, false, true);
  const double personal = at.X + at.W - 1700;
  pen.At(personal, at.Y + 0.1 * at.H - 250);
  pen.Labelled("Bats ", p.Bats.Str());
  pen.SetX(personal);
  pen.Labelled("Throws ", p.Throws.Str());
  // An age of 0 is left out rather than printed.
  if (p.Age != 0) {
    pen.SetX(personal);
    pen.Labelled("Age ", std::to_string(p.Age));
  }
  // 7: the ratings.
  const double ratings = at.X + 0.35 * at.W;
  pen.At(ratings, at.Y + 0.1 * at.H - 250);
  const auto rating = [&](const char* label, int value) {
    // Labelled ends the line with x at 0, so the ratings' left edge is set again for each one.
    pen.SetX(ratings);
    pen.Labelled(label, RatingText(value));
  };
  rating("Durability", p.Durability);
  rating("Run", p.BaseRun);
  // Stored around 100 and shown as the difference: 112 prints as 12, 95 as -5.
  rating("Bunt", p.BuntHit - 100);
  rating("Hit & Run", p.HitAndRun);
  rating("Power vs Lefty", p.Power[1]);
  rating("Power vs Righty", p.Power[2]);
  // The arm ratings depend on real games at positions 7 to 9 and at 2, even when the card shows
  // the replay set.
  const int outfield = p.Fielding(7, kRealSeason).G + p.Fielding(8, kRealSeason).G + p.Fielding(9, kRealSeason).G;
  if (outfield > 0) rating("Outfield Arm", p.OutfieldArm);
  if (p.Fielding(2, kRealSeason).G > 0) rating("Catcher Arm", p.CatcherArm);
  // 8: the nickname.
  pen.Font() = CardFont("ARIAL", 14, true, true);
  pen.At(ratings, at.Y + 0.37 * at.H);
  pen.Print(std::string(platform::Trimmed(store::Sides().PlayerNicknames(side, slot))), true);
  // 9: the statistics of the chosen set.
  pen.Font() = CardFont("COURIER NEW", 10, false, true);
  cursor.StatSet = job.StatSet;
  cursor.CurrentSide = side;
  cursor.PlayerSlot = slot;
  if (PrintedCardKind(side, slot) == "PITCHER") {
    PitcherBlock(pen, p, job.StatSet, at);
  } else {
    BatterBlock(pen, p, job.StatSet, at);
  }
  // Set again after the statistics, so the card ends with his primary position whatever the steps
  // between did to the cursor.
  cursor.CurrentPosition = primary;
  // 10..13: positions, rule, season and city, rule.
  pen.Font() = CardFont("ARIAL", 12, true, true);
  const std::string positions = PositionsLine(side, slot, false);
  pen.At(at.X + at.W / 2 - pen.Width(positions) / 2 - 1, at.Y + at.H - 2250);
  pen.Print(positions, true);
  pen.Font() = CardFont("ARIAL", 8, false, false);
  pen.At(at.X, at.Y + at.H - 2000);
  pen.Print(rule, true);
  pen.Font() = CardFont("ARIAL", 18, true, true);
  // Taken from CurrentTeam, which is not set here: it must already name the team of the printed
  // side.
  const store::TeamRecord& club = store::Teams(cursor.CurrentTeam);
  const std::string team = std::to_string(club.Season) + " " + std::string(platform::Trimmed(club.City.Str().substr(0, 15)));
  pen.At(at.X + at.W / 2 - pen.Width(team) / 2, at.Y + at.H - 1725);
  pen.Print(team, true);
  pen.Font() = CardFont("ARIAL", 8, false, false);
  pen.At(at.X, at.Y + at.H - 1400);
  pen.Print(rule, true);
  // 14: the logo at half its size, centred at the card's foot.
  pen.Font() = CardFont("ARIAL", 8, true, true);
  const double logoTop = at.Y + at.H - 475 - kLogoHeight / 2;
  // Centres the name across the card and, by the pen's text height, within the half-size box of
  // 566.5 twips.
  pen.At(at.X + at.W / 2 - pen.Width(kMakerLogo) / 2, logoTop + (kLogoHeight / 2 - pen.Height()) / 2);
  pen.Print(kMakerLogo, true);
}

}  // namespace

// CurrentSide is read once, before the first card, and holds for the whole list. An empty list
// ends no job, reports no progress and returns an empty text.
std::string PrintCardsPostcard(const CardPrintJob& job) {
  Printer& printer = platform::CurrentPrinter();
  store::Cursors& cursor = store::Cursor();
  const int side = cursor.CurrentSide;
  const std::vector<int> list = PrintList(job.Slots);
  CardPen pen(printer);
  printer.SetOrientation(platform::PageOrientation::Portrait);
  const platform::TwipsSize page = printer.PageSize();
  // On a page 12240 twips wide a card takes 5814; the right one starts at 5964 and ends at 11778,
  // still on the sheet.
  const double w = page.Width / 2 * 0.95;
  const double h = page.Height / 2;
  const int count = static_cast<int>(list.size());
  // Rounds up, so 5 cards make 2 pages.
  const int pages = (count + 3) / 4;
  std::string failure;
  for (int k = 1; k <= count; ++k) {
    const int slot = list[static_cast<std::size_t>(k - 1)];
    cursor.PlayerSlot = slot;
    // Cards 1 to 4 go upper left, upper right, lower left and lower right; card 5 starts again at
    // the upper left.
    const Place at{k % 2 == 1 ? 1 : w + 150, (k % 4 == 1 || k % 4 == 2) ? 1 : h + 1, w, h};
    Card(printer, pen, job, side, slot, at);
    // Set again after the card, so the cursors name this player when the job ends and Progress is
    // called.
    cursor.CurrentSide = side;
    cursor.PlayerSlot = slot;
    // The second test prints a partly filled last page: 6 cards end jobs after cards 4 and 6.
    if (k % 4 == 0 || k == count) {
      const std::string ended = printer.EndJob();
      // A later failure does not replace the first, and printing goes on after either.
      if (failure.empty()) failure = ended;
      if (job.Progress) job.Progress((k + 3) / 4, pages);
    }
  }
  return failure;
}

}  // namespace zephra::reports
