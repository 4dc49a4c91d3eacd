# The model's sources, named once: its library takes them all, and the native
# build (native/CMakeLists.txt) takes the ones that need no window.
set(STRIXON_MODEL_PORTABLE_SOURCES ConfigRecord.cpp IniText.cpp)
set(STRIXON_MODEL_SOURCES ${STRIXON_MODEL_PORTABLE_SOURCES} ConfigApply.cpp ConfigDamage.cpp ConfigIni.cpp
                          DataFolder.cpp GroupKeys.cpp FileInPlace.cpp FileReplace.cpp FileVersions.cpp IniAccess.cpp
                          IniDocument.cpp ProfileFile.cpp)
