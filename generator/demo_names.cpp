#include "generator/demo_names.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "generator/draws.h"

namespace zephra::generator {

namespace {

constexpr std::array<const char*, 40> kFirstNames = {
    "Aaron", "Ben", "Caleb", "Dallas", "Eli", "Felix", "Grant", "Hector", "Isaac", "Jonah",
    "Kurt", "Luis", "Marcus", "Nolan", "Owen", "Pedro", "Quinn", "Rafael", "Seth", "Tobias",
    "Ulises", "Victor", "Wade", "Xavier", "Yuri", "Zane", "Andre", "Brock", "Colin", "Dario",
    "Emilio", "Flint", "Gideon", "Hugo", "Ivan", "Jasper", "Kellan", "Lorenzo", "Milo", "Nico"};

constexpr std::array<const char*, 60> kLastNames = {
    "Abernath", "Balcombe", "Carrow", "Dunmore", "Eskridge", "Fairweld", "Galloway", "Hartsel",
    "Ingleby", "Jessop", "Kettering", "Lindqvist", "Marchetti", "Nunley", "Okafor", "Pellham",
    "Quarles", "Rockwell", "Sandoval", "Tremblay", "Underhill", "Valcourt", "Whitcombe", "Yarrow",
    "Zamorano", "Ashby", "Brisco", "Castellan", "Delacroix", "Ellery", "Fenwick", "Grimsby",
    "Holloway", "Ibarra", "Jardine", "Kowalczyk", "Lockhart", "Merriweather", "Northcutt", "Ostrander",
    "Pruitt", "Ramsay", "Stroud", "Thibodeau", "Upton", "Vasquez", "Winslow", "Yoder",
    "Alcott", "Barnaby", "Cordero", "Dempsey", "Everly", "Falk", "Gutierrez", "Hensley",
    "Iverson", "Juarez", "Kincaid", "Larkspur"};

// Last names no draw gives, for a player whose drawn one the league already
// has: each joins a first part to an ending, in a fixed order, so a league of
// thirty clubs keeps every last name its own.
constexpr std::array<const char*, 40> kSpareFirstParts = {
    "Ash", "Black", "Bram", "Brook", "Cald", "Cran", "Dal", "Eld", "Fair", "Gor",
    "Hal", "Hart", "Kel", "Lang", "Mar", "Nor", "Pem", "Red", "Rush", "Sel",
    "Thorn", "Wal", "Wen", "Whit", "Alder", "Birch", "Cole", "Dun", "Elm", "Frost",
    "Glen", "Holt", "Ives", "Kings", "Lock", "Mill", "Oak", "Pen", "Stan", "Wex"};
constexpr std::array<const char*, 25> kSpareEndings = {
    "bury", "by", "croft", "dale", "den", "field", "ford", "gate", "ham", "hurst", "ley", "low", "mere",
    "more", "ridge", "shaw", "stead", "ton", "well", "wood", "wick", "combe", "worth", "stone", "land"};

std::vector<std::string> SpareLastNames() {
  std::vector<std::string> spares;
  for (const char* ending : kSpareEndings) {
    for (const char* first : kSpareFirstParts) {
      std::string name = std::string(first) + ending;
      // No doubled letter where the parts meet ("Rushhurst").
      const bool doubled = name[std::string_view(first).size() - 1] == ending[0];
      if (!doubled && std::ranges::find(kLastNames, name) == kLastNames.end()) spares.push_back(std::move(name));
    }
  }
  return spares;
}

}  // namespace

std::pair<std::string, std::string> NameDrawer::Next() {
  while (true) {
    std::pair<std::string, std::string> name{
        kFirstNames[static_cast<std::size_t>(UniformInt(1, kFirstNames.size()) - 1)],
        kLastNames[static_cast<std::size_t>(UniformInt(1, kLastNames.size()) - 1)]};
    if (used_.insert(name).second) return name;
  }
}

std::pair<std::string, std::string> NameDrawer::NextDistinct() {
  std::pair<std::string, std::string> name = Next();
  if (lastNames_.contains(name.second)) {
    static const std::vector<std::string> spares = SpareLastNames();
    // Spread over the spare names by the drawn one, so the spares of one
    // drawn name do not all come first.
    const auto drawn = static_cast<std::size_t>(std::ranges::find(kLastNames, name.second) - kLastNames.begin());
    std::size_t step = 0;
    while (step < spares.size() && lastNames_.contains(spares[(drawn * 7 + step) % spares.size()])) ++step;
    if (step == spares.size()) throw std::runtime_error("no spare last name for " + name.first);
    name.second = spares[(drawn * 7 + step) % spares.size()];
  }
  lastNames_.insert(name.second);
  return name;
}

}  // namespace zephra::generator
