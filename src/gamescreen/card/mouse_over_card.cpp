/*
 * Fills, lays out and shows the pop-up card for the player the cursors point at.
 * DisplayMouseOverPicture sizes the card and then runs the helpers in an order they depend on: the
 * banners give the photo its place, the photo gives the year line, rating box and logo theirs, and
 * table rows hang from the row above. The helpers pass these measures on through the screen table,
 * reading back by name the rectangles and font sizes that earlier steps wrote. The card is placed
 * and made visible only once it is filled.
 */
#include "gamescreen/card/mouse_over_card.h"

#include <string>

#include "game/state.h"
#include "gamescreen/card/card_photo.h"
#include "gamescreen/card/card_state.h"
#include "gamescreen/card/card_texts.h"
#include "gamescreen/drawing_routines.h"
#include "gamescreen/photos/generic_pictures.h"
#include "gamescreen/screen_services.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/screen_table.h"
#include "gamescreen/statbox/stat_box_texts.h"
#include "platform/dialogs.h"
#include "platform/text_helpers.h"
#include "store/state/cursors.h"
#include "store/files/file_error.h"
#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/edition.h"
#include "store/setup/folders_state.h"
#include "store/setup/picture_names.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"

namespace zephra::gamescreen {

namespace {

constexpr const char* kCard = "CardPicture(0)";
constexpr const char* kBanner = "CardPlayerLabel(0)";
constexpr const char* kFooter = "CardTeamLabel(0)";
constexpr const char* kImage = "CardImage(0)";
constexpr const char* kBox = "OverallRatingShape(0)";
constexpr const char* kClose = "MouseOverLabelX";
constexpr int kLabels = 20;

// Card 0 owns the labels 0 to 19 and a card 1 would start at 20. The stride has to agree with
// kLabels, or Reset would clear another card's labels or miss some of its own.
std::string Label(int n) { return Item("CardStatLabel", 20 * Cards().CardIndex + n); }

struct Colours {
  std::int32_t Fore = kBlack;
  std::int32_t Back = kWhite;
};

Colours SideColours(int side) {
  const store::TeamRecord& club = store::Teams(store::Sides().SideTeam[side]);
  return {club.HomeForeColor, club.HomeBackColor};
}

// Hides whatever the last player's card left behind, because later steps may show less: Logo can
// return early and Tables can skip its extra lines. The font size and height given to the labels
// here are read back by Badge, YearAndBats and TableLine, so this runs before them.
void Reset(double width, double bannerHeight, double fontSize) {
  ScreenTable& t = GameScreen();
  t.SetVisible(kClose, false);
  t.SetVisible("CardTeamLogoImage(0)", false);
  t.SetVisible("CardTeamLogoShape(0)", false);
  for (int n = 0; n < kLabels; ++n) {
    const std::string label = Label(n);
    t.SetVisible(label, false);
    t.SetCaption(label, "");
    t.SetFontSize(label, 0.7 * fontSize);
    t.Resize(label, 0.97 * width, 0.65 * bannerHeight);
  }
  t.SetVisible("CardAbLabel(0)", false);
}

void Banners(int side, double width, double height, double bannerHeight, const Colours& c) {
  ScreenTable& t = GameScreen();
  const int team = store::Sides().SideTeam[side];
  const double bannerWidth = 0.97 * width;
  const double left = (width - bannerWidth) / 2;
  const std::string font = store::Managers(team).TeamFont.Str();
  // The gap above the name banner equals the gap below the team banner. On a card 4000 high with
  // banners of 300, the name banner starts at 45 and the team banner runs from 3655 to 3955.
  t.SetRect(kBanner, {left, 0.15 * bannerHeight, bannerWidth, bannerHeight});
  t.SetRect(kFooter, {left, height - 1.15 * bannerHeight, bannerWidth, bannerHeight});
  t.SetCaption(kFooter, std::string(platform::Trimmed(store::Teams(team).City.Str().substr(0, 15))));
  for (const char* banner : {kBanner, kFooter}) {
    // A team with no font of its own leaves the banners in the font they already have.
    if (!font.empty()) t.SetFontName(banner, font);
    t.SetColors(banner, c.Fore, c.Back);
  }
  t.SetRect("CardHeaderShape(0)", t.Get(kBanner).Rect);
  t.SetRect("CardFooterShape(0)", t.Get(kFooter).Rect);
  t.SetColors("CardHeaderShape(0)", c.Fore, kNoColor);
  t.SetColors("CardFooterShape(0)", c.Fore, kNoColor);
}

// A small badge on the name banner, in the banner's colours reversed.
void Badge(std::string_view name, const TwipsRect& rect, const std::string& caption, bool shown, const Colours& c) {
  ScreenTable& t = GameScreen();
  t.SetRect(name, rect);
  t.SetColors(name, c.Back, c.Fore);
  t.SetFontSize(name, t.Get(Label(0)).FontSize);
  t.SetAlign(name, TextAlign::Centre);
  t.SetCaption(name, caption);
  t.SetVisible(name, shown);
  t.Raise(name);
}

void Badges(const CardTexts& texts, const Colours& c) {
  const TwipsRect banner = GameScreen().Get(kBanner).Rect;
  const double height = 0.65 * banner.Height;
  const double width = (texts.Kind == "BATTER" ? 0.10 : 0.145) * banner.Width;
  const double top = banner.Top + (banner.Height - height) / 2;
  Badge("CardPositionLabel(0)", {banner.Left + 0.13 * banner.Height, top, width, height}, texts.PositionBadge,
        texts.PositionBadgeShown, c);
  // The right edge falls at banner.Width, measured from the card's edge, so the badge stops short
  // of the banner's right end by banner.Left. On a card 1000 wide the banner runs from 15 to 985
  // and the badge ends at 970.
  Badge("CardAbLabel(0)", {banner.Width - 1.5 * width, top, 1.5 * width, height}, texts.StatusBadge,
        texts.StatusBadgeShown, c);
}

// The centre of the space right of the photo.
double RightCentre() {
  ScreenTable& t = GameScreen();
  const TwipsRect footer = t.Get(kFooter).Rect;
  // Photo and footer share their left edge, so this is the middle between the photo's right side
  // and the footer's. With the footer at 15, 970 wide, and a photo 300 wide, the space runs from
  // 315 to 985 and the result is 650.
  return footer.Left + (footer.Width + t.Get(kImage).Rect.Width) / 2;
}

void YearAndBats(const CardTexts& texts, const Colours& c) {
  ScreenTable& t = GameScreen();
  const double x = RightCentre();
  const TwipsRect photo = t.Get(kImage).Rect;
  const TwipsRect banner = t.Get(kBanner).Rect;
  // This is the height Reset gave the label.
  const double lineHeight = t.Get(Label(1)).Rect.Height;
  const double yearWidth = 0.15 * banner.Width;
  t.SetRect(Label(0), {x - yearWidth / 2, photo.Top, yearWidth, 1.05 * lineHeight});
  t.SetCaption(Label(0), texts.Year);
  t.SetFontBold(Label(0), true);
  t.SetColors(Label(0), c.Fore, c.Back);
  t.SetAlign(Label(0), TextAlign::Centre);
  t.SetVisible(Label(0), true);
  t.Raise(Label(0));
  // The label is as wide as the banner but centred on x, so its rectangle reaches over the photo;
  // the centred text is what lands in the space beside it.
  t.SetRect(Label(1), {x - banner.Width / 2, photo.Top + 1.2 * lineHeight, banner.Width, lineHeight});
  t.SetCaption(Label(1), texts.BatsLine);
  t.SetColors(Label(1), kBlack, kNoColor);
  t.SetAlign(Label(1), TextAlign::Centre);
  t.SetVisible(Label(1), true);
}

void RatingBox(const CardTexts& texts, double width, const Colours& c) {
  ScreenTable& t = GameScreen();
  const double x = RightCentre();
  const TwipsRect photo = t.Get(kImage).Rect;
  const double boxWidth = 0.53 * width;
  const double boxHeight = 0.45 * boxWidth;
  // The box stands on the photo's bottom line. A card 1000 wide gets a box of 530 by 238.5.
  const TwipsRect box{x - boxWidth / 2, photo.Bottom() - boxHeight, boxWidth, boxHeight};
  const std::int32_t border = texts.Inverted ? c.Back : c.Fore;
  const std::int32_t fill = texts.Inverted ? c.Fore : c.Back;
  t.SetRect(kBox, box);
  t.SetColors(kBox, border, fill);
  // The shape goes to the back and its label is raised below, so the fill does not cover the
  // rating.
  t.Lower(kBox);
  t.SetVisible(kBox, true);
  const std::string label = Label(2);
  t.SetRect(label, {box.Left + 0.025 * box.Width, box.Top + 0.115 * box.Height, 0.95 * box.Width,
                    0.77 * box.Height});
  t.SetColors(label, border, kNoColor);
  t.SetFontSize(label, 0.8 * t.Get(kBanner).FontSize);
  t.SetAlign(label, TextAlign::Centre);
  t.SetCaption(label, texts.Rating);
  t.SetVisible(label, true);
  t.Raise(label);
}

// The font has fixed-width characters, so columns spaced with blanks line up between heading and
// rows. Left and width come from the banner, while the height is still the one from Reset.
void TableLine(int n, const std::string& caption, bool heading, const Colours& c, double top) {
  ScreenTable& t = GameScreen();
  const TwipsRect banner = t.Get(kBanner).Rect;
  const std::string label = Label(n);
  t.SetFontName(label, "Courier New");
  t.SetAlign(label, TextAlign::Left);
  t.SetRect(label, {banner.Left, top, banner.Width, t.Get(label).Rect.Height});
  if (heading) {
    t.SetColors(label, c.Fore, c.Back);
  } else {
    t.SetColors(label, kBlack, kWhite);
  }
  t.SetCaption(label, caption);
  t.SetVisible(label, true);
  t.Raise(label);
}

// Label n must already be placed for this card. A factor below 1 packs the lines tightly: a label
// at 1000 and 200 high puts the next one at 1190 with a factor of 0.95.
double Below(int n, double factor) {
  const TwipsRect previous = GameScreen().Get(Label(n)).Rect;
  return previous.Top + factor * previous.Height;
}

// The labels are filled from top to bottom because Below reads the line just placed. The two
// headings, 5 and 14, have tops of their own, so the second table does not shift with the first.
// Labels 3, 4, 9 to 13 and 19 get no text here and stay hidden.
void Tables(const CardTexts& texts, double height, const Colours& c) {
  const CardTables& tables = texts.Tables;
  TableLine(5, tables.Heading1, true, c, 0.455 * height);
  for (int i = 0; i < 3; ++i) TableLine(6 + i, tables.Rows1[i], false, c, Below(5 + i, 0.95));
  TableLine(14, tables.Heading2, true, c, 0.671 * height);
  for (int i = 0; i < 2; ++i) TableLine(15 + i, tables.Rows2[i], false, c, Below(14 + i, 0.95));
  // An empty first extra line drops both. For a fielder that line is a heading, set slightly apart
  // from the row above; for the other kinds it is one more plain row.
  if (tables.Extra[0].empty()) return;
  const bool fielding = texts.Kind == "FIELDER";
  TableLine(17, tables.Extra[0], fielding, c, Below(16, fielding ? 1.02 : 0.95));
  TableLine(18, tables.Extra[1], false, c, Below(17, 0.95));
}

void Logo(int side, const Colours& c) {
  ScreenTable& t = GameScreen();
  const std::string image = Item("TeamImage", side);
  // The logo is copied from the game screen's own image for the side. If that image is absent or
  // hidden, the card goes without, as Reset has already hidden both logo controls.
  if (!t.Has(image) || !t.Get(image).Visible) return;
  const TwipsRect banner = t.Get(kBanner).Rect;
  const double size = 1.3 * banner.Height;
  const TwipsRect logo{banner.Right() - size, t.Get(kImage).Rect.Top, size, size};
  t.SetRect("CardTeamLogoImage(0)", logo);
  t.SetPicture("CardTeamLogoImage(0)", t.Get(image).Picture);
  t.SetRect("CardTeamLogoShape(0)", logo);
  t.SetColors("CardTeamLogoShape(0)", c.Back, kNoColor);
  for (const char* name : {"CardTeamLogoImage(0)", "CardTeamLogoShape(0)"}) {
    t.SetVisible(name, true);
    t.Raise(name);
  }
}

void Place(double width, double height) {
  ScreenTable& t = GameScreen();
  CardState& card = Cards();
  const TwipsRect footer = t.Get(kFooter).Rect;
  const double closeSize = 0.8 * footer.Height;
  // A card that would end too low is moved above its anchor. CardTop is the anchor's bottom, so
  // with CardTop 9200, a card 4000 high, a label 200 high and a window of 10000, the top becomes
  // 5000 and the card ends at 9000, the anchor's top.
  if (card.CardTop + height > Screen().WindowHeight - 50) {
    card.CardTop = card.CardTop - height - t.Get("Dlab(1)").Rect.Height;
  }
  // The close mark lies on the card, in front of its bottom banner, so it
  // goes with the card wherever the card is moved, raised or hidden.
  t.SetRect(kClose, {footer.Right() - closeSize - 0.05 * footer.Height, footer.Top + (footer.Height - closeSize) / 2,
                     closeSize, closeSize});
  t.SetRect(kCard, {card.CardLeft, card.CardTop, width, height});
  // The card is raised first and its mark second, or the card would cover the mark. The mark's
  // visibility is left as Reset set it, hidden, so the card shown here does not yet count as
  // pinned.
  t.Raise(kCard);
  t.Raise(kClose);
  t.SetVisible(kCard, true);
}

void OneTimeTip() {
  store::SetupRecord& prefs = store::Setup();
  if (prefs.MouseOverPictureEditionSeen == store::EditionYear) return;
  // Noted before the save so that the written file carries it. If the save fails, the tip is still
  // shown and does not come back while this value stays in memory.
  prefs.MouseOverPictureEditionSeen = store::EditionYear;
  try {
    store::SaveSetupFile();
  } catch (const store::FileError& error) {
    platform::CurrentDialogs().ShowMessage(error.what(), "Game Preferences");
  }
  platform::CurrentDialogs().ShowMessage("You can view ALL players cards by LEFT clicking on the playing field.",
                                         "Did You Know?");
}

}  // namespace

bool MouseOverCardAllowed() {
  const game::GameState& g = game::Game();
  const store::Cursors& cursor = store::Cursor();
  if ((g.IsInternetHost || g.IsInternetClient) && !g.TurnLightGreen) return false;
  if (store::Setup().GameDisplayOptionMouseOverPlayerDisplay == 0) return false;
  if (store::League().LeagueRules.HideRealStats == 1) return false;
  const int side = cursor.CurrentSide;
  const int slot = cursor.PlayerSlot;
  // This range check must stay ahead of the SidePlayers lookup below, which uses both numbers as
  // indexes.
  if (side < 1 || side > 2 || slot < 1 || slot > store::kRosterSlots) return false;
  return store::Sides().SidePlayers(side, slot).Team == store::Sides().SideTeam[side];
}

// Measures from the card's and the name banner's rectangles, so both must be set for the current
// card before the call.
void LoadCardimage() {
  ScreenTable& t = GameScreen();
  const store::Cursors& cursor = store::Cursor();
  const TwipsRect card = t.Get(kCard).Rect;
  const TwipsRect banner = t.Get(kBanner).Rect;
  const double height = 0.34 * card.Height;
  // The ratio is height over width, 1.1 where the league sets none. A card 4400 high has a photo
  // 1496 high and, at 1.1, 1360 wide.
  const double ratio = store::League().PhotoHeightRatio > 0 ? store::League().PhotoHeightRatio : 1.1;
  const TwipsRect photo{banner.Left, 2 * banner.Top + banner.Height, height / ratio, height};
  t.SetRect(kImage, photo);
  t.SetRect("CardImageShape(0)", photo);
  t.SetColors("CardImageShape(0)", banner.Height > 0 ? t.Get(kBanner).Back : kNoColor, kNoColor);
  t.SetVisible("CardImageShape(0)", false);
  const std::string file = CardPhotoFile(cursor.CurrentSide, cursor.PlayerSlot, Cards().CardKind, cursor.CurrentPosition);
  // With no file the control keeps its former picture, so it has to be hidden on the next line.
  if (!file.empty()) t.SetPicture(kImage, file);
  t.SetVisible(kImage, !file.empty());
}

void DisplayMouseOverPicture() {
  if (!MouseOverCardAllowed()) return;
  CardState& card = Cards();
  card.CardIndex = 0;
  if (PinnedCardShowing()) return;
  store::Cursors& cursor = store::Cursor();
  // Kept in locals because BuildCardTexts moves the cursors.
  const int side = cursor.CurrentSide;
  const int slot = cursor.PlayerSlot;
  ScreenTable& t = GameScreen();
  const double height = 0.43 * Screen().WindowHeight;
  // MouseOverPlayer repeats the factors 0.43 and 0.83 to centre the card on its anchor; change
  // them in both places.
  const double width = 0.83 * height;
  const double fontSize = kCardBannerFontSize * Screen().WindowHeight / kDesignHeight;
  const double bannerHeight = 0.075 * height;
  t.Resize(kCard, width, height);
  t.SetFontSize(kBanner, fontSize);
  t.SetFontSize(kFooter, fontSize);
  Reset(width, bannerHeight, fontSize);
  const Colours colours = SideColours(side);
  Banners(side, width, height, bannerHeight, colours);
  card.CardSide = side;
  card.CardSlot = slot;
  card.PlayerCardsSide = side;
  CardTexts texts = BuildCardTexts(side, slot, cursor.CurrentPosition);
  // The side, slot, position and kind must be set before LoadCardimage, which picks the photo by
  // them.
  cursor.CurrentSide = side;
  cursor.PlayerSlot = slot;
  cursor.CurrentPosition = texts.Position;
  card.CardKind = texts.Kind;
  t.SetCaption(kBanner, texts.Banner);
  Badges(texts, colours);
  LoadCardimage();
  YearAndBats(texts, colours);
  RatingBox(texts, width, colours);
  Tables(texts, height, colours);
  Logo(side, colours);
  Place(width, height);
  OneTimeTip();
}

bool PinnedCardShowing() {
  ScreenTable& t = GameScreen();
  return t.Has(kCard) && t.Get(kCard).Visible && t.Has(kClose) && t.Get(kClose).Visible;
}

}  // namespace zephra::gamescreen
