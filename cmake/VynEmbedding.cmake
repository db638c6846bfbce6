# vyn::vyn: what a host links, taken in with add_subdirectory or find_package. Beyond the framework it compiles one
# small source into the host program that names the folder holding the framework's resource bundle as the
# program's main bundle, so the screens find their fonts and images without any setting
# (cmake/VynResourceFolder.cpp.in).
add_library(vyn_embedded INTERFACE)
set_target_properties(vyn_embedded PROPERTIES EXPORT_NAME vyn)
target_link_libraries(vyn_embedded INTERFACE vyn)
target_compile_features(vyn_embedded INTERFACE cxx_std_20)
# A framework built with the sanitizers needs their run-time libraries in the program.
if(VYN_SANITIZE)
    target_link_options(vyn_embedded INTERFACE -fsanitize=address,undefined)
endif()
set(VYN_RESOURCE_FOLDER ${PROJECT_BINARY_DIR})
configure_file(${PROJECT_SOURCE_DIR}/cmake/VynResourceFolder.cpp.in ${PROJECT_BINARY_DIR}/VynResourceFolder.cpp
               @ONLY)
target_sources(vyn_embedded INTERFACE $<BUILD_INTERFACE:${PROJECT_BINARY_DIR}/VynResourceFolder.cpp>)
add_dependencies(vyn_embedded vyn_bundle)
add_library(vyn::vyn ALIAS vyn_embedded)
