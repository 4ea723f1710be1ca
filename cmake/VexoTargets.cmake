# The system the program is built for. A concern that differs between the
# systems keeps one source file per system, named <concern>_<system>.cpp, and
# its library lists it as <concern>_${VEXO_PLATFORM}.cpp.
if(WIN32)
  set(VEXO_PLATFORM windows)
elseif(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  set(VEXO_PLATFORM linux)
else()
  message(FATAL_ERROR "Vexo Tool builds for Linux and Windows, not for ${CMAKE_SYSTEM_NAME}")
endif()

# Settings every target of our own gets: strict warnings (errors in our code)
# and, when asked for, the sanitizers.
function(vexo_defaults target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
    -Wcast-align -Wunused -Woverloaded-virtual -Werror)
  target_compile_definitions(${target} PRIVATE QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
  if(VEXO_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
  if(VEXO_FUZZ)
    # Coverage for libFuzzer in everything the fuzz targets link, plus the
    # sanitizers that turn a silent fault into a report.
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link,address,undefined
      -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# A library of our own. KIND is STATIC; QT lists the Qt modules it links.
function(vexo_library target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK;QT" ${ARGN})
  add_library(${target} STATIC ${ARG_SOURCES})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  foreach(mod IN LISTS ARG_QT)
    target_link_libraries(${target} PUBLIC Qt6::${mod})
  endforeach()
  if(ARG_LINK)
    target_link_libraries(${target} PUBLIC ${ARG_LINK})
  endif()
  vexo_defaults(${target})
endfunction()
