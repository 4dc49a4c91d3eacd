# The display's core sources, named once: osd_core takes them, and so does
# the native build (native/CMakeLists.txt), as none of them needs a window.
set(OSD_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/OsdCommand.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OsdLayout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OsdLogic.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OsdPixels.cpp
)
