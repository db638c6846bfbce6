# Helpers shared by every folder's CMakeLists.txt.

# Adds each immediate subfolder that has a CMakeLists.txt, so a new folder needs no edit here.
function(vyn_add_subdirectories)
    file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
    list(SORT children)
    foreach(child IN LISTS children)
        if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
            add_subdirectory(${child})
        endif()
    endforeach()
endfunction()

# vyn_platform_library(<name> [DEPS targets...] [LIBS libs...])
# Builds platform_<name> from every .cpp below the calling folder. Headers sit beside their sources and
# are included as "<name>/<Type>.hpp" (the platform/ folder is the public include root).
function(vyn_platform_library name)
    cmake_parse_arguments(ARG "" "" "DEPS;LIBS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(sources)
        add_library(platform_${name} STATIC ${sources})
        set(scope PUBLIC)
    else()
        add_library(platform_${name} INTERFACE)
        set(scope INTERFACE)
    endif()
    target_include_directories(platform_${name} ${scope} $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/platform>)
    target_link_libraries(platform_${name} ${scope} ${ARG_DEPS} ${ARG_LIBS})
endfunction()

# vyn_test(<name> LIBS targets... [SOURCES files...])
# One GoogleTest executable, by default from every .cpp in the calling folder, registered with CTest.
function(vyn_test name)
    cmake_parse_arguments(ARG "" "" "LIBS;SOURCES" ${ARGN})
    if(NOT ARG_SOURCES)
        file(GLOB ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    endif()
    add_executable(${name} ${ARG_SOURCES})
    # vyn_speed_up_build compiles a program's test files six to a unit: each file's helpers therefore need names
    # of their own within the program.
    set_target_properties(${name} PROPERTIES VYN_TEST_PROGRAM ON)
    if(VYN_UNOPTIMISED_TESTS)
        target_compile_options(${name} PRIVATE -O0)
    endif()
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} vyn_test_support GTest::gmock)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES TIMEOUT 600)
endfunction()

# vyn_bench(<name> LIBS targets... [SOURCES files...]): a Google Benchmark program, built by the `bench` target.
function(vyn_bench name)
    cmake_parse_arguments(ARG "" "" "LIBS;SOURCES" ${ARGN})
    if(NOT ARG_SOURCES)
        set(ARG_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/${name}.cpp)
    endif()
    add_executable(${name} EXCLUDE_FROM_ALL ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
    add_dependencies(bench ${name})
endfunction()


# Every C++ unit parses some sixty thousand lines of the standard library before a line of its own, and most of
# its compile time then goes to code generation for the templates it instantiates. Two measures cut both:
# - precompiled headers: the standard headers (and for the test programs GoogleTest) are parsed once per build.
#   Libraries and tools share one header, test programs another (a header is usable only with the flags it was
#   built with, and test programs are built without optimisation);
# - unity units: a target's sources are compiled eight (test files six) to a unit, so the headers and the template
#   code they share are compiled once per unit. A file's internal helpers therefore need names of their own
#   within its target.
# Release builds (the demo and the benchmarks) keep the plain build: at their optimisation GCC's object-size
# warnings misfire with either measure, and those builds are not the ones run over and over.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
    set(vyn_speed_up_default OFF)
else()
    set(vyn_speed_up_default ON)
endif()
option(VYN_PRECOMPILED_HEADERS "Precompile the standard and test framework headers" ${vyn_speed_up_default})
option(VYN_UNITY "Compile each target's sources a few to a unit" ${vyn_speed_up_default})

# vyn_speed_up_build(): applies both measures to every C++ target of the project; called once, after the last
# target is defined.
function(vyn_speed_up_build)
    if(VYN_PRECOMPILED_HEADERS)
        vyn_add_precompiled_header(vyn_pch_library ${VYN_PRECOMPILED_STANDARD_HEADERS})
        if(VYN_BUILD_TESTS)
            vyn_add_precompiled_header(vyn_pch_test ${VYN_PRECOMPILED_STANDARD_HEADERS} <gtest/gtest.h>
                                       <gmock/gmock.h>)
            target_link_libraries(vyn_pch_test PRIVATE GTest::gmock)
            if(VYN_UNOPTIMISED_TESTS)
                target_compile_options(vyn_pch_test PRIVATE -O0)
            endif()
        endif()
    endif()
    vyn_collect_targets(${PROJECT_SOURCE_DIR} targets)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        get_target_property(sources ${target} SOURCES)
        list(FILTER sources INCLUDE REGEX "\\.(cpp|cxx|cc)$")
        # The layering probes check what a unit sees through its own includes: nothing is added to theirs.
        if(target MATCHES "^(vyn_pch_|layering_)" OR NOT sources
           OR NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
            continue()
        endif()
        get_target_property(test ${target} VYN_TEST_PROGRAM)
        if(VYN_PRECOMPILED_HEADERS)
            if(test)
                target_precompile_headers(${target} REUSE_FROM vyn_pch_test)
            else()
                target_precompile_headers(${target} REUSE_FROM vyn_pch_library)
            endif()
            # -pthread defines _REENTRANT, which the C library's headers test: it must be the same everywhere.
            target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-pthread>)
        endif()
        if(VYN_UNITY AND test)
            vyn_unity(${target} 6)
        elseif(VYN_UNITY)
            vyn_unity(${target} 8)
        endif()
    endforeach()
endfunction()

# The standard headers most units include. Only headers that never change belong here: a change to one rebuilds
# every unit. They are named as system headers, so the generated header names no path of the clone and a
# compiler cache serves clones at other paths too.
set(VYN_PRECOMPILED_STANDARD_HEADERS
    <algorithm> <array> <chrono> <cmath> <cstddef> <cstdint> <filesystem> <functional> <map> <memory> <mutex>
    <optional> <string> <string_view> <tuple> <utility> <vector>)

# vyn_add_precompiled_header(<target> <headers...>): a target that only precompiles <headers> for others to reuse.
function(vyn_add_precompiled_header target)
    set(empty ${PROJECT_BINARY_DIR}/vyn_pch_empty.cpp)
    file(CONFIGURE OUTPUT ${empty} CONTENT "")
    add_library(${target} OBJECT ${empty})
    foreach(header IN LISTS ARGN)
        string(REPLACE ">" "$<ANGLE-R>" header ${header})
        target_precompile_headers(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:${header}>")
    endforeach()
    target_compile_options(${target} PRIVATE -pthread)
endfunction()

# Sources compiled on their own: each has an internal helper named like one of a neighbour's in its folder.
set(VYN_UNITY_ALONE
    app/LoginAndSignup/Register/RegisterLoginVC.cpp
    app/UIKit/CustomView/ZToastView/ZToastView.cpp
    host/app/DemoRun.cpp
    host/app/ProcessUsage.cpp
    platform/foundation/StringFormat.cpp
    platform/foundation/URL.cpp
    platform/maps/GMSServices.cpp
    platform/sim/DriveTrace.cpp
    platform/uikit/TextMeasurer.cpp)

# vyn_unity(<target> <size>): compiles the target's C++ sources up to <size> to a unit, in the order they are
# listed, each unit holding sources of one area: the target's own folder, or one of its subfolders with everything
# below it (so a file added in one area changes no unit of another). Unlike CMake's own
# unity build, the units name their sources by paths relative to themselves, so a compiler cache filled by a
# clone at another path still serves them.
function(vyn_unity target size)
    get_target_property(listed ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    get_target_property(binary_dir ${target} BINARY_DIR)
    set(unit_dir ${binary_dir}/CMakeFiles/${target}.dir/VynUnity)
    set(sources "")
    set(areas "")
    foreach(source IN LISTS listed)
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir})
        file(RELATIVE_PATH from_root ${PROJECT_SOURCE_DIR} ${source})
        if(source MATCHES "\\.(cpp|cxx|cc)$" AND NOT from_root IN_LIST VYN_UNITY_ALONE)
            list(APPEND sources ${source})
            vyn_unity_area(${source} ${source_dir} area)
            list(APPEND areas ${area})
        endif()
    endforeach()
    list(LENGTH sources count)
    if(count LESS 2)
        return()
    endif()
    list(REMOVE_DUPLICATES areas)
    set(units "")
    foreach(area IN LISTS areas)
        set(content "")
        set(batched 0)
        foreach(source IN LISTS sources)
            vyn_unity_area(${source} ${source_dir} source_area)
            if(NOT source_area STREQUAL area)
                continue()
            endif()
            file(RELATIVE_PATH relative ${unit_dir} ${source})
            string(APPEND content "#include \"${relative}\"\n")
            math(EXPR batched "${batched} + 1")
            if(batched EQUAL size)
                vyn_write_unit(${unit_dir} "${content}" units)
                set(content "")
                set(batched 0)
            endif()
        endforeach()
        if(batched GREATER 0)
            vyn_write_unit(${unit_dir} "${content}" units)
        endif()
    endforeach()
    set_source_files_properties(${sources} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
    target_sources(${target} PRIVATE ${units})
    # Types of a source's anonymous namespace are the unit's own, not a header's: GCC cannot tell them apart.
    target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-Wno-subobject-linkage>)
endfunction()

# vyn_unity_area(<source> <target folder> <variable>): the first folder below <target folder> on <source>'s path,
# or "." for a source directly in it.
function(vyn_unity_area source folder variable)
    file(RELATIVE_PATH relative ${folder} ${source})
    string(REGEX MATCH "^[^/]+/" area ${relative})
    if(NOT area)
        set(area .)
    endif()
    set(${variable} ${area} PARENT_SCOPE)
endfunction()

# vyn_write_unit(<folder> <content> <list>): writes the next unity unit into <folder> and appends it to <list>.
function(vyn_write_unit folder content list)
    set(written ${${list}})
    list(LENGTH written number)
    file(CONFIGURE OUTPUT ${folder}/unity_${number}.cxx CONTENT "${content}" @ONLY)
    list(APPEND written ${folder}/unity_${number}.cxx)
    set(${list} ${written} PARENT_SCOPE)
endfunction()

# vyn_collect_targets(<folder> <variable>): the targets defined in <folder> and every folder below it.
function(vyn_collect_targets folder variable)
    get_directory_property(found DIRECTORY ${folder} BUILDSYSTEM_TARGETS)
    get_directory_property(children DIRECTORY ${folder} SUBDIRECTORIES)
    foreach(child IN LISTS children)
        vyn_collect_targets(${child} below)
        list(APPEND found ${below})
    endforeach()
    set(${variable} ${found} PARENT_SCOPE)
endfunction()
