#pragma once
// What the main window reads from its four skin files, one table per file,
// in the order the controls are made (that order is their Z order). Each row
// names the control (role and first index), the skin section and first key,
// how many consecutive keys it takes, and the look the window gives it. The
// skin checker reads these tables to know which items the window needs, so
// the two cannot drift apart: keep one row per line.
#include <cstdint>

// Settings the main window gives a button after the generic load step.
struct tagBUTTONLOOK {
    int Offset;
    int Alignment; // ALIGN_ of the skin layer: 1 centred, 4 left
    bool TextRect;
    bool Toggle;
    bool Colours;
    uint32_t Normal, Lit, Pressed;
    int FontHeight; // 0 keeps the button's default
};

namespace looks {
constexpr int kCentre = 1;
constexpr int kLeft = 4;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kGrey = 0xC8C8C8;
constexpr uint32_t kDim = 0xA1A1A1;
constexpr uint32_t kRed = 0x0000FF;
// The caption of a disabled button: faint, so that it reads as out of reach.
constexpr uint32_t kFaint = 0x726B68;
} // namespace looks

// OK, cancel, apply and restore defaults.
constexpr tagBUTTONLOOK kCommandLook = {0, looks::kCentre, true, false, true, looks::kWhite, looks::kGrey, looks::kRed,
                                        14};
constexpr tagBUTTONLOOK kGroupLook = {16, looks::kLeft, false, false, false, 0, 0, 0, 0};
constexpr tagBUTTONLOOK kProfileFileLook = {0,           looks::kCentre, true,        false, true,
                                            looks::kDim, looks::kWhite,  looks::kRed, 13};
constexpr tagBUTTONLOOK kTabLook = {0, looks::kCentre, true, true, true, looks::kDim, looks::kWhite, looks::kRed, 16};
// Help, minimise, close and the macro page's save and delete.
constexpr tagBUTTONLOOK kFrameLook = {0, looks::kCentre, true, false, false, 0, 0, 0, 0};
constexpr tagBUTTONLOOK kLabelLook = {5, looks::kLeft, false, false, true, looks::kWhite, looks::kWhite, looks::kWhite,
                                      14};
constexpr tagBUTTONLOOK kFunctionLook = {3, looks::kLeft, false, false, true, looks::kWhite, looks::kGrey, looks::kRed,
                                         0};
// The key tester's toggle: the group buttons' look, flipped by a click.
constexpr tagBUTTONLOOK kTestKeysLook = {16, looks::kLeft, false, true, false, 0, 0, 0, 0};
constexpr tagBUTTONLOOK kRecordLook = {28, looks::kLeft, false, false, false, 0, 0, 0, 0};
constexpr tagBUTTONLOOK kMacroToggleLook = {18, looks::kLeft, false, true, false, 0, 0, 0, 0};
constexpr tagBUTTONLOOK kInsertLook = {0, looks::kLeft, true, false, false, 0, 0, 0, 0};
constexpr tagBUTTONLOOK kMacroNameLook = {0, looks::kCentre, false, false, false, 0, 0, 0, 14};
constexpr tagBUTTONLOOK kOsdLook = {20, looks::kLeft, false, false, true, looks::kWhite, looks::kWhite, looks::kWhite,
                                    14};
constexpr tagBUTTONLOOK kWinKeyLook = {30,           looks::kLeft, false, false, true, looks::kWhite,
                                       looks::kGrey, looks::kRed,  0};
// The status line: left-aligned, filled by the window, as large and as
// light as the labels around it so that what an action did can be read.
constexpr tagBUTTONLOOK kStatusLook = {0, looks::kLeft, false, false, true, looks::kGrey, looks::kGrey, looks::kGrey,
                                       14};
constexpr tagBUTTONLOOK kColorTitleLook = {
    0, looks::kCentre, false, false, true, looks::kWhite, looks::kWhite, looks::kWhite, 0};
constexpr tagBUTTONLOOK kColorLabelLook = {
    0, looks::kLeft, false, false, true, looks::kWhite, looks::kWhite, looks::kWhite, 0};
constexpr tagBUTTONLOOK kStageNameLook = {0,           looks::kLeft, false,       false, true,
                                          looks::kDim, looks::kDim,  looks::kDim, 0};

// The controls of the main window a row can make.
enum class MainItem {
    Ok,
    Cancel,
    Apply,
    GroupButton,
    Import,
    Export,
    Versions,  // optional: a skin without it offers no way back from the window
    ExportAll, // optional, as is ImportAll: the whole set-up in one file
    ImportAll,
    RestoreDefaults,
    Tab,
    Help,
    Minimise,
    Close,
    Undo, // optional, as Redo: the window's edit history, a step at a time
    Redo,
    TextLabel,
    StatusLine, // optional: a skin without it gets no status line
    EnterKey,   // shaped by its own pictures, placed at its item's corner
    KeyButton,  // no caption; position 70 is collapsed under the Enter key
    FunctionLabel,
    KeyPicture, // no caption, its checked flag not applied
    TestKeys,   // optional: the key tester's toggle
    Record,     // its caption is also the idle caption
    DelayCheck,
    MouseChoice,
    InsertClick,
    SaveMacro,
    DeleteMacro,
    MacroName,
    MacroLabel,
    EventList, // the list box of the macro events
    InsertKey,
    SetAllDelays,
    RemoveAllDelays,
    UndoEdit,
    MacroLength,   // caption set by the page: the total of the delays
    MacroKeyCount, // caption set by the page: "n / 40"
    FixedDelay,    // caption set by the page: the fixed recording delay
    ScaleDelays,
    RecordMouse,
    Timeline,       // the macro drawn against time; rectangle only
    RenameMacro,    // optional
    DuplicateMacro, // optional
    ExportMacro,    // optional, as is ImportMacro: one macro to a file of its own and back
    ImportMacro,
    Osd,
    WinKey,
    GroupLabel,
    Intensity, // index is the value - 1; the skin lists them 4, 3, 2, 1
    Pulsation, // index is the value - 1
    ColorEdit, // platform edit: red, green, blue
    Preview,   // rectangle only
    Picker,    // rectangle only
    Swatch,    // no skin item: a fixed grid, cut from the sheets
    ColorLabel,
    StageName, // caption set by the page: the stage the buttons edit
};

enum class SkinSection { ButtonPos, TextPos, KeyPos, MacroDisplay, None };

struct tagMAINSKINITEM {
    MainItem Item;
    int Index; // of the first control the row makes
    SkinSection Section;
    int Key;                   // of the first item read
    int Count;                 // consecutive keys (and controls)
    const tagBUTTONLOOK* Look; // null: no caption
};

// clang-format off
constexpr tagMAINSKINITEM kMainSkinItems[] = {
    {MainItem::Ok, 0, SkinSection::ButtonPos, 1, 1, &kCommandLook},
    {MainItem::Cancel, 0, SkinSection::ButtonPos, 2, 1, &kCommandLook},
    {MainItem::Apply, 0, SkinSection::ButtonPos, 3, 1, &kCommandLook},
    {MainItem::GroupButton, 0, SkinSection::ButtonPos, 4, 3, &kGroupLook},
    {MainItem::Import, 0, SkinSection::ButtonPos, 14, 1, &kProfileFileLook},
    {MainItem::Export, 0, SkinSection::ButtonPos, 15, 1, &kProfileFileLook},
    {MainItem::Versions, 0, SkinSection::ButtonPos, 41, 1, &kProfileFileLook},
    {MainItem::ExportAll, 0, SkinSection::ButtonPos, 42, 1, &kProfileFileLook},
    {MainItem::ImportAll, 0, SkinSection::ButtonPos, 43, 1, &kProfileFileLook},
    {MainItem::RestoreDefaults, 0, SkinSection::ButtonPos, 16, 1, &kCommandLook},
    {MainItem::Tab, 0, SkinSection::ButtonPos, 9, 4, &kTabLook},
    {MainItem::Help, 0, SkinSection::ButtonPos, 17, 1, &kFrameLook},
    {MainItem::Minimise, 0, SkinSection::ButtonPos, 18, 1, &kFrameLook},
    {MainItem::Close, 0, SkinSection::ButtonPos, 19, 1, &kFrameLook},
    {MainItem::Undo, 0, SkinSection::ButtonPos, 50, 1, &kFrameLook},
    {MainItem::Redo, 0, SkinSection::ButtonPos, 51, 1, &kFrameLook},
    {MainItem::TextLabel, 0, SkinSection::TextPos, 1, 1, &kLabelLook},
    {MainItem::StatusLine, 0, SkinSection::TextPos, 2, 1, &kStatusLook},
    {MainItem::EnterKey, 0, SkinSection::KeyPos, 90, 1, nullptr},
    {MainItem::KeyButton, 0, SkinSection::KeyPos, 20, 160, nullptr},
    {MainItem::FunctionLabel, 0, SkinSection::ButtonPos, 20, 1, &kFunctionLook},
    {MainItem::KeyPicture, 0, SkinSection::ButtonPos, 30, 1, nullptr},
    {MainItem::FunctionLabel, 1, SkinSection::ButtonPos, 21, 1, &kFunctionLook},
    {MainItem::KeyPicture, 1, SkinSection::ButtonPos, 31, 1, nullptr},
    {MainItem::FunctionLabel, 2, SkinSection::ButtonPos, 22, 1, &kFunctionLook},
    {MainItem::KeyPicture, 2, SkinSection::ButtonPos, 32, 1, nullptr},
    {MainItem::FunctionLabel, 3, SkinSection::ButtonPos, 23, 1, &kFunctionLook},
    {MainItem::KeyPicture, 3, SkinSection::ButtonPos, 33, 1, nullptr},
    {MainItem::FunctionLabel, 4, SkinSection::ButtonPos, 24, 1, &kFunctionLook},
    {MainItem::KeyPicture, 4, SkinSection::ButtonPos, 34, 1, nullptr},
    {MainItem::FunctionLabel, 5, SkinSection::ButtonPos, 25, 1, &kFunctionLook},
    {MainItem::KeyPicture, 5, SkinSection::ButtonPos, 35, 1, nullptr},
    {MainItem::TestKeys, 0, SkinSection::ButtonPos, 40, 1, &kTestKeysLook},
};

constexpr tagMAINSKINITEM kMacroSkinItems[] = {
    {MainItem::Record, 0, SkinSection::ButtonPos, 1, 1, &kRecordLook},
    {MainItem::DelayCheck, 0, SkinSection::ButtonPos, 2, 1, &kMacroToggleLook},
    {MainItem::MouseChoice, 0, SkinSection::ButtonPos, 3, 3, &kMacroToggleLook},
    {MainItem::InsertClick, 0, SkinSection::ButtonPos, 6, 1, &kInsertLook},
    {MainItem::SaveMacro, 0, SkinSection::ButtonPos, 7, 1, &kFrameLook},
    {MainItem::DeleteMacro, 0, SkinSection::ButtonPos, 8, 1, &kFrameLook},
    {MainItem::MacroName, 0, SkinSection::ButtonPos, 9, 1, &kMacroNameLook},
    {MainItem::MacroLabel, 0, SkinSection::TextPos, 1, 5, &kLabelLook},
    {MainItem::EventList, 0, SkinSection::MacroDisplay, 2, 1, nullptr},
    {MainItem::InsertKey, 0, SkinSection::ButtonPos, 10, 1, &kInsertLook},
    {MainItem::SetAllDelays, 0, SkinSection::ButtonPos, 11, 1, &kInsertLook},
    {MainItem::RemoveAllDelays, 0, SkinSection::ButtonPos, 12, 1, &kInsertLook},
    {MainItem::UndoEdit, 0, SkinSection::ButtonPos, 13, 1, &kInsertLook},
    {MainItem::MacroLength, 0, SkinSection::TextPos, 6, 1, &kLabelLook},
    {MainItem::MacroKeyCount, 0, SkinSection::TextPos, 7, 1, &kLabelLook},
    {MainItem::FixedDelay, 0, SkinSection::ButtonPos, 14, 1, &kInsertLook},
    {MainItem::ScaleDelays, 0, SkinSection::ButtonPos, 15, 1, &kInsertLook},
    {MainItem::RecordMouse, 0, SkinSection::ButtonPos, 16, 1, &kMacroToggleLook},
    {MainItem::ExportMacro, 0, SkinSection::ButtonPos, 19, 1, &kProfileFileLook},
    {MainItem::ImportMacro, 0, SkinSection::ButtonPos, 20, 1, &kProfileFileLook},
    {MainItem::Timeline, 0, SkinSection::MacroDisplay, 3, 1, nullptr},
    {MainItem::RenameMacro, 0, SkinSection::ButtonPos, 17, 1, &kFrameLook},
    {MainItem::DuplicateMacro, 0, SkinSection::ButtonPos, 18, 1, &kFrameLook},
};

constexpr tagMAINSKINITEM kGroupSkinItems[] = {
    {MainItem::Osd, 0, SkinSection::ButtonPos, 1, 1, &kOsdLook},
    {MainItem::WinKey, 0, SkinSection::ButtonPos, 2, 3, &kWinKeyLook},
    {MainItem::GroupLabel, 0, SkinSection::TextPos, 1, 3, &kLabelLook},
};

constexpr tagMAINSKINITEM kColorSkinItems[] = {
    {MainItem::Intensity, 3, SkinSection::ButtonPos, 1, 1, nullptr},
    {MainItem::Intensity, 2, SkinSection::ButtonPos, 2, 1, nullptr},
    {MainItem::Intensity, 1, SkinSection::ButtonPos, 3, 1, nullptr},
    {MainItem::Intensity, 0, SkinSection::ButtonPos, 4, 1, nullptr},
    {MainItem::Pulsation, 0, SkinSection::ButtonPos, 5, 4, nullptr},
    {MainItem::ColorEdit, 0, SkinSection::ButtonPos, 10, 3, nullptr},
    {MainItem::Preview, 0, SkinSection::ButtonPos, 13, 1, nullptr},
    {MainItem::Picker, 0, SkinSection::ButtonPos, 14, 1, nullptr},
    {MainItem::Swatch, 0, SkinSection::None, 0, 48, nullptr},
    {MainItem::ColorLabel, 0, SkinSection::TextPos, 1, 3, &kColorTitleLook},
    {MainItem::ColorLabel, 3, SkinSection::TextPos, 4, 13, &kColorLabelLook},
    {MainItem::StageName, 0, SkinSection::TextPos, 17, 2, &kStageNameLook},
};
// clang-format on
