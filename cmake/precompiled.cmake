# Precompiled headers: the standard library, GoogleTest and the JSON library are most of what every source reads, and
# parsing them took three quarters of a feature's compile time. Each set below is compiled once, by the first target
# named, and reused by the others: a precompiled header is only valid with the flags that made it, and a library's
# (position-independent code) differs from a program's. Only outside headers are precompiled, never our own: what a
# precompiled header includes is a system header to the compiler, which warns of nothing in it; the include roots
# would no longer refuse a header of another layer; and a change to one would rebuild every source, not its readers.
# A source compiled with options of its own (`COMPILE_OPTIONS`) reads the headers itself (`SKIP_PRECOMPILE_HEADERS`).

# What most of the client's sources include, directly or through the engine's headers.
set(EMBERWATCH_STANDARD_HEADERS
    <algorithm> <array> <cmath> <cstdint> <deque> <functional> <list> <map> <memory> <numbers> <optional> <ostream>
    <set> <span> <string> <string_view> <unordered_map> <utility> <variant> <vector>)

# The first of `TARGETS` compiles `HEADERS`; the others reuse what it compiled.
function(share_precompiled_headers)
    cmake_parse_arguments(PARSE_ARGV 0 shared "" "" "HEADERS;TARGETS")
    list(POP_FRONT shared_TARGETS first)
    target_precompile_headers(${first} PRIVATE ${shared_HEADERS})
    foreach(target IN LISTS shared_TARGETS)
        target_precompile_headers(${target} REUSE_FROM ${first})
    endforeach()
endfunction()
