#include "generator/demo_names.h"

#include <algorithm>
#include <array>
#include <stdexcept>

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

// Last names no draw gives, for a player whose drawn one his club already
// has: a pair made with one never meets a later draw.
constexpr std::array<const char*, 30> kSpareLastNames = {
    "Althorpe",   "Brenwick",  "Colterby",   "Dravenport", "Elmsworth", "Fennimore", "Gaskarth",  "Holbrooke",
    "Ivesdale",   "Jorvanek",  "Kestleman",  "Lathbury",   "Mossgrove", "Norcastle", "Oakenshaw", "Pellegrand",
    "Quillfeather", "Ravensby", "Stonebridge", "Thornwell", "Umberton", "Wexcombe",  "Zellwood",  "Ashgrove",
    "Cindervale", "Dunmarrow", "Everwood",   "Farrowdale", "Glenhurst", "Harrowgate"};

}  // namespace

std::pair<std::string, std::string> NameDrawer::Next() {
  while (true) {
    std::pair<std::string, std::string> name{
        kFirstNames[static_cast<std::size_t>(UniformInt(1, kFirstNames.size()) - 1)],
        kLastNames[static_cast<std::size_t>(UniformInt(1, kLastNames.size()) - 1)]};
    if (used_.insert(name).second) return name;
  }
}

std::pair<std::string, std::string> NameDrawer::NextOnTeam(std::set<std::string>& teamLastNames) {
  std::pair<std::string, std::string> name = Next();
  const auto taken = [&](const std::string& last) {
    return teamLastNames.contains(last) || given_.contains({name.first, last});
  };
  if (taken(name.second)) {
    // Spread over the spare names by the drawn one, so clubs rename alike less often.
    const auto drawn = static_cast<std::size_t>(std::ranges::find(kLastNames, name.second) - kLastNames.begin());
    std::size_t step = 0;
    while (step < kSpareLastNames.size() && taken(kSpareLastNames[(drawn + step) % kSpareLastNames.size()])) ++step;
    if (step == kSpareLastNames.size()) throw std::runtime_error("no spare last name for " + name.first);
    name.second = kSpareLastNames[(drawn + step) % kSpareLastNames.size()];
  }
  teamLastNames.insert(name.second);
  given_.insert(name);
  return name;
}

}  // namespace zephra::generator
