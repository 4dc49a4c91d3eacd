# The page logic's sources (strixon_app_logic), named once: its library takes
# them all, and the native build (native/CMakeLists.txt) takes the ones that
# need no window.
set(STRIXON_APP_LOGIC_PORTABLE_SOURCES model/EditModel.cpp model/EditHistory.cpp model/MacroPlayers.cpp
                                      model/StatusFit.cpp)
set(STRIXON_APP_LOGIC_SOURCES ${STRIXON_APP_LOGIC_PORTABLE_SOURCES} MainLogic.cpp model/ExchangeText.cpp
                              model/FeedbackText.cpp model/LightingPreview.cpp)
