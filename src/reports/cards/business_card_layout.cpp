/*
 * Divides a landscape page into ten equal cells and draws one player's card in each, ending a
 * print job when a page is full or the list runs out. The entry point at the foot walks the print
 * list, works out the cell and hands it to Card, which draws at offsets from the cell's edges. One
 * pen carries position and font through the whole run, so a step sets the font before it measures
 * or prints. The statistics calculations take no arguments, so the cursors are set before them and
 * the texts are read after.
 */
#include "reports/cards/card_layouts.h"

#include "gamescreen/card/player_cards.h"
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

std::string N(long long value) { return std::to_string(value); }

// A card's cell in twips: its upper left corner and its size.
struct Place {
  double X = 0;
  double Y = 0;
  double W = 0;
  double H = 0;
};

// Each line of a column a bold label, its value right-aligned after it.
void Column(CardPen& pen, double x, double y, const std::vector<std::pair<const char*, std::string>>& lines) {
  pen.At(x, y);
  for (const auto& [label, value] : lines) {
    // Ending the previous line put x back to 0, so the column's left edge is set again; y has
    // already moved down by one text height.
    pen.SetX(x);
    pen.Labelled(label, value);
  }
}

// Counts kept in two splits, 1 and 2, are added together; those from the extra line stand once for
// the whole set.
void BatterColumns(CardPen& pen, const store::PlayerRecord& p, int s, const Place& at) {
  const store::BattingStatLine& l = p.Batting(s, 1);
  const store::BattingStatLine& r = p.Batting(s, 2);
  const store::BattingExtraLine& e = p.BattingExtra[s];
  const double top = at.Y + 0.48 * at.H;
  Column(pen, at.X, top,
         {{"  G ", RightIn(N(e.G), 3)},
          {" AB ", RightIn(N(l.AB + r.AB), 3)},
          {"  R ", RightIn(N(e.R), 3)},
          {"  H ", RightIn(N(l.H + r.H), 3)},
          {" 2B ", RightIn(N(l.Doubles + r.Doubles), 3)},
          {" 3B ", RightIn(N(l.Triples + r.Triples), 3)},
          {" HR ", RightIn(N(l.HR + r.HR), 3)},
          {" SB ", RightIn(N(e.SB), 3)}});
  store::CalcBattingLine();
  const store::StatLineResults& out = store::StatLines();
  // Added up from the two texts, so it agrees with the Ob and Slug lines above it: .350 and .450
  // give .800.
  const double ops = store::Val(out.OnBaseTexts[3]) + store::Val(out.SluggingTexts[3]);
  Column(pen, at.X + 0.45 * at.W, top,
         {{" Avg ", RightIn(out.AverageTexts[3], 5)},
          {" vsL ", RightIn(out.AverageTexts[1], 5)},
          {" vsR ", RightIn(out.AverageTexts[2], 5)},
          {"  Ob ", RightIn(out.OnBaseTexts[3], 5)},
          {"Slug ", RightIn(out.SluggingTexts[3], 5)},
          {" Ops ", RightIn(store::FormatNumber(ops, "#.000"), 5)},
          {"Rc27 ", RightIn(store::FormatNumber(store::Val(out.RunRateTexts[3]), "##0.0"), 5)}});
}

void PitcherColumns(CardPen& pen, const store::PlayerRecord& p, int s, const Place& at) {
  const store::BattingStatLine& l = p.Against(s, 1);
  const store::BattingStatLine& r = p.Against(s, 2);
  const store::PitchingStatLine& g = p.Pitching[s];
  const double top = at.Y + 0.48 * at.H;
  // The IP line reads ScratchNumberText2 and the ERA line ScratchNumberText; the calculation runs
  // just ahead of each column so that its own texts are the ones read.
  store::CalcPitchingLine();
  const store::StatLineResults& out = store::StatLines();
  Column(pen, at.X, top,
         {{" G ", RightIn(N(g.G), 5)},
          {"GS ", RightIn(N(g.GS), 5)},
          {"IP ", RightIn(out.ScratchNumberText2, 6)},
          {" H ", RightIn(N(l.H + r.H), 5)},
          {"HR ", RightIn(N(l.HR + r.HR), 5)},
          {"BB ", RightIn(N(l.BB + r.BB), 5)},
          {" K ", RightIn(N(l.K + r.K), 5)}});
  store::CalcPitchingLine();
  Column(pen, at.X + 0.45 * at.W, top,
         {{" ERA ", RightIn(store::FormatNumber(store::Val(out.ScratchNumberText), "##0.00"), 5)},
          {"   W ", RightIn(N(g.W), 5)},
          {"   L ", RightIn(N(g.L), 5)},
          {"  Sv ", RightIn(N(g.Sv), 5)},
          {" Avg ", RightIn(out.OpponentAverageTexts[3], 5)},
          {" vsL ", RightIn(out.OpponentAverageTexts[1], 5)},
          {" vsR ", RightIn(out.OpponentAverageTexts[2], 5)}});
}

// Writes StatSet, CurrentSide, PlayerSlot and CurrentPosition on the way, so a caller cannot count
// on their old values.
void Card(Printer& printer, CardPen& pen, const CardPrintJob& job, int side, int slot, const Place& at) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  store::Cursors& cursor = store::Cursor();
  const int primary = gamescreen::PrimaryPosition(p);
  cursor.CurrentPosition = primary;
  // 1, 2: the name and the rule under it.
  pen.Font() = CardFont("Arial", 12, true, true);
  pen.At(at.X, at.Y);
  pen.Print(std::string(platform::Trimmed(p.FirstName.Str())) + " " + std::string(platform::Trimmed(p.LastName.Str())),
            true);
  pen.Font().Size = 8;
  // Measured in the size 8 font set just above; the same string is printed again near the foot.
  const std::string rule = pen.Rule(at.W, 3);
  pen.At(at.X, at.Y + 85);
  pen.Print(rule, true);
  // 3, 4: the baseball, the photo over it at its own size.
  if (const auto ball = printer.PictureSize(job.Baseball)) {
    printer.DrawPicture(job.Baseball, at.X, at.Y + 325, ball->Width, ball->Height);
  }
  // Drawn after the baseball at the same corner, so it covers it; without a usable photo the
  // baseball stays visible.
  if (const auto photo = PhotoStep(printer, side, slot)) {
    printer.DrawPicture(photo->File, at.X, at.Y + 325, photo->Width, photo->Height);
  }
  // 5: bats, throws, age and the ratings in one column.
  pen.Font() = CardFont("COURIER NEW", 10, false, true);
  const double t = pen.Height();
  std::vector<std::pair<const char*, std::string>> personal{{"Bats ", p.Bats.Str()}, {"Throws ", p.Throws.Str()}};
  if (p.Age != 0) personal.emplace_back("Age ", std::to_string(p.Age));
  // The bunt rating is stored around 100 and shown as the difference: 112 prints as 12, 95 as -5.
  personal.insert(personal.end(), {{"Durab", RatingText(p.Durability)},
                                   {"Run", RatingText(p.BaseRun)},
                                   {"Bunt", RatingText(p.BuntHit - 100)},
                                   {"H&R", RatingText(p.HitAndRun)},
                                   {"Pow vL", RatingText(p.Power[1])},
                                   {"Pow vR", RatingText(p.Power[2])}});
  Column(pen, at.X + 0.49 * at.W, at.Y + t + 75, personal);
  // 6: the statistics of the chosen set in two columns.
  cursor.StatSet = job.StatSet;
  cursor.CurrentSide = side;
  cursor.PlayerSlot = slot;
  // The kind rests on the real season even when the replay set is printed, so a player keeps the
  // same kind of card in both.
  if (PrintedCardKind(side, slot) == "PITCHER") {
    PitcherColumns(pen, p, job.StatSet, at);
  } else {
    BatterColumns(pen, p, job.StatSet, at);
  }
  cursor.CurrentPosition = primary;
  // 7..9: positions, rule, season and city.
  pen.Font() = CardFont("ARIAL", 12, true, true);
  const std::string positions = PositionsLine(side, slot, true);
  // Centred by the width in the font set just above, and placed from the cell's foot, so longer
  // columns above do not move it.
  pen.At(at.X + at.W / 2 - pen.Width(positions) / 2 - 1, at.Y + at.H - 800);
  pen.Print(positions, true);
  pen.Font() = CardFont("ARIAL", 8, false, false);
  pen.At(at.X, at.Y + at.H - 650);
  pen.Print(rule, true);
  pen.Font() = CardFont("ARIAL", 12, true, true);
  // The club comes from CurrentTeam, which is not set here: it must already name the team of the
  // printed side.
  const store::TeamRecord& club = store::Teams(cursor.CurrentTeam);
  const std::string team = std::to_string(club.Season) + " " + std::string(platform::Trimmed(club.City.Str().substr(0, 15)));
  pen.At(at.X + at.W / 2 - pen.Width(team) / 2, at.Y + at.H - 475);
  pen.Print(team, true);
}

}  // namespace

std::string PrintCardsBusinessCards(const CardPrintJob& job) {
  Printer& printer = platform::CurrentPrinter();
  store::Cursors& cursor = store::Cursor();
  const int side = cursor.CurrentSide;
  const std::vector<int> list = PrintList(job.Slots);
  CardPen pen(printer);
  printer.SetOrientation(platform::PageOrientation::Landscape);
  const platform::TwipsSize page = printer.PageSize();
  // The shares fit an 11 by 8.5 inch sheet: cells of 2 by 3.5 inches with margins of 0.5 and 0.75,
  // the upper one 50 twips less. The page size has to be read after the switch to landscape.
  const double cw = page.Width * 2 / 11;
  const double ch = page.Height * 3.5 / 8.5;
  const double lm = page.Width * 0.5 / 11;
  const double tm = page.Height * 0.75 / 8.5 - 50;
  printer.SetOrientation(platform::PageOrientation::Landscape);
  const int count = static_cast<int>(list.size());
  const int pages = (count + 9) / 10;
  std::string failure;
  for (int k = 1; k <= count; ++k) {
    const int slot = list[static_cast<std::size_t>(k - 1)];
    cursor.PlayerSlot = slot;
    // Card 7 gives column 2 of the lower row; card 13 gives column 3 of the upper row on the
    // second page.
    const int column = (k - 1) % 5 + 1;
    const bool upper = (k - 1) % 10 < 5;
    const Place at{1 + lm + (column - 1) * cw, upper ? 1 + tm : 1 + tm + ch, cw, ch};
    Card(printer, pen, job, side, slot, at);
    cursor.CurrentSide = side;
    cursor.PlayerSlot = slot;
    // The second test prints a page that is only partly filled: 23 cards end jobs after cards 10,
    // 20 and 23.
    if (k % 10 == 0 || k == count) {
      const std::string ended = printer.EndJob();
      // Only the first failure is kept; the pages after it are still printed and reported to
      // Progress.
      if (failure.empty()) failure = ended;
      printer.SetOrientation(platform::PageOrientation::Landscape);
      if (job.Progress) job.Progress((k + 9) / 10, pages);
    }
  }
  return failure;
}

}  // namespace zephra::reports
