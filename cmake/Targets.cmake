# zw_sources(<variable> <folder>...): every .cpp file in and below the folders.
function(zw_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# zw_library(<target> FOLDERS <folder>... [EXCEPT <regex>] [USES <target>...]): the folders' sources, but for any
# program's Main.cpp.
function(zw_library target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCEPT" "FOLDERS;USES")
    zw_sources(sources ${arg_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    if(arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCEPT})
    endif()
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/Code ${PROJECT_SOURCE_DIR}/Code/Source)
    target_link_libraries(${target} PUBLIC ${arg_USES})
endfunction()

# zw_layer(<as for zw_library>): a library that the game runs on or in, and which therefore throws nothing.
function(zw_layer target)
    zw_library(${target} ${ARGN})
    target_compile_options(${target} PRIVATE -fno-exceptions)
endfunction()

# zw_program(<target> <folder> <library>...): the folder's Main.cpp as a program.
function(zw_program target folder)
    add_executable(${target} ${folder}/Main.cpp)
    target_link_libraries(${target} PRIVATE ${ARGN})
endfunction()

# zw_tests(<folder> <target>...): the folder's tests as the program test-<folder>. CTest gives each test a process of
# its own, so each finds the singletons fresh.
function(zw_tests folder)
    string(TOLOWER test-${folder} target)
    zw_sources(sources ${folder})
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${target} TEST_PREFIX ${folder}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
