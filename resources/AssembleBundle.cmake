# Runs at build time (cmake -P): fills every bundle folder in BUNDLE_DIRS ("|"-separated).
set(staging ${WORK_DIR}/staging)
file(REMOVE_RECURSE ${staging})
file(MAKE_DIRECTORY ${staging})

file(GLOB images ${SOURCE_DIR}/images/*.svg)
file(COPY ${images} ${SOURCE_DIR}/RUKMapStyle.json DESTINATION ${staging})

file(STRINGS ${SOURCE_DIR}/fonts.txt font_lines REGEX "^[^#]")
foreach(line IN LISTS font_lines)
    separate_arguments(parts UNIX_COMMAND "${line}")
    list(GET parts 0 source)
    list(GET parts 1 target)
    list(LENGTH parts count)
    if(NOT EXISTS ${FONT_PACKAGE_DIR}/${source})
        message(STATUS "VYNBundle: ${target} missing (run npm ci)")
    elseif(count GREATER 2 AND PYTHON)
        list(GET parts 2 postscript)
        execute_process(COMMAND ${PYTHON} ${SOURCE_DIR}/scripts/name_font.py ${FONT_PACKAGE_DIR}/${source}
                                ${staging}/${target} ${postscript} OUTPUT_QUIET ERROR_QUIET)
    else()
        file(COPY_FILE ${FONT_PACKAGE_DIR}/${source} ${staging}/${target})
    endif()
endforeach()

if(PYTHON)
    execute_process(COMMAND ${PYTHON} ${SOURCE_DIR}/scripts/make_loader_gif.py ${staging}/ZLoader.gif)
    execute_process(COMMAND ${PYTHON} ${SOURCE_DIR}/scripts/build_icon_font.py ${staging}/z-icons.ttf
                    OUTPUT_QUIET)
endif()

string(REPLACE "|" ";" bundles "${BUNDLE_DIRS}")
foreach(bundle IN LISTS bundles)
    file(REMOVE_RECURSE ${bundle})
    file(MAKE_DIRECTORY ${bundle})
    file(GLOB staged ${staging}/*)
    file(COPY ${staged} DESTINATION ${bundle})
endforeach()
