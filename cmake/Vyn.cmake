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
        target_include_directories(platform_${name} PUBLIC ${PROJECT_SOURCE_DIR}/platform)
        target_link_libraries(platform_${name} PUBLIC ${ARG_DEPS} ${ARG_LIBS})
    else()
        add_library(platform_${name} INTERFACE)
        target_include_directories(platform_${name} INTERFACE ${PROJECT_SOURCE_DIR}/platform)
        target_link_libraries(platform_${name} INTERFACE ${ARG_DEPS} ${ARG_LIBS})
    endif()
endfunction()

# vyn_test(<name> LIBS targets... [SOURCES files...])
# One GoogleTest executable, by default from every .cpp in the calling folder, registered with CTest.
function(vyn_test name)
    cmake_parse_arguments(ARG "" "" "LIBS;SOURCES" ${ARGN})
    if(NOT ARG_SOURCES)
        file(GLOB ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    endif()
    add_executable(${name} ${ARG_SOURCES})
    # Test files of one program share most of their headers: compiling them a few to a unit parses those once.
    # Each file's helpers therefore need names of their own within the program.
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 6)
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
