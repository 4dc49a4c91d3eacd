# The model's sources, named once: its library takes them all, and the native
# build (native/CMakeLists.txt) takes the ones that need no window.
set(STRIXON_MODEL_PORTABLE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ConfigRecord.cpp
    ${CMAKE_CURRENT_LIST_DIR}/IniText.cpp
)
set(STRIXON_MODEL_SOURCES ${STRIXON_MODEL_PORTABLE_SOURCES}
    ${CMAKE_CURRENT_LIST_DIR}/ConfigApply.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ConfigDamage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ConfigIni.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DataFolder.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GroupKeys.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FileInPlace.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FileReplace.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FileVersions.cpp
    ${CMAKE_CURRENT_LIST_DIR}/IniAccess.cpp
    ${CMAKE_CURRENT_LIST_DIR}/IniDocument.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProfileFile.cpp
)
