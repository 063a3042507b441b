# Release packages: Quib-<version>-win64.zip (x86_64) and Quib-<version>-win32.zip
# (i686), made by CPack's ZIP generator with
#
#   cmake --build --preset mingw-x86_64 --target package
#
# Each holds one folder Quib-<version>-win64 (or -win32) with quib.exe,
# quib-calc.exe, LICENSE.txt, README.txt and docs/: the player's guide as
# HTML pages in Japanese and English with the pictures they show. The same
# sources give the same zip bytes:
#
# - Entry order. The archive writer writes the components in name order and
#   a component's files sorted by path (measured with CMake 3.25: the same
#   order from ext4 and from tmpfs, whose directory listings differ):
#   Unspecified (quib.exe), calculator (quib-calc.exe), license, readme, then
#   userguide (docs/ with the pages and the pictures). A folder gets an entry
#   of its own once for every component with files in it, so each folder
#   belongs to one component.
# - Entry times. Every entry carries the time of the sources, written in UTC:
#   SOURCE_DATE_EPOCH when it is set, else the last commit's time, else (an
#   archive of the sources without .git) the newest source file's time.
# - Entry owner. The zip records the owner's user and group ids; they are 0
#   when cpack runs as root or under fakeroot (scripts/package.sh sees to it).
#
# cmake/package-stage.cmake checks the folders and sees to the entry times
# once the files are staged, right before the zip is written.

if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(quib_package_system win64)
else()
  set(quib_package_system win32)
endif()

# Plain-text files for Notepad on any Windows: CRLF line ends, and the
# read-me, which is Japanese and English, in UTF-8 with a byte order mark.
string(ASCII 239 187 191 quib_utf8_bom)
file(READ ${PROJECT_SOURCE_DIR}/packaging/readme.txt.in quib_readme)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/packaging/README.txt
  CONTENT "${quib_utf8_bom}${quib_readme}" @ONLY NEWLINE_STYLE CRLF)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE quib_license)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/packaging/LICENSE.txt
  CONTENT "${quib_license}" @ONLY NEWLINE_STYLE CRLF)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/packaging/readme.txt.in ${PROJECT_SOURCE_DIR}/LICENSE)

install(FILES ${PROJECT_BINARY_DIR}/packaging/LICENSE.txt DESTINATION . COMPONENT license)
install(FILES ${PROJECT_BINARY_DIR}/packaging/README.txt DESTINATION . COMPONENT readme)

# The guides: rendered from their Markdown at build time by cmark-gfm
# (packaging/render_guides.py), the pictures taken as they are.
find_program(QUIB_CMARK_GFM cmark-gfm REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(quib_guide_renderer ${PROJECT_SOURCE_DIR}/packaging/render_guides.py)
set(quib_guide_sources ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/docs/guide-ja.md)
execute_process(COMMAND ${Python3_EXECUTABLE} ${quib_guide_renderer} --pictures ${PROJECT_SOURCE_DIR}
  OUTPUT_VARIABLE quib_guide_pictures OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" quib_guide_pictures "${quib_guide_pictures}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${quib_guide_renderer} ${quib_guide_sources})
set(quib_guide_dir ${PROJECT_BINARY_DIR}/packaging/docs)
set(quib_guide_pages ${quib_guide_dir}/guide-en.html ${quib_guide_dir}/guide-ja.html)
list(TRANSFORM quib_guide_pictures PREPEND ${PROJECT_SOURCE_DIR}/docs/ OUTPUT_VARIABLE quib_guide_picture_files)
add_custom_command(OUTPUT ${quib_guide_pages}
  COMMAND ${Python3_EXECUTABLE} ${quib_guide_renderer} --cmark ${QUIB_CMARK_GFM}
    ${PROJECT_SOURCE_DIR} ${quib_guide_dir} ${PROJECT_VERSION}
  DEPENDS ${quib_guide_renderer} ${quib_guide_sources} ${quib_guide_picture_files}
  COMMENT "Rendering the guides")
add_custom_target(guides ALL DEPENDS ${quib_guide_pages})
install(FILES ${quib_guide_pages} ${quib_guide_picture_files} DESTINATION docs COMPONENT userguide)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Quib)
set(CPACK_PACKAGE_VENDOR "The Quib authors")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME Quib-${PROJECT_VERSION}-${quib_package_system})
set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_ARCHIVE_FILE_NAME ${CPACK_PACKAGE_FILE_NAME})
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/package-stage.cmake)
# Read by package-stage.cmake.
set(CPACK_QUIB_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_QUIB_BINARY_DIR ${PROJECT_BINARY_DIR})
include(CPack)
