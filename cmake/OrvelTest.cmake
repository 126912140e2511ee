include(GoogleTest)

add_library(orvel_qt_test_main STATIC ${CMAKE_CURRENT_LIST_DIR}/qt_test_main.cpp)
target_link_libraries(orvel_qt_test_main PUBLIC Qt6::Widgets GTest::gtest)

# orvel_add_test(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2)
# One GoogleTest executable, its cases discovered by CTest when the tests run.
# Qt runs on its offscreen platform, and the registry points nowhere unless a
# test sets ORVEL_REGISTRY to a temporary file of its own.
function(orvel_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_SOURCES)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
  # Programs that drive widgets get a main that makes the QApplication first.
  set(main GTest::gtest_main)
  foreach(lib IN LISTS ARG_LIBS)
    if(lib MATCHES "^(orvel_ui|orvel_mainwindow|orvel_core_progress)$")
      set(main orvel_qt_test_main)
    endif()
  endforeach()
  target_link_libraries(${name} PRIVATE ${main})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    WORKING_DIRECTORY ${ORVEL_BIN_DIR}
    PROPERTIES ENVIRONMENT
      "QT_QPA_PLATFORM=offscreen;ORVEL_REGISTRY=/nonexistent/orvel-test-registry.reg;ORVEL_BIN_DIR=${ORVEL_BIN_DIR};ORVEL_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# All *_test.cpp files of the calling folder.
macro(orvel_folder_tests name)
  file(GLOB _orvel_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  orvel_add_test(${name} SOURCES ${_orvel_tests} LIBS ${ARGN})
endmacro()

# All .cpp files of the calling folder, less those matching the regexes given.
function(orvel_sources out)
  file(GLOB _all CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(pattern IN LISTS ARGN)
    list(FILTER _all EXCLUDE REGEX "${pattern}")
  endforeach()
  if(NOT _all)
    set(_all ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  set(${out} ${_all} PARENT_SCOPE)
endfunction()
