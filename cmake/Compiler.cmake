option(POMQUILL_WARNINGS_AS_ERRORS "Fail the build on a warning" OFF)
option(POMQUILL_COMPILE_BY_FOLDER "Compile the files of a folder together, which is several times faster" ON)
option(POMQUILL_FUZZ "Build the libFuzzer programs, which need clang" OFF)
set(POMQUILL_SANITIZERS "" CACHE STRING "Comma-separated sanitizers to build with")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_DEBUG "-g1 -D_GLIBCXX_ASSERTIONS")

# Deals and payments are defined in single precision, so a multiply and an add must round twice.
add_compile_options(-ffp-contract=off)

# Designated initialisers leave fields to their defaults on purpose.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # g++ 12 reports overlapping copies inside correct std::string concatenations.
    add_compile_options(-Wno-restrict)
endif()
if(POMQUILL_COMPILE_BY_FOLDER AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ takes a source file that is compiled along with others for a header.
    add_compile_options(-Wno-subobject-linkage)
endif()
if(POMQUILL_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()

if(POMQUILL_SANITIZERS)
    add_compile_options(-fsanitize=${POMQUILL_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${POMQUILL_SANITIZERS})
endif()

if(POMQUILL_FUZZ)
    # clang 14 cannot compile a coroutine with the check of function types.
    add_compile_options(-fno-sanitize=function)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
