# The input logic's sources, named once: its library takes them all, and the
# native build (native/CMakeLists.txt) takes the ones that need no window.
set(STRIXON_INPUT_PORTABLE_SOURCES KeyCodes.cpp MacroDelayEdits.cpp MacroEditModel.cpp MacroEvent.cpp MacroNames.cpp
                                   MacroRecorder.cpp)
set(STRIXON_INPUT_SOURCES ${STRIXON_INPUT_PORTABLE_SOURCES} HookBinding.cpp InputPlatform.cpp MacroArrivals.cpp
                          MacroEditing.cpp MacroFiles.cpp MacroTimeline.cpp SetupFile.cpp)
