# Runs inside cpack (CPACK_PRE_BUILD_SCRIPTS of packaging.cmake) once the
# package's files are staged, one folder per component, and before the zip is
# written.

# A folder inside the package's folder belongs to one component: the zip gets
# an entry for it once for every component with files in it. (The package's
# folder itself, the first level here, gets none.)
set(folder_owners "")
foreach(component IN LISTS CPACK_COMPONENTS_ALL)
  file(GLOB_RECURSE folders LIST_DIRECTORIES true RELATIVE "${CPACK_TEMPORARY_DIRECTORY}/${component}"
    "${CPACK_TEMPORARY_DIRECTORY}/${component}/*")
  foreach(folder IN LISTS folders)
    if(NOT folder MATCHES "/" OR NOT IS_DIRECTORY "${CPACK_TEMPORARY_DIRECTORY}/${component}/${folder}")
      continue()
    endif()
    list(FIND folder_owners "${folder}" seen)
    if(NOT seen EQUAL -1)
      message(FATAL_ERROR "Two install components put files into '${folder}': the zip would list the folder "
        "twice. Install everything in that folder with one COMPONENT.")
    endif()
    list(APPEND folder_owners "${folder}")
  endforeach()
endforeach()

# Entry times: SOURCE_DATE_EPOCH when it is set; else the time of the last
# commit of the sources' own git history; else, for sources unpacked from an
# archive without one, the newest modification time among the source files
# (an archive made from a commit gives every file the commit's time). The
# build folders are not sources.
set(epoch_source "SOURCE_DATE_EPOCH")
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(epoch "")
  set(epoch_source "the last commit")
  set(git git -c "safe.directory=${CPACK_QUIB_SOURCE_DIR}" -C "${CPACK_QUIB_SOURCE_DIR}")
  execute_process(COMMAND ${git} rev-parse --show-toplevel
    OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed ERROR_QUIET)
  # Sources unpacked inside some other repository do not take its time.
  file(REAL_PATH "${CPACK_QUIB_SOURCE_DIR}" source_dir)
  if(NOT failed AND top)
    file(REAL_PATH "${top}" top)
  endif()
  if(NOT failed AND top STREQUAL source_dir)
    execute_process(COMMAND ${git} log -1 --format=%ct
      OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed ERROR_QUIET)
    if(failed)
      set(epoch "")
    endif()
  endif()
  if(NOT epoch MATCHES "^[0-9]+$")
    file(REAL_PATH "${CPACK_QUIB_BINARY_DIR}" binary_dir)
    execute_process(
      COMMAND find "${source_dir}" "(" -path "${source_dir}/.git" -o -path "${source_dir}/build"
        -o -path "${binary_dir}" ")" -prune -o -type f -printf "%Ts\n"
      COMMAND sort -n
      COMMAND tail -n 1
      OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(epoch_source "the newest source file")
  endif()
  if(NOT epoch MATCHES "^[0-9]+$")
    message(WARNING "Neither SOURCE_DATE_EPOCH, nor a git history, nor source files with a time: "
      "the zip keeps the build's file times.")
    return()
  endif()
  set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
endif()
message(STATUS "Zip entry time: $ENV{SOURCE_DATE_EPOCH}, from ${epoch_source}")
# The archive writer puts the SOURCE_DATE_EPOCH time on every entry newer than
# it; setting the staged files to it catches older ones as well. Zip entries
# also hold a local time: make that UTC.
file(GLOB_RECURSE staged LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
execute_process(COMMAND touch -h -d "@$ENV{SOURCE_DATE_EPOCH}" -- ${staged} COMMAND_ERROR_IS_FATAL ANY)
set(ENV{TZ} UTC0)

execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT uid STREQUAL "0")
  message(WARNING "cpack runs as user ${uid}: the zip records that owner. Release packages are made as root "
    "or under fakeroot (scripts/package.sh).")
endif()
