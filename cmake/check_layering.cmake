cmake_minimum_required(VERSION 3.25)

# Checks that every library's sources include only headers of libraries it is
# allowed to reach: itself and, through the table below, the libraries under
# it. An arrow points down only; a header of a library above, or beside, a
# folder fails the check with the file and the line.
#
#   cmake -DSOURCE_DIR=<repository> -P cmake/check_layering.cmake
#
# Each library is a folder of the repository (a subfolder that is a library
# of its own, such as model/network, is named apart from its parent). A file
# belongs to the most specific folder of the table that holds it, and so does
# an included header.

# <folder>:<folders it may include directly, besides itself>. What those may
# include, it may include too. The order is the build's, lowest first.
set(layers
  "platform/core:"
  "model/conversions:platform/core"
  "model/network:platform/core"
  "engine/formulas:platform/core"
  "messages:model/network,model/conversions"
  "model:model/network,model/conversions,engine/formulas,messages"
  "engine:model"
  "platform/qt:platform/core"
  "shell:platform/qt,model"
  "drawing:shell"
  "analysis:shell,engine"
  "database:shell,engine"
  "cad:drawing,database"
  "graphic:drawing,database"
  "printing:cad,graphic"
  "app:analysis,cad,graphic,printing"
)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "check_layering: SOURCE_DIR is not set")
endif()

set(folders)
foreach(entry IN LISTS layers)
  string(REPLACE ":" ";" parts "${entry}")
  list(GET parts 0 folder)
  list(LENGTH parts n)
  set(direct)
  if(n GREATER 1)
    list(GET parts 1 below)
    string(REPLACE "," ";" direct "${below}")
  endif()
  # Every library named below must come earlier in the table.
  foreach(lower IN LISTS direct)
    if(NOT lower IN_LIST folders)
      message(FATAL_ERROR "check_layering: ${folder} names ${lower}, which is not listed before it")
    endif()
  endforeach()
  # The libraries it may reach: itself, those named and what they may reach.
  set(reach "${folder}")
  foreach(lower IN LISTS direct)
    list(APPEND reach ${lower} ${reach_${lower}})
  endforeach()
  list(REMOVE_DUPLICATES reach)
  set(reach_${folder} "${reach}")
  list(APPEND folders "${folder}")
endforeach()

# The folder of the table that holds `path` (relative to the repository), the
# longest that matches; empty for a path outside every library.
function(owning_folder path out)
  set(best "")
  foreach(folder IN LISTS folders)
    string(LENGTH "${folder}/" len)
    string(SUBSTRING "${path}" 0 ${len} head)
    if(head STREQUAL "${folder}/")
      string(LENGTH "${best}" best_len)
      if(len GREATER best_len)
        set(best "${folder}")
      endif()
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

set(faults)
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(source IN LISTS sources)
    owning_folder("${source}" owner)
    if(NOT owner STREQUAL folder)
      continue()  # checked with the subfolder that is a library of its own
    endif()
    file(STRINGS "${SOURCE_DIR}/${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
      owning_folder("${header}" target)
      if(target STREQUAL "" OR target IN_LIST reach_${folder})
        continue()
      endif()
      list(APPEND faults "${source}: ${folder} may not include ${header} (of ${target})")
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Includes that point up or sideways in the library order:\n  ${text}")
endif()
list(LENGTH folders count)
message(STATUS "check_layering: the includes of ${count} libraries point only down")
