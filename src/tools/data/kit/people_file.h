#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/data/kit/csv_rows.h"

// The historical database's people file, one layout for every tool that
// reads it: 24 items per person, the first row the header.
namespace zephra::tools::data {

inline constexpr int kPeopleItems = 24;
inline constexpr char kPeopleFile[] = "people.csv";

// The items of a person's row.
struct PeopleColumns {
  static constexpr int Key = 1;
  static constexpr int BirthYear = 2;
  static constexpr int BirthCountry = 5;
  static constexpr int BirthState = 6;
  static constexpr int First = 14;
  static constexpr int Last = 15;
  static constexpr int Given = 16;
  static constexpr int Weight = 17;
  static constexpr int Height = 18;
  static constexpr int Bats = 19;
  static constexpr int Throws = 20;
  static constexpr int Debut = 21;
};

struct PersonLine {
  std::string Key;
  int BirthYear = 0;
  std::string BirthCountry;
  std::string BirthState;
  std::string First;
  std::string Last;
  std::string Given;
  int Weight = 0;
  int Height = 0;
  std::string Bats;
  std::string Throws;
  std::string Debut;  // month/day/year
};

// The person of the current row, texts as the file holds them.
PersonLine ReadPerson(const CsvRows& rows);

// Every person of the file in order; a missing file stops the tool.
std::vector<PersonLine> ReadPeopleFile(const std::filesystem::path& folder);

}  // namespace zephra::tools::data
