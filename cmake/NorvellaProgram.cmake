# norvella_add_program(<name> DESCRIPTION <text> SOURCES ... [LIBRARIES ...] [RESOURCES ...]
#                      [EXECUTION_LEVEL asInvoker|requireAdministrator] [VERSION x.y.z[.w]])
#
# A Windows GUI program of the suite: wide entry point (wWinMain), statically linked C and C++
# runtimes so that the dist folder runs on a bare Windows, a manifest (common controls 6,
# system DPI awareness) and a version resource. The executable lands in NORVELLA_DIST_DIR.
# Every program loads on Windows XP SP3 (x86) and XP x64 (tools/check-xp-imports checks it).
set(NORVELLA_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})

# norvella_windows_xp: what makes code and programs fit for Windows XP. The Windows headers
# declare nothing newer than XP SP3, so a newer function can only be reached through
# GetProcAddress, with a fallback; and the PE header asks for no newer Windows than XP of the
# architecture (5.1, or 5.2 for XP x64): Windows refuses an image whose subsystem version is
# higher than its own.
add_library(norvella_windows_xp INTERFACE)
target_compile_definitions(norvella_windows_xp INTERFACE _WIN32_WINNT=0x0501 WINVER=0x0501)
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(_xp_major 5)
  set(_xp_minor 2)
else()
  set(_xp_major 5)
  set(_xp_minor 1)
endif()
target_link_options(norvella_windows_xp INTERFACE
  -Wl,--major-os-version,${_xp_major},--minor-os-version,${_xp_minor}
  -Wl,--major-subsystem-version,${_xp_major},--minor-subsystem-version,${_xp_minor})

function(norvella_add_program name)
  cmake_parse_arguments(P "" "DESCRIPTION;EXECUTION_LEVEL;VERSION" "SOURCES;LIBRARIES;RESOURCES" ${ARGN})
  if(NOT P_EXECUTION_LEVEL)
    set(P_EXECUTION_LEVEL asInvoker)
  endif()
  if(NOT P_VERSION)
    set(P_VERSION ${PROJECT_VERSION})
  endif()
  # The resource's binary version has four parts; a three-part version gets a 0 as its fourth.
  string(REPLACE "." "," P_VERSION_COMMAS "${P_VERSION}")
  string(REGEX MATCHALL "," _commas "${P_VERSION_COMMAS}")
  list(LENGTH _commas _comma_count)
  if(_comma_count LESS 3)
    string(APPEND P_VERSION_COMMAS ",0")
  endif()

  set(NAME ${name})
  set(DESCRIPTION "${P_DESCRIPTION}")
  set(EXECUTION_LEVEL ${P_EXECUTION_LEVEL})
  set(VERSION ${P_VERSION})
  set(VERSION_COMMAS ${P_VERSION_COMMAS})
  set(MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/${name}.manifest)
  configure_file(${NORVELLA_CMAKE_DIR}/program.manifest.in ${MANIFEST} @ONLY)
  configure_file(${NORVELLA_CMAKE_DIR}/program.rc.in ${CMAKE_CURRENT_BINARY_DIR}/${name}_version.rc @ONLY)

  add_executable(${name} WIN32 ${P_SOURCES} ${P_RESOURCES} ${CMAKE_CURRENT_BINARY_DIR}/${name}_version.rc)
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}_version.rc PROPERTIES
                              OBJECT_DEPENDS ${MANIFEST})
  target_link_libraries(${name} PRIVATE ${P_LIBRARIES} norvella_windows_xp norvella_warnings)
  target_compile_options(${name} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-municode>)
  target_link_options(${name} PRIVATE -municode -mwindows -static -static-libgcc -static-libstdc++ -s)
  # Sections at page boundaries in the file too: Wine then maps the program's pages from the file
  # as Windows does, instead of reading the whole image into private memory at every start.
  target_link_options(${name} PRIVATE -Wl,--file-alignment,4096)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${NORVELLA_DIST_DIR})
endfunction()

# Flags for windres: the resource scripts are UTF-8.
set(CMAKE_RC_FLAGS "${CMAKE_RC_FLAGS} -c 65001" CACHE STRING "" FORCE)
