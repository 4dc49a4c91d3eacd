# The input logic's sources, named once: its library takes them all, and the
# native build (native/CMakeLists.txt) takes the ones that need no window.
set(STRIXON_INPUT_PORTABLE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/KeyCodes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MacroDelayEdits.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MacroEditModel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MacroEvent.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MacroNames.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MacroRecorder.cpp
)
set(STRIXON_INPUT_SOURCES ${STRIXON_INPUT_PORTABLE_SOURCES}
    ${CMAKE_CURRENT_LIST_DIR}/HookBinding.cpp
    ${CMAKE_CURRENT_LIST_DIR}/InputPlatform.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MacroEditing.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MacroFiles.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MacroTimeline.cpp
)
