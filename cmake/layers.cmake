# Quib is built in layers, each one static library that may use only the
# layers it declares:
#
#   base      geometry, version, text, twips, pictures
#   text      every text a player reads, by language, and tooltip tables -> base
#   numtext   a number's text: the parse and the formats
#   calc      the shot arithmetic and the formula choices -> base, numtext
#   overlay   placement, pictures, following the game, the overlay adjustments -> base
#   keys      a hotkey: its key, names, start keys and packing -> base
#   places    where Quib's own windows open              -> base
#   settings  the process-wide settings, what is kept between runs and its file
#                                                        -> base, calc, overlay, keys, text
#   hotkey    the hotkey rules, the wind measurement     -> base, calc, numtext, overlay, keys, text
#   options   the options dialog's rules                 -> base, calc, numtext, overlay, keys, text
#   about     the About box's texts and pictures         -> base, numtext, text
#   app       the application core: every decision       -> all of the above
#   win32     small Win32 helpers                        -> base, places, text
#   *_win32   each subsystem's windows                  -> that subsystem, win32
#   quib.exe  the Win32 shell                            -> app and every *_win32
#
# A layer's headers are reachable only through an include root of its own
# (a folder in the build tree holding one link to the layer's source
# folder), and a library sees only its own root and those of the libraries
# it links. So `#include "app/..."` from calc does not compile, instead of
# quietly turning the layers around.
function(quib_layer target)
  cmake_parse_arguments(LAYER "" "FOLDER" "SOURCES;DEPENDS" ${ARGN})
  if(NOT LAYER_FOLDER)
    get_filename_component(LAYER_FOLDER ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  endif()
  add_library(${target} STATIC ${LAYER_SOURCES})
  set(root ${PROJECT_BINARY_DIR}/include-roots/${target})
  file(MAKE_DIRECTORY ${root})
  if(NOT EXISTS ${root}/${LAYER_FOLDER})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${LAYER_FOLDER} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC ${root})
  if(LAYER_DEPENDS)
    target_link_libraries(${target} PUBLIC ${LAYER_DEPENDS})
  endif()
endfunction()

# A subsystem folder holds a portable layer (every file not ending in _win32)
# and, in Windows builds, its Win32 layer (the _win32 files) on top of it.
#   quib_subsystem(overlay DEPENDS quib_base SHELL_DEPENDS user32 gdi32)
# makes quib_overlay and quib_overlay_win32.
function(quib_subsystem name)
  cmake_parse_arguments(SUB "" "" "DEPENDS;SHELL_DEPENDS" ${ARGN})
  file(GLOB all_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(portable ${all_files})
  list(FILTER portable EXCLUDE REGEX "_win32\\.(h|cpp)$")
  quib_layer(quib_${name} FOLDER ${name} SOURCES ${portable} DEPENDS ${SUB_DEPENDS})
  if(WIN32)
    set(shell ${all_files})
    list(FILTER shell INCLUDE REGEX "_win32\\.(h|cpp)$")
    if(shell)
      quib_layer(quib_${name}_win32 FOLDER ${name} SOURCES ${shell}
        DEPENDS quib_${name} quib_win32 ${SUB_SHELL_DEPENDS})
    endif()
  endif()
endfunction()
