# The display's core sources, named once: osd_core takes them, and so does
# the native build (native/CMakeLists.txt), as none of them needs a window.
set(OSD_CORE_SOURCES OsdCommand.cpp OsdLayout.cpp OsdLogic.cpp OsdPixels.cpp)
