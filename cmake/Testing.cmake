# Test helpers. Every test that runs a Windows program goes through the Wine
# runner (the cross-compiling emulator) and needs the "wine" fixture, which
# starts Xvfb and one wineserver for the whole ctest run and stops them after.
enable_testing()

if(NOT TARGET gtest)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endif()

add_test(NAME wine_session_start COMMAND ${CMAKE_BINARY_DIR}/wine-run --start)
set_tests_properties(wine_session_start PROPERTIES FIXTURES_SETUP wine)
add_test(NAME wine_session_stop COMMAND ${CMAKE_BINARY_DIR}/wine-run --stop)
set_tests_properties(wine_session_stop PROPERTIES FIXTURES_CLEANUP wine)

# A Windows path for a build-tree path: Wine maps the Unix root to drive Z:.
function(strixon_win_path out unix_path)
    string(REPLACE "/" "\\" p "${unix_path}")
    set(${out} "Z:${p}" PARENT_SCOPE)
endfunction()

strixon_win_path(STRIXON_BIN_WIN ${STRIXON_BIN})
strixon_win_path(STRIXON_SOURCE_WIN ${CMAKE_SOURCE_DIR})

# strixon_add_test(NAME <name> SOURCES <files...> [LIBS <libs...>]
#                  [DISPLAY] [TIMEOUT <s>])
# Builds a GoogleTest program and registers it as one ctest test run under
# Wine. DISPLAY marks tests that need the X display to themselves (focus,
# xdotool, screen-wide overlays): they never run alongside each other.
# Tests find the build and source trees through STRIXON_BIN and STRIXON_SOURCE
# (Windows paths) in their environment.
function(strixon_add_test)
    cmake_parse_arguments(T "DISPLAY" "NAME;TIMEOUT" "SOURCES;LIBS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} gmock gtest)
    target_include_directories(${T_NAME} PRIVATE ${CMAKE_SOURCE_DIR}/tests/common)
    set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    strixon_warnings(${T_NAME})
    target_link_libraries(${T_NAME} PRIVATE strixon_testmain)
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 300)
    endif()
    set_tests_properties(${T_NAME} PROPERTIES
        FIXTURES_REQUIRED wine
        TIMEOUT ${T_TIMEOUT}
        ENVIRONMENT "STRIXON_BIN=${STRIXON_BIN_WIN};STRIXON_SOURCE=${STRIXON_SOURCE_WIN}")
    if(T_DISPLAY)
        # Windows on the display may carry the configuration program's title,
        # which the driver-host tests count on being absent or their own.
        set_tests_properties(${T_NAME} PROPERTIES RESOURCE_LOCK "display;driver_host_windows")
    endif()
endfunction()

# strixon_add_script_test(NAME <name> COMMAND <cmd...> [DISPLAY] [TIMEOUT <s>])
# A test driven from the Unix side (end-to-end scripts, xdotool): it gets the
# Wine runner and the build folders in its environment.
function(strixon_add_script_test)
    cmake_parse_arguments(T "DISPLAY" "NAME;TIMEOUT" "COMMAND" ${ARGN})
    add_test(NAME ${T_NAME} COMMAND ${T_COMMAND})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 300)
    endif()
    set_tests_properties(${T_NAME} PROPERTIES
        FIXTURES_REQUIRED wine
        TIMEOUT ${T_TIMEOUT}
        ENVIRONMENT "WINE_RUN=${CMAKE_BINARY_DIR}/wine-run;BUILD_DIR=${CMAKE_BINARY_DIR};BIN_DIR=${STRIXON_BIN};SOURCE_DIR=${CMAKE_SOURCE_DIR};STRIXON_BIN=${STRIXON_BIN_WIN};STRIXON_SOURCE=${STRIXON_SOURCE_WIN}")
    if(T_DISPLAY)
        # Windows on the display may carry the configuration program's title,
        # which the driver-host tests count on being absent or their own.
        set_tests_properties(${T_NAME} PROPERTIES RESOURCE_LOCK "display;driver_host_windows")
    endif()
endfunction()

# strixon_add_test_folders(<folder>...): the test folders below this one, by
# name. A folder that holds a CMakeLists.txt but is not named stops the
# configure step instead of being left out of the suite without a word.
function(strixon_add_test_folders)
    foreach(folder IN LISTS ARGN)
        add_subdirectory(${folder})
    endforeach()
    file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
    foreach(child IN LISTS children)
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt AND NOT child IN_LIST ARGN)
            file(RELATIVE_PATH here ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
            message(FATAL_ERROR "${here}/${child} has a CMakeLists.txt but is not named in ${here}/CMakeLists.txt")
        endif()
    endforeach()
endfunction()
