# Fails when an include in src/ runs from a lower folder to a higher one, or
# between two subsystems where no use of the other's documents allows it.
#   cmake -DSRC=<src folder> -P check_layers.cmake

cmake_minimum_required(VERSION 3.22)

set(rank_base 0)
set(rank_ui 1)
foreach(subsystem lang config settings tables image update options)
  set(rank_${subsystem} 2)
endforeach()
set(rank_app 3)

# Subsystem to subsystem, downward only: the one on the left uses the other's
# documents or tables. The image compiler words its messages from the
# language table, in English when it runs without one (quellator-compile).
set(allowed_between_subsystems "options->lang" "image->lang")

file(GLOB_RECURSE sources RELATIVE ${SRC} ${SRC}/*.h ${SRC}/*.cpp)
set(faults "")
foreach(source ${sources})
  string(REGEX MATCH "^[^/]+" from "${source}")
  if(NOT DEFINED rank_${from})
    continue() # the top-level CMake glue
  endif()
  file(STRINGS ${SRC}/${source} lines REGEX "^#include \"[a-z_]+/")
  foreach(line ${lines})
    string(REGEX REPLACE "^#include \"([a-z_]+)/.*" "\\1" to "${line}")
    if(to STREQUAL from OR NOT DEFINED rank_${to})
      continue()
    endif()
    if(rank_${to} GREATER rank_${from})
      list(APPEND faults "${source}: ${line} (upward)")
    elseif(rank_${to} EQUAL rank_${from} AND NOT "${from}->${to}" IN_LIST allowed_between_subsystems)
      list(APPEND faults "${source}: ${line} (between subsystems)")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "Includes that break the layers:\n${text}")
endif()
message(STATUS "Includes follow the layers")
