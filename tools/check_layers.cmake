# Fails when a source file includes a header of a layer above its own, naming the file and line.
# The game is stacked: the engine (platform/) knows only libraries, core/ only the engine and
# game/ the two below it; the hero sits on those, the level controller on the hero, the level's
# content (items, enemies, traps, hostages, bosses, scenery, all peers) on the level, then the ads
# and the screens, and the application on everything. Folders of the same rank may include each
# other. Where a lower folder must tell a higher one something, it raises an event or calls
# through a contract of core/ that the higher one answers.
# Run as: cmake -DSOURCE_DIR=<repo> -P tools/check_layers.cmake
#
# Rank of each top-level folder of src/ (and of app/).
set(rank_platform 0)
set(rank_core 1)
set(rank_game 2)
set(rank_player 3)
set(rank_level 4)
foreach(dir items enemies traps rescue bosses scenery)
  set(rank_${dir} 5)
endforeach()
set(rank_ads 6)
set(rank_ui 7)
set(rank_app 9)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "check_layers: pass -DSOURCE_DIR=<repository root>")
endif()

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
     ${SOURCE_DIR}/src/*.hpp ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/app/*.hpp ${SOURCE_DIR}/app/*.cpp)
set(faults "")
foreach(file IN LISTS sources)
  if(file MATCHES "^app/")
    set(own app)
  elseif(file MATCHES "^src/([^/]+)/")
    set(own ${CMAKE_MATCH_1})
  else()
    continue()  # files at the top of src/ anchor the libraries and include nothing of ours
  endif()
  if(NOT DEFINED rank_${own})
    string(APPEND faults "${file}: folder '${own}' has no place in the layer order (tools/check_layers.cmake)\n")
    continue()
  endif()
  # Read whole and split on newlines ourselves: list separators and brackets in code would
  # otherwise merge or split lines and the numbers would drift.
  file(READ ${SOURCE_DIR}/${file} content)
  string(REGEX REPLACE "[][;\\]" "_" content "${content}")
  string(REPLACE "\n" ";" lines "${content}")
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^/\"]+)/[^\"]*\"")
      set(target ${CMAKE_MATCH_1})
      if(DEFINED rank_${target} AND rank_${target} GREATER rank_${own})
        string(APPEND faults "${file}:${number}: '${own}' may not include '${target}' (a higher layer): ${line}\n")
      endif()
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "Wrong-way includes:\n${faults}")
endif()
message(STATUS "Layer order holds")
