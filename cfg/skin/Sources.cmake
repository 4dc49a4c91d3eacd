# The skin layer's sources, named once: its library takes them all, and the
# native build (native/CMakeLists.txt) takes the ones that need no window.
set(STRIXON_SKIN_PORTABLE_SOURCES DialogPlacement.cpp PackedPixels.cpp SkinItem.cpp SkinMask.cpp)
set(STRIXON_SKIN_SOURCES ${STRIXON_SKIN_PORTABLE_SOURCES} BitmapBtn.cpp ButtonCaption.cpp ButtonLooks.cpp BmpMenu.cpp
                         BmpMenuItemList.cpp BmpMenuWindow.cpp CellGrid.cpp CellGridAccessible.cpp CellGridInput.cpp
                         CellGridPaint.cpp ClrEdit.cpp FocusMark.cpp ImageHeader.cpp ItemsAccessible.cpp KeepClear.cpp
                         ListBoxAccessible.cpp ListBoxEx.cpp OutlineFocusMark.cpp PackedSheet.cpp SkinControl.cpp
                         SkinDialog.cpp SkinFiles.cpp SkinImages.cpp SkinLoad.cpp SkinSheets.cpp SubBmpMenu.cpp
                         WarningDlg.cpp WindowSkin.cpp)
