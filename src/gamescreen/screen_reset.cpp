#include "gamescreen/screen_reset.h"

#include <optional>
#include <string>

#include "gamescreen/field/base_spots.h"
#include "gamescreen/game_screen_entry.h"
#include "gamescreen/screen_services.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/screen_table.h"
#include "gamescreen/substitutions/substitution_state.h"
#include "store/eras_parks/park_tables.h"
#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"

namespace zephra::gamescreen {

namespace {

// A picture file shorter than this is no picture at all.
constexpr std::uint64_t kShortestPicture = 50;

constexpr const char* kHiddenAtReset[] = {
    "PlayCallPicture", "PitchCountLabel",   "PbpPicture",         "BallMarkerLabel",      "BallMarkerShape",
    "BatterDayPicture", "MilestoneBanner",  "ExtraPitcherLabel",  "HoldLabel",            "PitcherStatusLabel",
    "BatterLabel2011", "PregameFrame",      "TeamImage(1)",       "TeamImage(2)",         "PlayerStatBoxPicture(0)",
    "PlayerStatBoxPicture(1)", "TeamBox(1)", "TeamBox(2)",        "ScorePicture",         "BatterImage(1)",
    "BatterImage(2)",  "ExtraBatterImage",  "ExtraPitcherImage",  "SpectatorPauseCommand", "ExtraBatterLabel",
    "BatterDayHeader", "BatterLabel(1)",    "BatterLabel(2)",     "TickerPicture",        "TickerOnOffLabel",
};

// The size of the picture file of that name in the ballpark folder, and its
// path; none for a name that is no plain file name (park records are data).
// Only the length is read: nothing is created.
std::optional<std::uint64_t> PictureSize(std::string_view name, std::filesystem::path& path) {
  if (name.empty() || !store::IsPlainFileName(name)) return std::nullopt;
  path = store::ResolveFileName(store::Folders().BallparkFolder, name);
  return store::Files().FileSize(path);
}

}  // namespace

void ResetGameScreen() {
  ScreenTable& t = GameScreen();
  ForgetBaseSpots();
  // Nor does it keep the last game's snapshot for the roster screen or its
  // pending relief question.
  ResetSubstitutions();
  const GameScreenState& s = Screen();
  t.SetCaption("BBPLAYGAME", "Zephra Baseball");
  t.SetRect("ParkImage", {0, 0, s.WindowWidth, s.WindowHeight});
  t.SetCaption("PregameText", "");
  t.SetCaption("TickerOnOffLabel", " Ticker ");
  for (const char* name : kHiddenAtReset) t.SetVisible(name, false);
  for (int position = 1; position <= 9; ++position) {
    for (const char* name : {"FielderImage", "DlabPicture", "DlabShape", "Dlab2"}) {
      t.SetVisible(Item(name, position), false);
    }
  }
  for (int base = 1; base <= 3; ++base) t.SetVisible(Item("RunnerLabelPicture", base), false);
}

// A short or missing picture gives way to the default park photo; a file
// that does not read as a picture leaves the window's background (an empty
// picture) in its place.
void LoadParkImage() {
  store::ParkTables& parks = store::Ballparks();
  std::filesystem::path path;
  const std::optional<std::uint64_t> size = PictureSize(parks.ParkImageFile, path);
  if (!size || *size < kShortestPicture) parks.ParkImageFile = store::Setup().DefaultParkPhoto.Str();
  const bool found = PictureSize(parks.ParkImageFile, path).has_value();
  const std::string file = path.string();
  const bool loads = found && ScreenServiceTable().PictureLoads(file.c_str());
  GameScreen().SetPicture("ParkImage", loads ? file : std::string());
}

}  // namespace zephra::gamescreen
