/*
 * Puts a player's photo, a drawn picture or nothing into a label and sizes the label to suit. The
 * two public functions choose the picture and the ratio for drawn ones, and Show does the rest.
 * The label's width must be set beforehand, because the heights are worked out from it.
 */
#include "teams/windows/roster_manager/roster_manager_pictures.h"

#include <QLabel>
#include <QPixmap>

#include "gamescreen/photos/generic_pictures.h"
#include "platform/qt/qt_text.h"
#include "store/league/league_tables.h"
#include "store/state/sides.h"
#include "teams/manager_settings/player_pictures.h"

namespace zephra::teams {

namespace {

// Draws the picture; the height follows the photo's own proportions, or
// `genericRatio` of the width for a drawn picture. Unreadable files leave
// the picture empty.
void Show(QLabel* label, const PlayerPicture& picture, double genericRatio) {
  label->clear();
  label->setProperty("genericPicture", QString());
  const int width = label->width();
  // This height remains for an empty or unreadable picture, so the visible label keeps its place.
  label->setFixedHeight(static_cast<int>(width * store::League().PhotoHeightRatio));
  if (picture.Shown != PlayerPicture::Kind::Empty) {
    const bool photo = picture.Shown == PlayerPicture::Kind::Photo;
    const std::string file =
        photo ? picture.PhotoPath.string()
              : gamescreen::GenericPictureFile(gamescreen::FielderPicture(picture.GenericPosition, picture.LeftHanded));
    const QPixmap pixmap(QString::fromStdString(file));
    // A pixmap that is not null has a width above 0, so the division below has a valid divisor. A
    // photo of 200 by 300 in a label 60 wide gives 60 * 1.5 = 90.
    if (!pixmap.isNull()) {
      label->setPixmap(pixmap);
      const double ratio = photo ? static_cast<double>(pixmap.height()) / pixmap.width() : genericRatio;
      label->setFixedHeight(static_cast<int>(width * ratio));
    }
    // Set even when the file could not be read, so the property still names the drawing chosen.
    label->setProperty("genericPicture",
                      photo ? QString() : QString::fromUtf8(gamescreen::GenericPictureName(gamescreen::FielderPicture(
                                              picture.GenericPosition, picture.LeftHanded))));
  }
  label->setVisible(true);
}

}  // namespace

void ShowDepthChartPicture(QLabel* picture, int side, int slot) {
  Show(picture, DepthChartPicture(side, slot), store::League().PhotoHeightRatio);
}

void ShowRotationPicture(QLabel* picture, int side, int slot) {
  // Cleared first, so that a place without a player does not keep the last name.
  picture->setToolTip(QString());
  if (slot >= 1 && slot <= store::kRosterSlots) {
    const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    picture->setToolTip(platform::ToQString(" " + p.FirstName.Str() + " " + p.LastName.Str() + " "));
  }
  Show(picture, RotationPicture(side, slot), 1.5);
}

}  // namespace zephra::teams
