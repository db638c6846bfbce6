# Install rules: the framework's libraries as the exported set vyn::, the headers a host needs under one include
# root, the resource bundle, and the package configuration for find_package(vyn CONFIG).
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(VYN_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/vyn)
set(VYN_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/vyn)
set(VYN_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/vyn)

# The platform stand-ins are the phone a host runs on: all of them, with all their headers.
vyn_collect_targets(${PROJECT_SOURCE_DIR}/platform platform_targets)
# vyn::vyn is what a host links (cmake/VynEmbedding.cmake); the framework without it is vyn::framework.
set_target_properties(vyn PROPERTIES EXPORT_NAME framework)
install(TARGETS ${platform_targets} vyncore vynapp vyn vyn_embedded
        EXPORT vynTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        INCLUDES DESTINATION ${VYN_INSTALL_INCLUDEDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/platform/ DESTINATION ${VYN_INSTALL_INCLUDEDIR} FILES_MATCHING PATTERN "*.hpp")

# vyn_header_closure(<variable> ROOTS folders... ENTRIES headers...): the headers under ROOTS that the ENTRIES
# (named relative to a root) include with #include "...", directly or through one another, as
# "<root-relative path>" items. Includes that resolve to none of the ROOTS (the platform's, the system's) are
# not followed.
function(vyn_header_closure variable)
    cmake_parse_arguments(ARG "" "" "ROOTS;ENTRIES" ${ARGN})
    set(pending ${ARG_ENTRIES})
    set(found "")
    while(pending)
        list(POP_FRONT pending name)
        if(name IN_LIST found)
            continue()
        endif()
        set(file "")
        foreach(root IN LISTS ARG_ROOTS)
            if(EXISTS ${root}/${name})
                set(file ${root}/${name})
                break()
            endif()
        endforeach()
        if(NOT file)
            continue()
        endif()
        list(APPEND found ${name})
        file(STRINGS ${file} includes REGEX "^#include \"[^\"]+\"")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" included "${line}")
            list(APPEND pending ${included})
        endforeach()
    endwhile()
    set(${variable} ${found} PARENT_SCOPE)
endfunction()

# Of the framework's own headers, those the entry points include, directly or through others.
vyn_header_closure(framework_headers
    ROOTS ${PROJECT_SOURCE_DIR}/app ${PROJECT_SOURCE_DIR}/shared/include
    ENTRIES SDK/VynSdkManager.hpp UIKit/Fonts/ZFontLoader.hpp)
foreach(header IN LISTS framework_headers)
    foreach(root ${PROJECT_SOURCE_DIR}/app ${PROJECT_SOURCE_DIR}/shared/include)
        if(EXISTS ${root}/${header})
            cmake_path(GET header PARENT_PATH folder)
            install(FILES ${root}/${header} DESTINATION ${VYN_INSTALL_INCLUDEDIR}/${folder})
            break()
        endif()
    endforeach()
endforeach()

install(DIRECTORY ${VYN_BUNDLE_DIR} DESTINATION ${VYN_INSTALL_DATADIR})
install(EXPORT vynTargets NAMESPACE vyn:: DESTINATION ${VYN_INSTALL_CMAKEDIR})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/vynConfig.cmake.in
    ${PROJECT_BINARY_DIR}/vynConfig.cmake
    INSTALL_DESTINATION ${VYN_INSTALL_CMAKEDIR}
    PATH_VARS VYN_INSTALL_DATADIR)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/vynConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/vynConfig.cmake ${PROJECT_BINARY_DIR}/vynConfigVersion.cmake
              ${PROJECT_SOURCE_DIR}/cmake/VynResourceFolder.cpp.in
        DESTINATION ${VYN_INSTALL_CMAKEDIR})
install(FILES ${PROJECT_SOURCE_DIR}/THIRD-PARTY-NOTICES DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vyn)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/LICENSES DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vyn)
