#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "teams/league_tools/photo_names.h"

// Player photos: the photo folder's listing, the three columns it is shown
// in, the photos suggested for a player, and the photo names given to a
// club's players.
namespace zephra::teams {

inline constexpr std::size_t kMostPhotos = 150000;

// The photo folder's files, in the order the folder lists them, with their
// lengths; at most kMostPhotos.
struct PhotoListing {
  std::filesystem::path Folder;
  std::vector<std::string> Names;
  std::vector<std::uintmax_t> Sizes;
};

struct PhotoState {
  // The photo folder is listed once a run; the cleaning lists it again.
  bool PhotoListLoaded = false;
  PhotoListing Listing;
};

PhotoState& Photos();

// Lists the folder's files with their lengths.
PhotoListing ListPhotoFolder(const std::filesystem::path& folder);

// The listing of the photo folder, read when it was never read in this run
// or a different folder is asked for.
const PhotoListing& PhotoFolderListing(const std::filesystem::path& folder);

// The column (1..3) photo i (1-based) of `count` is shown in.
int PhotoColumn(std::size_t i, std::size_t count);

// The roster slots of the club's batters and pitchers in the side, by last
// name as the photo window's exchange sort leaves them: a slot swaps with a
// later one whose 15-character last name is lower.
std::vector<int> ClubPhotoPlayers(int side, int team);

// The photos whose name holds the player's last name, ignoring case: first
// those that also hold his first name, then the others, each in folder order.
std::vector<std::string> SuggestedPhotos(const std::vector<std::string>& names, std::string_view first,
                                         std::string_view last);

// The photo given to every player of the club in the side; the slots that
// hold another club's or no player keep theirs.
void AssignPhotoToClub(int side, int team, std::string_view photo);

// The club's players in the side named by the format; a non-empty custom
// suffix replaces the year.
void DefaultClubPhotoNames(int side, int team, const PhotoNameFormat& format, std::string_view customSuffix);

// The example name the question shows, with the type: "Assign photo names
// in the format: <example>?".
std::string PhotoFormatExample(const PhotoNameFormat& format, std::string_view customSuffix);

}  // namespace zephra::teams
