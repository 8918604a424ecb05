set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let several checkouts share one cache. The precompiled headers (precompiled.cmake) are cached
    # too, and sources that read one, once they may (see "Precompiled headers" in ccache's manual).
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
                                    CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Leaving fields out of a designated initialiser is how routes and options are written here.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual
                    -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL Clang)
    # The standard library's stable sort calls a function of its own that it marks deprecated, and clang reports
    # that at each sort of ours. g++, which builds the other presets, still reports what is deprecated.
    add_compile_options(-Wno-deprecated-declarations)
    # A precompiled header without the time it was made, so that ccache finds again what read it.
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
if(EMBERWATCH_STRICT)
    add_compile_options(-Werror)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()

add_library(sanitizers INTERFACE)
if(EMBERWATCH_SANITIZE)
    # Left out: the null check, as AddressSanitizer already reports a read or write through a null pointer with its
    # stack, and the alignment check, as x86 reads misaligned data and our bytes are read one at a time. These two
    # checked every access: they cost a third of the compile time and four fifths of the programs' data.
    set(checks -fsanitize=address,undefined,float-cast-overflow -fno-sanitize=alignment,null
               -fno-sanitize-recover=all)
    target_compile_options(sanitizers INTERFACE ${checks} -fno-omit-frame-pointer)
    # The checks' own tables need millions of load-time relocations in a position-independent program, a third
    # of each test program's size; a fixed address needs none. A shared library takes no fixed address.
    target_link_options(sanitizers INTERFACE ${checks} $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-no-pie>)
endif()

# Every source under `folder`, but for a program's main.cpp.
function(sources_of result folder)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER found EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# Gives `target` an include root of its own, in which `folder` alone is seen, as `name`: what includes the target's
# headers can reach no other folder's.
function(add_include_root target folder name)
    set(root ${CMAKE_BINARY_DIR}/roots/${target})
    get_filename_component(parent ${root}/${name} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${folder} ${root}/${name} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# Checked builds link each layer once, as a shared library, rather than into every test program: a static copy in each
# of forty programs fills a disk.
if(EMBERWATCH_SHARED_LAYERS)
    set(EMBERWATCH_LIBRARY_KIND SHARED)
else()
    set(EMBERWATCH_LIBRARY_KIND STATIC)
endif()

# A library of the sources under `folder` that stands on the remaining arguments.
function(add_folder_library name folder)
    sources_of(sources ${folder})
    add_library(${name} ${EMBERWATCH_LIBRARY_KIND} ${sources})
    # Nothing reads a shared library's `NAME_EXPORTS`, and the libraries could not share precompiled headers with it.
    set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "")
    target_link_libraries(${name} PUBLIC sanitizers ${ARGN})
endfunction()
