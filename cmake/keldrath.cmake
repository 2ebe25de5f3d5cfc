# One static library per top-level folder: every .cpp below it except tests/,
# and one test executable from its tests/ folder. Globbing keeps folders
# independent: adding a file never means editing a CMakeLists.
#
# DEPENDS names the libraries this one really uses, all of them below it
# (docs/architecture.md, "Dependency rules"; scripts/check_layers fails on an
# include that points up). GAME marks the game's subsystems, whose tests run
# the assembled game and so link the content library too.

function(keldrath_library name)
  cmake_parse_arguments(ARG "GAME" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER srcs EXCLUDE REGEX "/tests/")
  # A subfolder with a CMakeLists.txt of its own is a library of its own.
  file(GLOB_RECURSE sublists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(sub ${sublists})
    get_filename_component(subdir ${sub} DIRECTORY)
    list(FILTER srcs EXCLUDE REGEX "^${subdir}/")
  endforeach()
  if(NOT srcs)
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${stub} "// Placeholder so the library links before it has sources.\n")
    set(srcs ${stub})
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  if(ARG_DEPENDS)
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  endif()
  if(KELDRATH_TESTS)
    file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
    if(tests)
      add_executable(${name}_tests ${tests})
      target_link_libraries(${name}_tests PRIVATE ${name} platform_testing GTest::gtest_main GTest::gmock)
      if(ARG_GAME)
        target_link_libraries(${name}_tests PRIVATE keldrath_content)
      endif()
      gtest_discover_tests(${name}_tests DISCOVERY_TIMEOUT 120
        PROPERTIES ENVIRONMENT "KELDRATH_ASSETS=${PROJECT_SOURCE_DIR}/assets")
    endif()
  endif()
endfunction()
