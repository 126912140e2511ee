# The layers: a library's headers are seen, by their path from the project
# root ("core/graphics.h"), only by the targets that link the library, so a
# lower layer that includes a higher one fails to build. Each folder (or
# single header) is linked into a directory of its own under the build tree,
# and that directory is the include path the library hands on.
#
# orvel_layer(TARGET PATH [INTERFACE]): PATH is relative to the project root.
function(orvel_layer target path)
  set(scope PUBLIC)
  if(ARGN STREQUAL "INTERFACE")
    set(scope INTERFACE)
  endif()
  string(REPLACE "/" "_" key "${path}")
  set(root ${CMAKE_BINARY_DIR}/layers/${key})
  get_filename_component(parent ${root}/${path} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${path} ${root}/${path} SYMBOLIC)
  target_include_directories(${target} ${scope} ${root})
endfunction()
