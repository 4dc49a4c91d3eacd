# The layer table: which project libraries each library and program may use.
# Layers point one way: app -> (input dialogs, skin) -> (input logic, model)
# -> win -> winbase; the on-screen display, the hook library and the tools
# reach nothing of the configuration program but the shared window base
# (the driver-host stand-in reads config.ini through the model).
#
# strixon_check_layers() runs when the build is configured and stops it when
#   - a library links a project library that its row does not name, or
#   - a source includes a header of a library outside its row's reach (the
#     rows it names, and theirs, and so on): a lower layer reaching up;
#   - a library or program of the product has no row.
# cmake/layercheck.py does the include part; docs/ARCHITECTURE.md draws the
# same graph.
set(STRIXON_LAYERS
    "strixon_winbase:"
    "strixon_manifest:"
    "strixon_res:"
    "strixon_win:strixon_winbase"
    "strixon_model:"
    "strixon_input:strixon_model"
    "strixon_skin:strixon_win strixon_model strixon_res"
    "strixon_input_dlg:strixon_input strixon_skin strixon_win"
    "strixon_app_logic:strixon_model strixon_input"
    "strixon_app:strixon_app_logic strixon_input_dlg strixon_skin strixon_input strixon_model strixon_win strixon_res"
    "StrixonCfg:strixon_app strixon_res strixon_manifest"
    "osd_core:"
    "osd_resources:"
    "osd_windows:osd_core strixon_winbase"
    "OSD:osd_windows osd_resources strixon_manifest"
    "Tapline:"
    "osdsend_args:osd_core"
    "OsdSend:osdsend_args strixon_manifest"
    "DriveHostSim:strixon_model strixon_manifest")

# The folders whose targets are the product; tests and benchmarks may link
# anything.
set(STRIXON_PRODUCT_DIRS winbase cfg/win cfg/model cfg/input cfg/inputdlg cfg/skin cfg/res cfg/app osd hooklib
    tools/drivehost tools/osdsend)

function(_strixon_json_list out)
    set(items "")
    foreach(item IN LISTS ARGN)
        list(APPEND items "\"${item}\"")
    endforeach()
    list(JOIN items ", " joined)
    set(${out} "[${joined}]" PARENT_SCOPE)
endfunction()

# The project libraries a target names among its links.
function(_strixon_project_links target known out)
    set(found "")
    foreach(prop LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
        get_target_property(type ${target} TYPE)
        if(prop STREQUAL "LINK_LIBRARIES" AND type STREQUAL "INTERFACE_LIBRARY")
            continue()
        endif()
        get_target_property(libs ${target} ${prop})
        if(NOT libs)
            continue()
        endif()
        foreach(lib IN LISTS libs)
            if(lib IN_LIST known AND NOT lib IN_LIST found)
                list(APPEND found ${lib})
            endif()
        endforeach()
    endforeach()
    # An object library's objects given as sources count as a link too.
    get_target_property(sources ${target} SOURCES)
    foreach(src IN LISTS sources)
        if(src MATCHES "^\\$<TARGET_OBJECTS:([^>]+)>$")
            set(lib ${CMAKE_MATCH_1})
            if(lib IN_LIST known AND NOT lib IN_LIST found)
                list(APPEND found ${lib})
            endif()
        endif()
    endforeach()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

function(_strixon_sources target out)
    get_target_property(sources ${target} SOURCES)
    get_target_property(dir ${target} SOURCE_DIR)
    set(paths "")
    foreach(src IN LISTS sources)
        if(src MATCHES "^\\$<")
            continue()
        endif()
        if(NOT IS_ABSOLUTE ${src})
            set(src ${dir}/${src})
        endif()
        if(src MATCHES "\\.(cpp|c|h|rc)$")
            list(APPEND paths ${src})
        endif()
    endforeach()
    set(${out} ${paths} PARENT_SCOPE)
endfunction()

# Writes the manifest for cmake/layercheck.py; ROOTS are the folders whose
# headers belong to the table's libraries.
function(strixon_write_layer_manifest file)
    set(names "")
    foreach(row IN LISTS STRIXON_LAYERS)
        string(REGEX REPLACE ":.*" "" name "${row}")
        list(APPEND names ${name})
    endforeach()
    set(entries "")
    foreach(row IN LISTS STRIXON_LAYERS)
        string(REGEX REPLACE ":.*" "" name "${row}")
        string(REGEX REPLACE "^[^:]*:" "" allowed "${row}")
        separate_arguments(allowed)
        if(NOT TARGET ${name})
            message(FATAL_ERROR "The layer table names ${name}, which the build does not define")
        endif()
        _strixon_project_links(${name} "${names}" links)
        _strixon_sources(${name} sources)
        _strixon_json_list(j_links ${links})
        _strixon_json_list(j_allowed ${allowed})
        _strixon_json_list(j_sources ${sources})
        list(APPEND entries "\"${name}\": {\"links\": ${j_links}, \"allowed\": ${j_allowed}, \"sources\": ${j_sources}}")
    endforeach()
    list(JOIN entries ",\n    " j_entries)
    set(roots "")
    foreach(dir IN LISTS STRIXON_PRODUCT_DIRS)
        list(APPEND roots ${CMAKE_SOURCE_DIR}/${dir})
    endforeach()
    _strixon_json_list(j_roots ${roots})
    _strixon_json_list(j_qualified ${CMAKE_SOURCE_DIR}/cfg ${CMAKE_SOURCE_DIR}/cfg/app ${CMAKE_SOURCE_DIR})
    file(WRITE ${file} "{\n  \"source_dir\": \"${CMAKE_SOURCE_DIR}\",\n  \"roots\": ${j_roots},\n"
                       "  \"qualified_roots\": ${j_qualified},\n  \"libraries\": {\n    ${j_entries}\n  }\n}\n")
endfunction()

# Every library and program made in a product folder has a row.
function(_strixon_check_rows)
    set(names "")
    foreach(row IN LISTS STRIXON_LAYERS)
        string(REGEX REPLACE ":.*" "" name "${row}")
        list(APPEND names ${name})
    endforeach()
    foreach(dir IN LISTS STRIXON_PRODUCT_DIRS)
        get_property(targets DIRECTORY ${CMAKE_SOURCE_DIR}/${dir} PROPERTY BUILDSYSTEM_TARGETS)
        foreach(t IN LISTS targets)
            get_target_property(type ${t} TYPE)
            if(type MATCHES "LIBRARY|EXECUTABLE" AND NOT t IN_LIST names)
                message(FATAL_ERROR "${t} (${dir}) has no row in the layer table of cmake/Layers.cmake")
            endif()
        endforeach()
    endforeach()
endfunction()

function(strixon_check_layers)
    _strixon_check_rows()
    set(manifest ${CMAKE_BINARY_DIR}/layers.json)
    strixon_write_layer_manifest(${manifest})
    execute_process(COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/cmake/layercheck.py ${manifest}
                    RESULT_VARIABLE result OUTPUT_VARIABLE report ERROR_VARIABLE report)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "The layers do not keep to cmake/Layers.cmake:\n${report}")
    endif()
endfunction()
