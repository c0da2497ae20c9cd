# Common compile settings for every target of the project, applied through
# the interface target gm_options.
add_library(gm_options INTERFACE)
# Includes are written from the project root: "common/device/DeviceLink.h".
target_include_directories(gm_options INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR})
target_compile_options(gm_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow
  -Wnon-virtual-dtor -Wcast-align -Woverloaded-virtual -Wno-missing-field-initializers)
if(GM_WERROR)
  target_compile_options(gm_options INTERFACE -Werror)
endif()
if(GM_SANITIZE)
  target_compile_options(gm_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  target_link_options(gm_options INTERFACE -fsanitize=address,undefined)
endif()

if(GM_TSAN)
  target_compile_options(gm_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(gm_options INTERFACE -fsanitize=thread)
endif()

# Adds every sub-folder of the current folder that has a CMakeLists.txt, so a
# new subsystem only needs its own folder. gm_add_subfolders(EXCLUDE a b)
# leaves out folders added by hand.
function(gm_add_subfolders)
  cmake_parse_arguments(S "" "" "EXCLUDE" ${ARGN})
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(child IN_LIST S_EXCLUDE)
      continue()
    endif()
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# True in `out` when linking `libs` brings in Qt. A project target not
# defined yet counts as Qt: only suites known to be free of it are called
# Qt-free. Imported targets of other folders (PkgConfig::X) are not seen here
# and are not Qt.
function(gm_links_qt out)
  set(stack ${ARGN})
  set(seen)
  while(stack)
    list(POP_FRONT stack item)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
    if(item MATCHES "^Qt[0-9]*::" OR NOT TARGET ${item})
      if(item MATCHES "^Qt[0-9]*::" OR NOT item MATCHES "::|^-|^\\$<|^(pthread|dl|m|rt|stdc\\+\\+fs)$")
        set(${out} TRUE PARENT_SCOPE)
        return()
      endif()
      continue()
    endif()
    if(item IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${item})
    get_target_property(aliased ${item} ALIASED_TARGET)
    if(aliased)
      list(APPEND stack ${aliased})
      continue()
    endif()
    get_target_property(type ${item} TYPE)
    get_target_property(public ${item} INTERFACE_LINK_LIBRARIES)
    if(public)
      list(APPEND stack ${public})
    endif()
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(private ${item} LINK_LIBRARIES)
      if(private)
        list(APPEND stack ${private})
      endif()
    endif()
  endwhile()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

# gm_add_test(name SOURCES ... LIBS ...): one GoogleTest executable, its cases
# registered with CTest. Suites without Qt carry the label "noqt"; the
# ThreadSanitizer build (GM_TSAN) builds and registers only those, through
# the target gm_noqt_tests.
find_package(GTest)
include(GoogleTest)
if(NOT TARGET gm_noqt_tests)
  add_custom_target(gm_noqt_tests)
endif()
function(gm_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE gm_options ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  gm_links_qt(qt ${T_LIBS})
  if(qt)
    set(labels qt)
  else()
    set(labels noqt)
    add_dependencies(gm_noqt_tests ${name})
  endif()
  if(GM_TSAN AND qt)
    # Qt is not built for ThreadSanitizer: its suites would only report Qt.
    set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL TRUE)
    return()
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS "${labels}")
endfunction()
