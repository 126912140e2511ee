include(GoogleTest)

# Two mains: one for programs that drive widgets (it makes the QApplication).
foreach(kind IN ITEMS plain qt)
  add_library(orvel_${kind}_test_main STATIC ${CMAKE_CURRENT_LIST_DIR}/test_main.cpp)
  target_link_libraries(orvel_${kind}_test_main PUBLIC GTest::gtest)
  target_compile_definitions(orvel_${kind}_test_main PRIVATE
    ORVEL_TEST_BIN_DIR="${ORVEL_BIN_DIR}" ORVEL_TEST_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endforeach()
target_link_libraries(orvel_qt_test_main PUBLIC Qt6::Widgets)
target_compile_definitions(orvel_qt_test_main PRIVATE ORVEL_TEST_QT)

# orvel_add_test(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2)
# One GoogleTest executable, its cases discovered by CTest when the tests run.
# Helpers that tests of another folder share are handed out as targets of
# their own (orvel_test_helpers) and named in LIBS.
# Its main (cmake/test_main.cpp) sets the environment the tests rely on.
function(orvel_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_SOURCES)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
  set(main orvel_plain_test_main)
  foreach(lib IN LISTS ARG_LIBS)
    if(lib MATCHES "^(orvel_ui|orvel_mainwindow|orvel_editors|orvel_core_progress)$")
      set(main orvel_qt_test_main)
    endif()
  endforeach()
  target_link_libraries(${name} PRIVATE ${main})
  # A test sees the layers it links and the helpers of its own folder, by
  # their path from the project root ("tests/core/typedmap.h"), not the tree.
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  orvel_layer(${name} ${folder})
  # Tests register and load the built codec library from the bin folder.
  foreach(needed IN ITEMS ORVEL_Addon_Tobble regsvr)
    if(TARGET ${needed})
      add_dependencies(${name} ${needed})
    endif()
  endforeach()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    WORKING_DIRECTORY ${ORVEL_BIN_DIR})
endfunction()

# orvel_test_helpers(TARGET HEADERS a.h b.h LIBS lib1): headers of the calling
# test folder that tests elsewhere include, with the libraries they need.
function(orvel_test_helpers target)
  cmake_parse_arguments(ARG "" "" "HEADERS;LIBS" ${ARGN})
  add_library(${target} INTERFACE)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(header IN LISTS ARG_HEADERS)
    orvel_layer(${target} ${folder}/${header} INTERFACE)
  endforeach()
  target_link_libraries(${target} INTERFACE ${ARG_LIBS})
endfunction()

# All *_test.cpp files of the calling folder.
macro(orvel_folder_tests name)
  file(GLOB _orvel_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  orvel_add_test(${name} SOURCES ${_orvel_tests} LIBS ${ARGN})
endmacro()

# All .cpp and .h files of the calling folder, less those matching the regexes
# given. Headers are listed so that AUTOMOC sees a new Q_OBJECT header at once.
function(orvel_sources out)
  file(GLOB _all CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(pattern IN LISTS ARGN)
    list(FILTER _all EXCLUDE REGEX "${pattern}")
  endforeach()
  if(NOT _all MATCHES "\\.cpp")
    list(APPEND _all ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  set(${out} ${_all} PARENT_SCOPE)
endfunction()

# Runs moc for the target's Q_OBJECT headers. Ninja reruns moc only for the
# headers it scanned before, so when the target's file list changes (a header
# added to a folder), the configure step drops the autogen stamp and the next
# build scans every header again.
function(orvel_automoc target)
  get_target_property(_sources ${target} SOURCES)
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
  set(_list ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
  set(_previous "")
  if(EXISTS ${_list})
    file(READ ${_list} _previous)
  endif()
  if(NOT _previous STREQUAL "${_sources}")
    file(WRITE ${_list} "${_sources}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
  endif()
endfunction()
