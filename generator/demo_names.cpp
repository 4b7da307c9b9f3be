#include "generator/demo_names.h"

#include <array>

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

}  // namespace

std::pair<std::string, std::string> NameDrawer::Next() {
  while (true) {
    std::pair<std::string, std::string> name{
        kFirstNames[static_cast<std::size_t>(UniformInt(1, kFirstNames.size()) - 1)],
        kLastNames[static_cast<std::size_t>(UniformInt(1, kLastNames.size()) - 1)]};
    if (used_.insert(name).second) return name;
  }
}

}  // namespace zephra::generator
