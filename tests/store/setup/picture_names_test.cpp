#include "store/setup/picture_names.h"

#include <gtest/gtest.h>

#include <utility>

namespace zephra::store {
namespace {

TEST(PictureNames, PhotoFileRepairs) {
  struct Case {
    const char* stored;
    const char* first;
    const char* last;
    const char* kept;
  };
  const Case cases[] = {
      {"abcdef.bmp", "Joe", "Smith", "abcdef.bmp"},          // ten characters, kept
      {"a.jpg", "Joe", "Smith", "Joe_Smith.jpg"},            // too short
      {"dir\\photo.jpg", "Joe", "Smith", "Joe_Smith.jpg"},   // a path, not a name
      {"../../etc/x.jpg", "Joe", "Smith", "Joe_Smith.jpg"},  // a path, not a name
      {"a..b.jpeg", "Joe", "Smith", "Joe_Smith.jpg"},
      {"a.jpg", "", "Smith", ""},                             // name begins with "_"
      {"      ", "Joe", "Smith", "Joe_Smith.jpg"},
      {" photo.jpg", "Joe", "Smith", "Joe_Smith.jpg"},       // leading blank
      {"Photo.JPEG", "Joe", "Smith", "Photo.JPEG"},
      {"x.txt", "Joe/", "Smith", ""},                         // a separator from the names
      {"x.txt", "Christopher Columbus", "Washington-Smith", "Christopher Columbus_Washi.jpg"},
      {"1photo.gif", "Joe", "Smith", "1photo.gif"},           // a leading digit 1..9 is kept
      {"0photo.gif", "Joe", "Smith", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(RepairedPhotoFile(c.stored, c.first, c.last), c.kept) << c.stored;
}

// The ending is the name's in any letter case, and only at its very end.
TEST(PictureNames, PictureEndingsMatchInAnyLetterCase) {
  const std::pair<const char*, bool> cases[] = {
      {"photo.jpg", true}, {"PHOTO.JPG", true}, {"photo.JpEg", true}, {"photo.Gif", true},
      {"photo.wmf", true}, {"photo.bmp", true}, {"photo.png", false}, {"photo.jpg ", false},
      {"photo.jpgx", false}, {"jpg", false},    {".jpg", true},       {"", false},
  };
  for (const auto& [name, ending] : cases) EXPECT_EQ(HasPictureEnding(name), ending) << name;
}

TEST(PictureNames, LogoAndManagerNames) {
  EXPECT_TRUE(IsUsableLogoFile("Boston.jpg"));
  EXPECT_TRUE(IsUsableLogoFile("LOGO1.JPEG"));
  EXPECT_FALSE(IsUsableLogoFile("a.jpg"));
  EXPECT_FALSE(IsUsableLogoFile("x\\Boston.jpg"));
  EXPECT_FALSE(IsUsableLogoFile("../../Boston.bmp"));
  EXPECT_FALSE(IsUsableLogoFile("Boston.png"));
  EXPECT_EQ(ManagerPhotoFile("Stengel"), "Stengel.jpg");
  EXPECT_EQ(ManagerPhotoFile("../Stengel"), "");
  EXPECT_EQ(RoadUniformFile("St. Louis"), "Uni-Road-St. Louis.jpg");
  EXPECT_EQ(HomeUniformFile("Boston"), "Uni-Home-Boston.jpg");
  EXPECT_EQ(RoadUniformFile("../../x"), "");
  EXPECT_EQ(LastFirstPhotoFile("Joe", "Smith"), "Smith_Joe.jpg");
}

}  // namespace
}  // namespace zephra::store
