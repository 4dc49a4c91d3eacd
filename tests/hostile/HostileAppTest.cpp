// The main window and the model readers against damaged files, broken skins
// and forged private messages. The program and data folders sit side by side
// in one scratch root, so a snapshot of the root without the data folder
// shows anything written where it must not be.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <thread>
#include <memory>

#include "skin/BmpMenu.h"
#include "model/ConfigApply.h"
#include "model/ConfigIni.h"
#include "model/DataFolder.h"
#include "HostileSupport.h"
#include "inputdlg/InputDlgConstants.h"
#include "skin/ListBoxEx.h"
#include "MacroProbe.h"
#include "MainWindowFixture.h"
#include "model/ProfileFile.h"
#include "TestSupport.h"

namespace {

// The hook library's key message (the input layer's constants clash with the
// model's in one translation unit).
constexpr UINT WM_HOOK_KEY = WM_USER + 10;

using hostile::DamagedVariants;
using hostile::Difference;
using hostile::IniProblem;
using hostile::TakeSnapshot;
using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;

// Every .ini the program left in the data folder (and below) must be whole.
void ExpectDataFilesWhole(const std::wstring& data)
{
    for (const auto& [path, info] : TakeSnapshot(data)) {
        if (path.size() > 4 && _wcsicmp(path.c_str() + path.size() - 4, L".ini") == 0 && info.first > 0) {
            // A damaged file the test wrote and the program never rewrote
            // is not the program's fault; the caller restores those first.
            EXPECT_EQ(IniProblem(data + path), "") << std::string(path.begin(), path.end());
        }
    }
}

// Cancels, from another thread, every visible dialog the owner comes to own
// while the object lives.
class DialogCanceller {
public:
    explicit DialogCanceller(HWND owner)
        : m_thread([this, owner] {
              while (!m_stop) {
                  HWND w = nullptr;
                  while ((w = FindWindowExW(nullptr, w, L"#32770", nullptr)) != nullptr)
                      if (GetWindow(w, GW_OWNER) == owner && IsWindowVisible(w))
                          PostMessageW(w, WM_COMMAND, IDCANCEL, 0);
                  Sleep(50); // another thread's windows give this one nothing to wait on
              }
          })
    {
    }
    ~DialogCanceller()
    {
        m_stop = true;
        m_thread.join();
    }

private:
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

class HostileApp : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_oldProgram = GetProgramFolder();
        m_oldData = GetDataFolder();
        program = root.File(L"program\\");
        data = root.File(L"data\\");
        CreateDirectoryW(program.c_str(), nullptr);
        CreateDirectoryW(data.c_str(), nullptr);
        CreateDirectoryW((data + L"Macros\\").c_str(), nullptr);
        apptest::WriteFixtureSkins(program);
        SetProgramFolder(program);
        SetDataFolder(data);
        // A good config.ini of the model's own making, the base of the
        // damaged variants.
        tagCONFIGDATA cfg{};
        ReadConfigIni(cfg, data + L"config.ini");
        WriteConfigIni(cfg, data + L"config.ini");
        goodConfig = ReadFileBytes(data + L"config.ini");
        DeleteFileW((data + L"config.ini").c_str());
    }
    void TearDown() override
    {
        dlg.reset();
        SetProgramFolder(m_oldProgram);
        SetDataFolder(m_oldData);
    }

    // Creates and shows the main window; true when it exists afterwards.
    bool Open()
    {
        dlg = std::make_unique<CDTCfgDlg>(model, tagSTARTUPFOLDERS{program, data}, &host);
        if (!dlg->CreateModeless(nullptr))
            return false;
        ShowWindow(dlg->Hwnd(), SW_SHOW);
        Settle();
        return IsWindow(dlg->Hwnd()) != FALSE;
    }
    void Settle()
    {
        testsupport::PumpPending();
        if (dlg && dlg->Hwnd()) {
            InvalidateRect(dlg->Hwnd(), nullptr, TRUE);
            UpdateWindow(dlg->Hwnd());
        }
        testsupport::PumpPending();
    }
    // Shows a page as a user does, by its tab (0..3: keys, macros, groups,
    // lighting).
    void ShowTab(int tab)
    {
        // Every damage here leaves the tabs where the fixture puts them.
        const CBitmapBtn* button = apptest::FindTab(dlg->Hwnd(), tab);
        EXPECT_NE(button, nullptr) << "tab " << tab;
        if (button)
            SendMessageW(button->Hwnd(), BM_CLICK, 0, 0);
        testsupport::PumpPending();
    }
    static int TabOf(unsigned page) { return static_cast<int>(page - PAGE_MAIN); }
    hostile::Snapshot Outside() const { return TakeSnapshot(root.Path(), L"data\\"); }

    testsupport::TempFolder root;
    std::wstring program, data;
    std::string goodConfig;
    apptest::RecordingHostLink host;
    EditModel model;
    std::unique_ptr<CDTCfgDlg> dlg;

private:
    std::wstring m_oldProgram, m_oldData;
};

// Damaged config.ini: the model reads something, an apply then writes keys
// that read back as what was applied (the private-profile functions keep
// the lines they cannot parse, so the file is only as whole as it was), and
// the main window opens on it, applies, and writes nothing outside the data
// folder.
TEST_F(HostileApp, DamagedConfigIsReadAppliedAndOpened)
{
    const std::wstring file = data + L"config.ini";
    // With the file gone, apply makes a whole one of its own.
    {
        tagCONFIGDATA working{}, saved{};
        ReadConfigIni(working, file);
        saved.OSDEnabled = !working.OSDEnabled;
        ApplyConfig(working, saved, host, file);
        EXPECT_EQ(IniProblem(file), "");
    }
    for (const auto& blob : DamagedVariants(goodConfig)) {
        SCOPED_TRACE(blob.name);
        WriteFileBytes(file, blob.bytes);
        tagCONFIGDATA working{}, saved{};
        ReadConfigIni(working, file);
        // saved differs from working, so everything is written.
        saved.OSDEnabled = !working.OSDEnabled;
        ApplyConfig(working, saved, host, file);
        tagCONFIGDATA back{};
        ReadConfigIni(back, file);
        EXPECT_EQ(memcmp(&back, &working, sizeof back), 0) << "an apply must read back as written";

        WriteFileBytes(file, blob.bytes);
        const auto before = Outside();
        ASSERT_TRUE(Open());
        for (int tab : {3, 1, 2, 0})
            ShowTab(tab);
        Settle();
        const int group = model.Working().Profile;
        EXPECT_TRUE(group >= 0 && group < kGroupCount) << group;
        // A change, so that the apply writes the whole record.
        model.ToggleOsd();
        SendMessageW(apptest::FindFrameControls(dlg->Hwnd()).Apply.Hwnd(), BM_CLICK, 0, 0);
        testsupport::PumpPending();
        EXPECT_TRUE(IsWindow(dlg->Hwnd()));
        ReadConfigIni(back, file);
        const tagCONFIGDATA& kept = model.Saved();
        EXPECT_EQ(back.Profile, kept.Profile);
        EXPECT_EQ(back.OSDEnabled, kept.OSDEnabled);
        EXPECT_EQ(back.TrayEnabled, kept.TrayEnabled);
        EXPECT_EQ(memcmp(&back.Group[group], &kept.Group[group], sizeof back.Group[group]), 0)
            << "the window's apply must read back as saved";
        dlg.reset();
        EXPECT_EQ(Difference(before, Outside()), L"");
    }
}

// A damaged profile imports as something, never past its fields.
TEST_F(HostileApp, DamagedProfileFileIsRead)
{
    tagGROUPCONFIG good{};
    const std::wstring file = root.File(L"profile.ini");
    WriteProfileFile(file, good);
    for (const auto& blob : DamagedVariants(ReadFileBytes(file))) {
        SCOPED_TRACE(blob.name);
        WriteFileBytes(file, blob.bytes);
        struct Guarded {
            tagGROUPCONFIG group;
            unsigned char tail[64];
        } g;
        memset(&g, 0xA5, sizeof g);
        ReadProfileFile(file, 1, g.group);
        for (unsigned char c : g.tail)
            ASSERT_EQ(c, 0xA5) << "written past the record";
        // What was read exports again as a whole file.
        const std::wstring out = root.File(L"export.ini");
        DeleteFileW(out.c_str());
        WriteProfileFile(out, g.group);
        EXPECT_EQ(IniProblem(out), "");
    }
}

// Damaged macro files: listed, loaded or refused, converted to at most 80
// events, and the main window opens with them in its list.
TEST_F(HostileApp, DamagedMacroFilesAreLoadedOrRefused)
{
    ASSERT_TRUE(hostile::WriteEmptyMacro(L"good"));
    const std::string good = ReadFileBytes(hostile::MacroPath(L"good"));
    for (const auto& blob : DamagedVariants(good)) {
        SCOPED_TRACE(blob.name);
        WriteFileBytes(hostile::MacroPath(L"bad"), blob.bytes);
        const hostile::MacroProbe p = hostile::ProbeMacro(L"bad");
        EXPECT_TRUE(p.listed);
        EXPECT_TRUE(p.loaded || p.bufferUntouched) << "a failed load leaves the buffer";
        EXPECT_LE(p.count, 80);
    }
    const auto before = Outside();
    ASSERT_TRUE(Open());
    ShowTab(1);
    Settle();
    EXPECT_TRUE(IsWindow(dlg->Hwnd()));
    dlg.reset();
    EXPECT_EQ(Difference(before, Outside()), L"");
}

// Broken skins: missing and undecodable images, items without commas or
// with thousands of them. The window still opens and paints every page,
// unless its own picture is gone: then it is not made at all, and says so.
struct SkinDamage {
    const char* name;
    void (*apply)(const std::wstring& skins);
    bool opens = true;
};

void SetItem(const std::wstring& skins, const wchar_t* section, const wchar_t* key, const std::wstring& value)
{
    WritePrivateProfileStringW(section, key, value.c_str(), (skins + L"skin_main.ini").c_str());
}

const SkinDamage kSkinDamage[] = {
    {"missing main sheet", [](const std::wstring& s) { DeleteFileW((s + L"main_main.bmp").c_str()); }, false},
    {"missing mask", [](const std::wstring& s) { DeleteFileW((s + L"main_mask.bmp").c_str()); }},
    {"undecodable sheets",
     [](const std::wstring& s) {
         for (const wchar_t* f : {L"main_main.bmp", L"main_over.bmp", L"macro_down.bmp", L"color_main.bmp"})
             WriteFileBytes(s + f, "BM\x10\x00garbage" + std::string(300, '\x7F'));
     },
     false},
    {"undecodable mask",
     [](const std::wstring& s) { WriteFileBytes(s + L"main_mask.bmp", "BM" + std::string(54, '\xFF')); }},
    {"truncated sheet",
     [](const std::wstring& s) {
         const std::string b = ReadFileBytes(s + L"main_main.bmp");
         WriteFileBytes(s + L"main_main.bmp", b.substr(0, b.size() / 3));
     },
     false},
    {"missing key picture", [](const std::wstring& s) { DeleteFileW((s + L"enter_o.bmp").c_str()); }},
    {"no commas",
     [](const std::wstring& s) {
         SetItem(s, L"BUTTONPOS", L"1", L"OK");
         SetItem(s, L"KEYPOS", L"90", L"Enter");
         SetItem(s, L"TEXTPOS", L"1", L"");
     }},
    {"thousands of commas",
     [](const std::wstring& s) {
         SetItem(s, L"BUTTONPOS", L"3", L"Apply" + std::wstring(5000, L','));
         SetItem(s, L"KEYPOS", L"20", L"Key,1,2,3,4" + std::wstring(3000, L','));
         std::wstring numbers;
         for (int i = 0; i < 3000; ++i)
             numbers += L"99999999999,";
         SetItem(s, L"KEYPOS", L"21", numbers);
     }},
    {"huge and negative numbers",
     [](const std::wstring& s) {
         SetItem(s, L"BUTTONPOS", L"4", L"G1,-2147483648,2147483647,-5,99999999999,x,TRUE");
         SetItem(s, L"KEYPOS", L"90", L"Enter,2147483647,2147483647,2147483647,2147483647,,TRUE");
     }},
    {"skin file missing", [](const std::wstring& s) { DeleteFileW((s + L"skin_color.ini").c_str()); }},
};

TEST_F(HostileApp, BrokenSkinStillOpens)
{
    for (const SkinDamage& damage : kSkinDamage) {
        SCOPED_TRACE(damage.name);
        testsupport::RemoveTree(program + L"skins");
        apptest::WriteFixtureSkins(program);
        damage.apply(program + L"skins\\");
        const auto before = Outside();
        if (!damage.opens) {
            EXPECT_FALSE(Open());
            EXPECT_TRUE(dlg->SkinUnusable());
            dlg.reset();
            EXPECT_EQ(Difference(before, Outside()), L"");
            continue;
        }
        ASSERT_TRUE(Open());
        for (unsigned page : {PAGE_MACRO, PAGE_ADVANCE, PAGE_COLOR, PAGE_MAIN}) {
            ShowTab(TabOf(page));
            Settle();
        }
        EXPECT_TRUE(IsWindow(dlg->Hwnd()));
        dlg.reset();
        EXPECT_EQ(Difference(before, Outside()), L"");
    }
}

// Forged private messages with every kind of out-of-range parameter, on
// every page: the window stays, writes only whole files in its data folder.
TEST_F(HostileApp, ForgedPrivateMessagesAreSurvived)
{
    WriteFileBytes(data + L"config.ini", goodConfig);
    ASSERT_TRUE(hostile::WriteEmptyMacro(L"one"));
    const auto before = Outside();
    ASSERT_TRUE(Open());
    // A forged choice may open a modal dialog; it is cancelled as a user would.
    DialogCanceller canceller(dlg->Hwnd());
    const UINT messages[] = {WM_LISTBOX_RCLICK, WM_BMPMENU_SELECT, WM_HOOK_KEY, WM_MACRONAME_SELECT,
                             WM_MACROEDIT_SELECT};
    const uintptr_t values[] = {0,    1,      2,       3,       5,          16,          17,          80,
                                1000, 0xFFFF, 0x10000, 0x10005, 0x7FFFFFFF, 0x80000000u, 0xFFFFFFFEu, 0xFFFFFFFFu};
    for (unsigned page : {PAGE_MAIN, PAGE_MACRO, PAGE_ADVANCE, PAGE_COLOR}) {
        ShowTab(TabOf(page));
        for (UINT msg : messages) {
            for (uintptr_t w : values) {
                // lParam stays a plain number: no receiver may read it as a
                // pointer from another process.
                for (uintptr_t l : {uintptr_t(0), uintptr_t(1), uintptr_t(0xFFFFFFFFu), w}) {
                    SendMessageW(dlg->Hwnd(), msg, w, static_cast<LPARAM>(l));
                    testsupport::PumpPending();
                }
                ASSERT_TRUE(IsWindow(dlg->Hwnd())) << std::hex << msg << " " << w;
            }
        }
    }
    Settle();
    EXPECT_TRUE(IsWindow(dlg->Hwnd()));
    dlg.reset();
    EXPECT_EQ(Difference(before, Outside()), L"");
    ExpectDataFilesWhole(data);
}

// A forged cascade choice that names no sub-item of an open bitmap menu.
TEST_F(HostileApp, ForgedSubSelectionToABitmapMenu)
{
    const std::wstring sheet = root.File(L"menu.bmp");
    apptest::WriteBmp(sheet, 120, 80, [](int, int) { return RGB(50, 50, 50); });
    BmpMenuItems().Clear();
    CBmpMenu menu;
    menu.SetItemImages(sheet, sheet, sheet, sheet);
    menu.SetSubItemImages(sheet, sheet, sheet, sheet);
    menu.m_x = 50;
    menu.m_y = 50;
    ASSERT_TRUE(menu.AppendItem(L"A", 1));
    ASSERT_TRUE(menu.AppendItem(L"B", 2));
    ASSERT_TRUE(menu.AppendSubItem(1, L"B1", 3));
    ASSERT_TRUE(Open());
    ASSERT_TRUE(menu.Create(dlg->Hwnd()));
    const uintptr_t values[] = {0, 1, 2, 0xFFFF, 0x10000, 0x10001, 0x7FFFFFFF, 0x80000000u, 0xFFFFFFFFu};
    for (uintptr_t w : values)
        for (uintptr_t l : values)
            SendMessageW(menu.Hwnd(), WM_BMPMENU_SUBSELECT, w, static_cast<LPARAM>(l));
    testsupport::PumpPending();
    EXPECT_TRUE(IsWindow(menu.Hwnd()));
    EXPECT_TRUE(IsWindow(dlg->Hwnd()));
}

} // namespace

// A flood of driver-host messages: each kind is handled once for a burst, so
// a click queued behind a thousand of them is not starved, and the one
// refresh shows what the file holds at the end.
TEST_F(HostileApp, DriverHostFloodsAreHandledOnceAndDoNotStarveAClick)
{
    tagCONFIGDATA cfg;
    InitConfigData(cfg);
    SanitizeConfigData(cfg, cfg);
    WriteConfigIni(cfg, data + L"config.ini");
    ASSERT_TRUE(Open());
    cfg.Profile = 2;
    cfg.Group[2].LedColor = 0x00FF00;
    WriteConfigIni(cfg, data + L"config.ini");
    for (UINT msg : {WM_CFG_PROFILE_CHANGED, WM_CFG_LIGHTING_CHANGED}) {
        for (int i = 0; i < 1000; ++i)
            ASSERT_TRUE(PostMessageW(dlg->Hwnd(), msg, 0, 0));
    }
    PostMessageW(apptest::FindFrameControls(dlg->Hwnd()).Tabs[1].Hwnd(), BM_CLICK, 0, 0);

    // The first of each kind takes the rest of its kind off the queue; the
    // click stays queued behind them.
    MSG m;
    for (UINT msg : {WM_CFG_PROFILE_CHANGED, WM_CFG_LIGHTING_CHANGED}) {
        ASSERT_TRUE(PeekMessageW(&m, dlg->Hwnd(), msg, msg, PM_REMOVE));
        DispatchMessageW(&m);
        EXPECT_FALSE(PeekMessageW(&m, dlg->Hwnd(), msg, msg, PM_NOREMOVE)) << msg;
    }
    EXPECT_EQ(model.Working().Profile, 2);
    EXPECT_EQ(model.Working().Group[2].LedColor, 0x00FF00u);
    EXPECT_TRUE(
        PeekMessageW(&m, apptest::FindFrameControls(dlg->Hwnd()).Tabs[1].Hwnd(), BM_CLICK, BM_CLICK, PM_NOREMOVE));
    testsupport::PumpPending();
    EXPECT_EQ(apptest::ShownPage(dlg->Hwnd()), PAGE_MACRO) << "the click took effect";
    EXPECT_TRUE(apptest::FindFrameControls(dlg->Hwnd()).GroupButtons[2].GetCheck());

    // A message that comes alone is handled as before.
    cfg.Profile = 1;
    WriteConfigIni(cfg, data + L"config.ini");
    PostMessageW(dlg->Hwnd(), WM_CFG_PROFILE_CHANGED, 0, 0);
    testsupport::PumpPending();
    EXPECT_EQ(model.Working().Profile, 1);
    EXPECT_TRUE(apptest::FindFrameControls(dlg->Hwnd()).GroupButtons[1].GetCheck());
}
