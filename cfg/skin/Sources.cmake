# The skin layer's sources, named once: its library takes them all, and the
# native build (native/CMakeLists.txt) takes the ones that need no window.
set(STRIXON_SKIN_PORTABLE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SkinItem.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SkinMask.cpp
)
set(STRIXON_SKIN_SOURCES ${STRIXON_SKIN_PORTABLE_SOURCES}
    ${CMAKE_CURRENT_LIST_DIR}/BitmapBtn.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BmpMenu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BmpMenuItemList.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BmpMenuWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CellGrid.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CellGridAccessible.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CellGridInput.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CellGridPaint.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ClrEdit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FocusMark.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ImageHeader.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ItemsAccessible.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ListBoxAccessible.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ListBoxEx.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OutlineFocusMark.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SkinControl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SkinDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SkinFiles.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SkinImages.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SkinLoad.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SkinSheets.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SubBmpMenu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WarningDlg.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WindowSkin.cpp
)
