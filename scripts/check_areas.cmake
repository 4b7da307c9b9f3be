# Checks the areas' order without compiling (a step of the build):
#   cmake -DSOURCE_DIR=<repository> -P scripts/check_areas.cmake
# - the table of areas in CMakeLists.txt and the one in src/README.md name
#   the same areas, each standing on the same areas;
# - every include line outside the windows names a header of the file's own
#   area or of an area it names as one it stands on (an area below those
#   is not reached through them);
# - at most one pair of areas stands on each other;
# - no folder of src holds more than 35 sources (.cpp and .h, its
#   subfolders not counted): a larger one is split by theme;
# - no line writes the cursor in the three lines before a team load, save
#   or fatigue call, which take their team and side as arguments;
# - each service table (a struct of function pointers in a `*services*.h`
#   header, a struct named `...Services`, or any struct with the line below)
#   declares its number of entries in a line `// entries: N` and holds no
#   more;
# - the data tools and the file exchange read or write the open league's
#   folder (`Folders().LeagueFolder`) no more often than declared below:
#   they work on the league folder they are handed.
# The libraries' per-area link check catches calls; this catches includes of
# headers that declare nothing the linker sees (inline code, records).
cmake_minimum_required(VERSION 3.25)
if(NOT SOURCE_DIR)
  get_filename_component(SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
endif()
set(failures)

# The CMake table: zephra_area(<folder> <stands on>...).
file(STRINGS ${SOURCE_DIR}/CMakeLists.txt rows REGEX "^zephra_area\\(")
set(areas)
foreach(row IN LISTS rows)
  string(REGEX REPLACE "^zephra_area\\(([^)]*)\\).*" "\\1" words "${row}")
  string(REGEX REPLACE " +" ";" words "${words}")
  list(POP_FRONT words area)
  list(APPEND areas ${area})
  list(SORT words)
  set(below_${area} ${words})
endforeach()

# The README table: | `area` | holds | stands on |, "—" for none and
# "every area above" for each area of the rows before it.
file(READ ${SOURCE_DIR}/src/README.md readme)
string(REPLACE ";" "," readme "${readme}")
string(REPLACE "\n" ";" lines "${readme}")
set(rows)
foreach(line IN LISTS lines)
  if(line MATCHES "^\\| `[a-z_/]+` \\|")
    list(APPEND rows "${line}")
  endif()
endforeach()
set(readme_areas)
foreach(row IN LISTS rows)
  string(REGEX REPLACE "^\\| `([a-z_/]+)` \\|.*" "\\1" area "${row}")
  string(REGEX REPLACE ".*\\| ([^|]*) \\|$" "\\1" cell "${row}")
  if(area STREQUAL "app")
    continue()
  endif()
  if(cell STREQUAL "every area above")
    set(words ${readme_areas})
  elseif(cell STREQUAL "—")
    set(words)
  else()
    string(REPLACE "`" "" cell "${cell}")
    string(REPLACE ", " ";" words "${cell}")
  endif()
  list(SORT words)
  list(APPEND readme_areas ${area})
  if(NOT area IN_LIST areas)
    list(APPEND failures "src/README.md: area ${area} is no row of CMakeLists.txt's table")
  elseif(NOT "${words}" STREQUAL "${below_${area}}")
    list(APPEND failures "area ${area} stands on '${words}' in src/README.md, '${below_${area}}' in CMakeLists.txt")
  endif()
endforeach()
foreach(area IN LISTS areas)
  if(NOT area IN_LIST readme_areas)
    list(APPEND failures "CMakeLists.txt: area ${area} has no row in src/README.md")
  endif()
endforeach()

# The two-way pairs.
set(pairs)
foreach(area IN LISTS areas)
  foreach(below IN LISTS below_${area})
    if(area IN_LIST below_${below} AND area STRLESS below)
      list(APPEND pairs "${area}/${below}")
    endif()
  endforeach()
endforeach()
list(LENGTH pairs pair_count)
if(pair_count GREATER 1)
  list(APPEND failures "more than one pair of areas stands on each other: ${pairs}")
endif()

# The deepest area of the table whose folder holds `path` (relative to src/).
# Remembered per folder: the script reads some ten thousand include lines.
function(area_of path out)
  get_filename_component(folder "${path}" DIRECTORY)
  get_property(known GLOBAL PROPERTY folder_area_${folder} SET)
  if(known)
    get_property(owner GLOBAL PROPERTY folder_area_${folder})
    set(${out} "${owner}" PARENT_SCOPE)
    return()
  endif()
  set(owner)
  foreach(area IN LISTS areas)
    string(LENGTH "${owner}" owner_length)
    string(LENGTH "${area}" area_length)
    string(FIND "${path}" "${area}/" at)
    if(at EQUAL 0 AND area_length GREATER owner_length)
      set(owner ${area})
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY folder_area_${folder} "${owner}")
  set(${out} "${owner}" PARENT_SCOPE)
endfunction()

# One read of each source: its include lines for the areas' check, its
# team calls and service-table marks for the checks after it, and its
# folder's count.
set(team_call "(^|[^A-Za-z_])(LoadTeam|SaveTeam|UpdateTeamFatigue)\\(")
set(table_mark "struct [A-Za-z_0-9]*Services |// entries: ")
set(folders)
set(call_sources)
set(table_sources)
set(league_folder_sources)
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp)
foreach(source IN LISTS sources)
  get_filename_component(folder "src/${source}" DIRECTORY)
  get_property(count GLOBAL PROPERTY sources_in_${folder})
  if(NOT count)
    set(count 0)
    list(APPEND folders ${folder})
  endif()
  math(EXPR count "${count} + 1")
  set_property(GLOBAL PROPERTY sources_in_${folder} ${count})

  # Plain words: a regular expression with groups here doubles the time.
  file(STRINGS ${SOURCE_DIR}/src/${source} marks REGEX "^#include \"|Team\\(|Fatigue\\(|Services |// entries: |LeagueFolder")
  if("${marks}" MATCHES "${team_call}")
    list(APPEND call_sources ${source})
  endif()
  if(source MATCHES "\\.h$" AND (source MATCHES "services[^/]*$" OR "${marks}" MATCHES "${table_mark}"))
    list(APPEND table_sources ${source})
  endif()
  if(source MATCHES "^(tools/data|exchange/files)/" AND "${marks}" MATCHES "\\.LeagueFolder")
    list(APPEND league_folder_sources ${source})
  endif()

  if(source MATCHES "^app/" OR source MATCHES "/windows/")
    continue()
  endif()
  area_of(${source} area)
  if(NOT area)
    list(APPEND failures "src/${source} lies in no area of the table")
    continue()
  endif()
  string(REGEX MATCHALL "#include \"[^\"]+\"" includes "${marks}")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
    area_of(${header} included)
    if(included AND NOT included STREQUAL area AND NOT included IN_LIST below_${area})
      list(APPEND failures "src/${source}: includes ${header}, but ${area} does not stand on ${included}")
    endif()
  endforeach()
endforeach()

# The folders' sizes.
set(kMostSourcesInFolder 35)
foreach(folder IN LISTS folders)
  get_property(count GLOBAL PROPERTY sources_in_${folder})
  if(count GREATER kMostSourcesInFolder)
    list(APPEND failures "${folder} holds ${count} sources (.cpp and .h), more than ${kMostSourcesInFolder}: split it into subfolders by theme")
  endif()
endforeach()

# The lines of a source as a list: the characters a CMake list would read
# as escapes, brackets or separators become harmless ones first ("\" "/",
# ";" ",", "[" "(" and "]" ")").
function(source_lines path out)
  file(READ ${path} text)
  string(REPLACE "\\" "/" text "${text}")
  string(REPLACE ";" "," text "${text}")
  string(REPLACE "[" "(" text "${text}")
  string(REPLACE "]" ")" text "${text}")
  string(REPLACE "\n" ";" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Cursor writes just before a team load, save or fatigue call: a write on
# the call's line before it, or on one of the three lines above. Comment
# lines count as neither.
set(cursor_write "Cursor\\(\\)\\.[A-Za-z_]+ = |(^|[^A-Za-z_])cursors?\\.[A-Za-z_]+ = |PointCursorAt\\(|(^|[^A-Za-z_])WorkOn\\(")
foreach(source IN LISTS call_sources)
  source_lines(${SOURCE_DIR}/src/${source} lines)
  set(number 0)
  set(recent)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "^[ \t]*//")
      set(line "")
    endif()
    if(line MATCHES "${team_call}")
      string(REGEX REPLACE "${team_call}.*" "" before "${line}")
      set(writes ${recent})
      if(before MATCHES "${cursor_write}")
        list(APPEND writes "${number}")
      endif()
      foreach(at IN LISTS writes)
        list(APPEND failures "src/${source}:${number}: a team load, save or fatigue call with the cursor written at line ${at} just before it: pass the team and side to the call instead")
      endforeach()
    endif()
    if(line MATCHES "${cursor_write}")
      list(APPEND recent ${number})
    endif()
    math(EXPR oldest "${number} - 2")
    foreach(at IN LISTS recent)
      if(at LESS oldest)
        list(REMOVE_ITEM recent ${at})
      endif()
    endforeach()
  endforeach()
endforeach()

# The service tables: each struct of function pointers counts its entries
# (lines with "(*Name)(") against its `// entries: N`.
foreach(source IN LISTS table_sources)
  source_lines(${SOURCE_DIR}/src/${source} lines)
  set(table)
  foreach(line IN LISTS lines)
    if(line MATCHES "^struct ([A-Za-z_0-9]+)")
      set(table ${CMAKE_MATCH_1})
      set(entries 0)
      set(declared)
    elseif(table AND line MATCHES "^},")
      if(entries GREATER 0 AND "${declared}" STREQUAL "")
        list(APPEND failures "src/${source}: the service table ${table} has ${entries} entries and declares no number of them: add the line `// entries: ${entries}` inside it")
      elseif(NOT "${declared}" STREQUAL "" AND entries GREATER declared)
        list(APPEND failures "src/${source}: the service table ${table} has ${entries} entries, more than the ${declared} it declares (`// entries: ${declared}`)")
      endif()
      set(table)
    elseif(table AND line MATCHES "^[ \t]*// entries: ([0-9]+)")
      set(declared ${CMAKE_MATCH_1})
    elseif(table AND NOT line MATCHES "^[ \t]*//" AND line MATCHES "\\(\\*[A-Za-z_0-9]+\\)\\(")
      math(EXPR entries "${entries} + 1")
    endif()
  endforeach()
endforeach()

# The open league's folder in the data tools and the file exchange: each
# read or write of the `LeagueFolder` member outside comments counts
# against its area's number. The file exchange's four are the open league
# itself: the "League Folder" shortcut, the found players' refusal of the
# active league, the installed season once it is opened, and the played
# dates' cache key of an import, which runs with the handed league active.
set(kMostLeagueFolderUses_tools_data 0)
set(kMostLeagueFolderUses_exchange_files 4)
set(league_folder_uses_tools_data 0)
set(league_folder_uses_exchange_files 0)
foreach(source IN LISTS league_folder_sources)
  string(REGEX REPLACE "^(tools|exchange)/(data|files)/.*" "\\1_\\2" area "${source}")
  source_lines(${SOURCE_DIR}/src/${source} lines)
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*//")
      continue()
    endif()
    string(REGEX MATCHALL "\\.LeagueFolder([^A-Za-z_0-9]|$)" uses "${line}")
    list(LENGTH uses n)
    math(EXPR league_folder_uses_${area} "${league_folder_uses_${area}} + ${n}")
  endforeach()
endforeach()
foreach(area IN ITEMS tools_data exchange_files)
  if(league_folder_uses_${area} GREATER kMostLeagueFolderUses_${area})
    string(REPLACE "_" "/" folder "${area}")
    list(APPEND failures "src/${folder} reads or writes `LeagueFolder` ${league_folder_uses_${area}} times, more than the ${kMostLeagueFolderUses_${area}} declared in scripts/check_areas.cmake: pass on the league folder the tool or core was handed")
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "${text}")
endif()
