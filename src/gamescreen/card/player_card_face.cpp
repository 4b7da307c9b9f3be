/*
 * Works out the player cards as plain data: rectangles, texts, colours and picture files.
 * DisplayPlayerCards asks ChoosePlayerCard who belongs on a card and has PaintPlayerCard build the
 * face, then notes its side and slot in the shared PlayerCardsAll() state. Inside a face the
 * helpers run in a fixed order, because the photo is measured from the name bar, and the year line
 * and rating box from the photo. Painting sets the shared cursors, which DisplayPlayerCards gives
 * back to the caller at the end.
 */
#include "gamescreen/card/player_card_face.h"

#include "game/state.h"
#include "gamescreen/card/card_photo.h"
#include "gamescreen/card/card_ratings.h"
#include "gamescreen/card/card_tables.h"
#include "gamescreen/screen_services.h"
#include "gamescreen/preferences/team_logo.h"
#include "platform/text_helpers.h"
#include "store/state/cursors.h"
#include "store/formulas/side_fielding_tables.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/state/sides.h"

namespace zephra::gamescreen {

namespace {

// The design of card 0 that every card copies: its bars' height and font
// as shares of the card's height.
constexpr double kBarHeightShare = 0.075;
// The bar font is 9 on a card 5100 high and shrinks in proportion, to 4.5 at 2550.
constexpr double kBarFontPerTwip = 9.0 / 5100;
constexpr double kLabelHeightShare = 0.61;
constexpr std::int32_t kBlack = 0x000000;
constexpr std::int32_t kWhite = 0xFFFFFF;

std::string N(int value) { return std::to_string(value); }

std::string Abbreviation(int position) { return ScreenServiceTable().PositionAbbreviation(position); }

// The middle of the space right of the photo, so TeamBar and Photo must be set first. A bar at 15
// and 970 wide with a photo 300 wide gives 15 + 335 + 300 = 650.
double CentreX(const PlayerCardFace& f) {
  return f.TeamBar.Left + (f.TeamBar.Width - f.Photo.Width) / 2 + f.Photo.Width;
}

void Bars(PlayerCardFace& f, int team) {
  // An invalid team number still gets its bars laid out, but name, font and colours keep the
  // face's defaults.
  if (!store::IsTeamNumber(team)) team = 0;
  const double width = 0.97 * f.Card.Width;
  const double height = kBarHeightShare * f.Card.Height;
  const double left = (f.Card.Width - width) / 2;
  f.NameBar = {left, 0.15 * height, width, height};
  f.TeamBar = {left, f.Card.Height - 1.15 * height, width, height};
  f.BarFontSize = kBarFontPerTwip * f.Card.Height;
  if (team == 0) return;
  f.Team = std::string(platform::Trimmed(store::Teams(team).City.Str().substr(0, 15)));
  f.Font = std::string(platform::Trimmed(store::Managers(team).TeamFont.Str()));
  f.Fore = store::Teams(team).HomeForeColor;
  f.Back = store::Teams(team).HomeBackColor;
}

void NameAndTags(PlayerCardFace& f, int card, bool lineup) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(f.Side, f.Slot);
  const std::string first = p.FirstName.Str();
  const std::string last = p.LastName.Str();
  double tagWidth = 0;
  // In a lineup the tag holds the batting place, card 0 being place 1, and the position moves in
  // front of the name. Otherwise the tag holds the position itself. The leading blanks in the name
  // leave room for the tag, which lies on the bar's left end.
  if (lineup) {
    tagWidth = 0.065 * f.NameBar.Width;
    f.PositionTagText = N(card + 1);
    f.PositionTagShown = true;
    f.Name = "   " + std::string(platform::Trimmed(Abbreviation(f.Position) + " " + first + " " + last));
  } else {
    tagWidth = 0.145 * f.NameBar.Width;
    f.PositionTagShown = f.Position >= 1 && f.Position <= 12;
    if (f.PositionTagShown) f.PositionTagText = Abbreviation(f.Position);
    // Positions 10 to 12 have a tag but no fielding value, so only 1 to 9 add one: a value of 8
    // appends "-8" to the abbreviation.
    if (f.Position >= 1 && f.Position <= 9) {
      f.PositionTagText += "-" + N(store::FieldingTables().FieldingValues(f.Side, f.Slot)[f.Position]);
    }
    f.Name = "    " + first + " " + last;
  }
  // Uniform numbers 0 and 101 are left off the name bar.
  if (p.Uniform != 0 && p.Uniform != 101) f.Name += "  " + N(p.Uniform);
  const double height = 0.65 * f.NameBar.Height;
  const double top = f.NameBar.Top + (f.NameBar.Height - height) / 2;
  f.PositionTag = {f.NameBar.Left + 0.13 * f.NameBar.Height, top, tagWidth, height};
  // The tag's right edge is at NameBar.Width, counted from the card's edge, which leaves a margin
  // of NameBar.Left before the bar's end.
  f.AbTag = {f.NameBar.Width - 1.5 * tagWidth, top, 1.5 * tagWidth, height};
}

void PhotoAndLogo(PlayerCardFace& f) {
  const double height = 0.34 * f.Card.Height;
  const double ratio = store::League().PhotoHeightRatio > 0 ? store::League().PhotoHeightRatio : 1.1;
  f.Photo = {f.NameBar.Left, 2 * f.NameBar.Top + f.NameBar.Height, height / ratio, height};
  f.PhotoFile = CardPhotoFile(f.Side, f.Slot, f.Kind, f.Position);
  const double size = 1.3 * f.NameBar.Height;
  f.Logo = {f.NameBar.Right() - size, f.Photo.Top, size, size};
  // The two sources are not mixed: during a game a hidden or absent screen image leaves the card
  // without a logo, and the team's logo file is not tried.
  if (game::Game().GameInProgress) {
    // In a game the card copies the game screen's logo of the side.
    const std::string image = Item("TeamImage", f.Side);
    ScreenTable& t = GameScreen();
    if (t.Has(image) && t.Get(image).Visible) f.LogoFile = t.Get(image).Picture;
  } else if (const auto logo = TeamLogoFile(f.Side)) {
    f.LogoFile = logo->string();
  }
}

void YearAndBats(PlayerCardFace& f) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(f.Side, f.Slot);
  const double x = CentreX(f);
  // Taken from the bar's height, so no label has to be placed before this one.
  const double lineHeight = kLabelHeightShare * f.NameBar.Height;
  PlayerCardLabel& year = f.Labels[0];
  const double yearWidth = 0.15 * f.NameBar.Width;
  year.Rect = {x - yearWidth / 2, f.Photo.Top, yearWidth, 1.05 * lineHeight};
  year.Text = " " + N(p.Season) + " ";
  year.Shown = true;
  year.Bold = true;
  year.Bordered = true;
  year.Fore = f.Fore;
  year.Back = f.Back;
  PlayerCardLabel& bats = f.Labels[1];
  std::string text = f.Kind == "PITCHER" ? "Throws: " + p.Throws.Str() : "Bats: " + p.Bats.Str();
  if (p.Age != 0) text += "  Age: " + N(p.Age);
  bats.Text = std::string(platform::Trimmed(text));
  bats.Shown = bats.Text.size() > 1;
  bats.Rect = {x - f.NameBar.Width / 2, f.Photo.Top + 1.2 * lineHeight, f.NameBar.Width, lineHeight};
  bats.Fore = kBlack;
}

void RatingBox(PlayerCardFace& f) {
  const game::GameState& g = game::Game();
  bool inverted = false;
  std::string rating;
  if (f.Kind == "PITCHER") {
    rating = PitcherRating(f.Side, f.Slot, "  Last 5   ");
  } else if (f.Kind == "FIELDER") {
    rating = FielderRating(f.Side, f.Slot, f.Position);
  } else {
    rating = BatterRating(f.Side, f.Slot);
    // The tag and the swapped box follow the game in progress only.
    const bool atBat = g.GameInProgress && f.Side == g.Counts.BattingSide;
    const bool dueUp = g.GameInProgress && DueUp(f.Side, f.Slot);
    const std::string base = atBat ? BaseHeld(f.Slot) : "";
    if (dueUp) f.AbTagText = "AB";
    // Being on base outranks being due up: the base replaces "AB" in the tag, and the runner's
    // rating replaces the batter's.
    if (!base.empty()) {
      f.AbTagText = base;
      rating = RunnerRating(f.Side, f.Slot);
    }
    f.AbTagShown = !f.AbTagText.empty();
    inverted = atBat && (dueUp || !base.empty());
  }
  const double x = CentreX(f);
  const double width = 0.53 * f.Card.Width;
  const double height = 0.45 * width;
  f.RatingBox = {x - width / 2, f.Photo.Bottom() - height, width, height};
  // Inverting swaps border and fill. The rating text below takes the border's colour, so it keeps
  // its contrast with the fill either way.
  f.BoxBorder = inverted ? f.Back : f.Fore;
  f.BoxFill = inverted ? f.Fore : f.Back;
  PlayerCardLabel& text = f.Labels[2];
  text.Rect = {f.RatingBox.Left + 0.025 * width, f.RatingBox.Top + 0.115 * height, 0.95 * width, 0.77 * height};
  text.Text = rating;
  text.Shown = true;
  text.Fore = f.BoxBorder;
  text.FontSize = 0.8 * f.BarFontSize;
}

void Line(PlayerCardFace& f, int n, const std::string& text, bool heading, double top) {
  PlayerCardLabel& label = f.Labels[static_cast<std::size_t>(n)];
  label.Rect = {f.NameBar.Left, top, f.NameBar.Width, kLabelHeightShare * f.NameBar.Height};
  label.Text = text;
  label.Shown = true;
  label.Fixed = true;
  label.Fore = heading ? f.Fore : kBlack;
  label.Back = heading ? f.Back : kWhite;
}

// Label n must have been placed before. A line at 1000 and 200 high puts the next at 1183 with a
// share of 0.915 and at 1180.2 with 0.901.
double Below(const PlayerCardFace& f, int n, double share) {
  const TwipsRect& r = f.Labels[static_cast<std::size_t>(n)].Rect;
  return r.Top + share * r.Height;
}

// Fills labels 5 to 8, 14 to 16 and, where there are extra lines, 17 and 18, from top to bottom,
// as each row is placed from the one above. Label 14 has a top of its own and does not depend on
// the first table.
void Tables(PlayerCardFace& f) {
  const bool pitcher = f.Kind == "PITCHER";
  CardTables t = pitcher ? PitcherTables(f.Side, f.Slot, kCardsWindowRules)
                         : HitterTables(f.Side, f.Slot, f.Kind == "BATTER", f.Position, kCardsWindowRules);
  // Today's row is empty with no game in progress, unless it is a career row.
  if (!game::Game().GameInProgress && !t.Rows1[2].starts_with("  Career")) t.Rows1[2].clear();
  const double rows1 = pitcher ? 0.915 : 0.901;
  const double rows2 = pitcher ? 0.95 : 0.901;
  Line(f, 5, t.Heading1, true, 0.46 * f.Card.Height);
  // A cleared third row still gets its line, so the table keeps its height with a blank at the
  // bottom.
  for (int i = 0; i < 3; ++i) Line(f, 6 + i, t.Rows1[static_cast<std::size_t>(i)], false, Below(f, 5 + i, rows1));
  Line(f, 14, t.Heading2, true, 0.67 * f.Card.Height);
  for (int i = 0; i < 2; ++i) Line(f, 15 + i, t.Rows2[static_cast<std::size_t>(i)], false, Below(f, 14 + i, rows2));
  if (t.Extra[0].empty()) return;
  const bool fielding = f.Kind == "FIELDER";
  Line(f, 17, t.Extra[0], fielding, Below(f, 16, fielding ? 0.92 : 0.95));
  Line(f, 18, t.Extra[1], false, Below(f, 17, 0.95));
}

}  // namespace

TwipsRect PlayerCardRect(int card, double windowWidth, double windowHeight, bool defense) {
  // Five cards and four gaps take 0.991 of the window's width, and the left margin of 0.005 brings
  // the row's end to 0.996.
  const double width = 0.195 * windowWidth;
  const double height = 0.455 * windowHeight;
  const double gap = 0.004 * windowWidth;
  const int column = card % 5;
  double left = 0.005 * windowWidth + column * (width + gap);
  if (defense && card == 2) left = 0.005 * windowWidth + 1.5 * width + gap;
  // Cards 2 to 4 of the defense move left as a group. In a window 10000 wide they start at 3015,
  // 5005 and 6995, where the plain grid has 4030, 6020 and 8010. Cards from 5 on keep the grid.
  if (defense && card > 2 && card < 5) left = 0.005 * windowWidth + 1.5 * width + gap + (column - 2) * (width + gap);
  // The first row ends at 0.465 of the window's height, just above the second, which ends at
  // 0.935.
  return {left, card < 5 ? 0.01 * windowHeight : 0.48 * windowHeight, width, height};
}

PlayerCardFace PaintPlayerCard(int card, int side, const PlayerCardChoice& choice, double windowWidth,
                               double windowHeight) {
  PlayerCardFace f;
  const std::string& mode = PlayerCardsAll().PlayerCardsMode;
  f.Card = PlayerCardRect(card, windowWidth, windowHeight, mode == "DEFENSE");
  if (side != 1 && side != 2) side = 1;
  f.Side = side;
  f.Slot = choice.Slot;
  f.Kind = choice.Kind;
  f.Position = choice.Position;
  const double labelFont = 0.7 * kBarFontPerTwip * f.Card.Height;
  for (PlayerCardLabel& label : f.Labels) label.FontSize = labelFont;
  // A slot out of range gives a face with Slot 0 that has only its rectangle, its choice and its
  // font sizes. The return comes before the cursors are touched and before the slot is used as an
  // index.
  if (f.Slot < 1 || f.Slot > store::kRosterSlots) {
    f.Slot = 0;
    return f;
  }
  store::Cursors& cursor = store::Cursor();
  cursor.CurrentSide = side;
  cursor.PlayerSlot = f.Slot;
  cursor.CurrentPosition = f.Position;
  Bars(f, store::Sides().SideTeam[side]);
  // Has to come before RatingBox, which gives label 2 its larger font.
  for (PlayerCardLabel& label : f.Labels) label.FontSize = 0.7 * f.BarFontSize;
  NameAndTags(f, card, mode == "LINEUP");
  PhotoAndLogo(f);
  YearAndBats(f);
  RatingBox(f);
  Tables(f);
  // Set again, so the cursors name this card's player whatever the rating and table helpers left
  // there.
  cursor.CurrentSide = side;
  cursor.PlayerSlot = f.Slot;
  cursor.CurrentPosition = f.Position;
  return f;
}

std::array<PlayerCardFace, kPlayerCardCount> DisplayPlayerCards(std::span<const int> rowSlots, bool rosterShown,
                                                                double windowWidth, double windowHeight) {
  PlayerCardsState& state = PlayerCardsAll();
  // Without the roster the cards start from the first row again; this is settled before the first
  // card is chosen.
  if (!rosterShown) state.PlayerCardsFirstRow = 0;
  // The cards move the cursors while they are painted; the caller's come back.
  const store::Cursors saved = store::Cursor();
  // A side other than 2 counts as side 1.
  const int side = state.PlayerCardsSide == 2 ? 2 : 1;
  std::array<PlayerCardFace, kPlayerCardCount> faces;
  for (int card = 0; card < kPlayerCardCount; ++card) {
    const PlayerCardChoice choice = ChoosePlayerCard(card, rowSlots);
    // Card 9 of a lineup may be the other side's pitcher.
    const int cardSide = state.PlayerCardsMode == "LINEUP" && card == 9 && game::Game().GameInProgress
                             ? (side == 1 ? 2 : 1)
                             : side;
    faces[static_cast<std::size_t>(card)] = PaintPlayerCard(card, cardSide, choice, windowWidth, windowHeight);
    const PlayerCardFace& f = faces[static_cast<std::size_t>(card)];
    // A card without a player is stored as side 0 and slot 0, so nothing from an earlier display
    // lingers.
    state.CardSides[static_cast<std::size_t>(card)] = f.Slot > 0 ? f.Side : 0;
    state.CardSlots[static_cast<std::size_t>(card)] = f.Slot;
  }
  // Cleared only after the loop, because the choice of side and PaintPlayerCard both read the mode
  // for each card. The next display needs it set again.
  state.PlayerCardsMode.clear();
  store::Cursors& cursor = store::Cursor();
  // Just these four cursors are put back; CurrentTeam, for one, keeps the value it has now.
  cursor.CurrentSide = saved.CurrentSide;
  cursor.PlayerSlot = saved.PlayerSlot;
  cursor.CurrentPosition = saved.CurrentPosition;
  cursor.StatSet = saved.StatSet;
  return faces;
}

}  // namespace zephra::gamescreen
