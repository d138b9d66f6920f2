include(GoogleTest)

# Adds every folder directly below `parent` that has a CMakeLists.txt.
function(pomquill_add_subdirectories parent)
    file(GLOB lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${parent}/*/CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# Compiles the sources of each folder a dozen at a time, since nearly all of the time goes on the
# headers that they share. Names local to a file must therefore differ within its folder.
function(pomquill_compile_by_folder target)
    if(NOT POMQUILL_COMPILE_BY_FOLDER)
        return()
    endif()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
        cmake_path(GET source PARENT_PATH folder)
        cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
        string(MAKE_C_IDENTIFIER ${folder} group)
        math(EXPR batch "(${count_${group}} + 0) / 12")
        math(EXPR count_${group} "${count_${group}} + 1")
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group}_${batch})
    endforeach()
endfunction()

# pomquill_library(<name> [PUBLIC <targets>] [PRIVATE <targets>])
#
# Makes the library pomquill::<name> of the current folder, apart from the files named *main.cpp.
# Its headers are reachable as "<name>/…" only through a link of its own in the build folder, so
# including a library that is not listed here does not compile: this enforces the dependency rule.
function(pomquill_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PUBLIC;PRIVATE")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "[/_]main\\.cpp$")

    set(include_root ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${include_root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${include_root}/${name} SYMBOLIC)

    add_library(pomquill_${name} STATIC ${sources})
    pomquill_compile_by_folder(pomquill_${name})
    add_library(pomquill::${name} ALIAS pomquill_${name})
    target_include_directories(pomquill_${name} PUBLIC ${include_root})
    target_link_libraries(pomquill_${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# pomquill_tests(<name> <targets>): one test program, <name>_tests, of the current folder's files.
function(pomquill_tests name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${name}_tests ${sources})
    pomquill_compile_by_folder(${name}_tests)
    set_target_properties(${name}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/test-bin)
    target_include_directories(${name}_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name}_tests PRIVATE ${ARGN} GTest::gmock_main)
    gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
