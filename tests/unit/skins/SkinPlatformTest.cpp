// The shipped skin set and first-run defaults as the platform reads them:
// skin files through the private-profile reader, sheets through GDI+, masks
// and Enter images through the OLE picture loader, config.ini through the INI
// access functions. A file that a Unix-side check finds well-formed but that
// a Windows loader cannot decode fails here.
#include <windows.h>

#include <objbase.h>
#include <ocidl.h>
#include <olectl.h>

#include <gdiplus.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/IniAccess.h"
#include "TestSupport.h"

namespace {

std::wstring SkinsDir()
{
    return testsupport::BinDir() + L"skins\\";
}

struct tagSKINFILE {
    const wchar_t* name;
    const wchar_t* disabledKey;
};

const tagSKINFILE kSkins[] = {
    {L"skin_main", L"Disabled"},   {L"skin_macro", L"Disabled"},        {L"skin_advance", L"Disabled"},
    {L"skin_color", L"Disabled"},  {L"skin_create_macro", L"Disabled"}, {L"skin_singlekey", L"Disable"},
    {L"skin_instant", L"Disable"}, {L"skin_select_macro", L"Disabled"}, {L"skin_warn", L"Disable"},
    {L"menu", L"Disabled"},
};

class GdiplusSession {
public:
    GdiplusSession()
    {
        Gdiplus::GdiplusStartupInput input;
        ok_ = Gdiplus::GdiplusStartup(&token_, &input, nullptr) == Gdiplus::Ok;
    }
    ~GdiplusSession()
    {
        if (ok_)
            Gdiplus::GdiplusShutdown(token_);
    }
    bool ok() const { return ok_; }

private:
    ULONG_PTR token_ = 0;
    bool ok_ = false;
};

// Width and height of an image as GDI+ decodes it; 0 x 0 when it cannot.
SIZE SheetSize(const std::wstring& path)
{
    Gdiplus::Bitmap bitmap(path.c_str(), FALSE);
    if (bitmap.GetLastStatus() != Gdiplus::Ok)
        return SIZE{0, 0};
    return SIZE{static_cast<LONG>(bitmap.GetWidth()), static_cast<LONG>(bitmap.GetHeight())};
}

// What the OLE picture loader makes of a file held in global memory, the way
// the skinned windows load masks and the Enter images: the bitmap's size and
// the colours of the pixels asked for (CLR_INVALID when it cannot load).
struct tagPICTUREREAD {
    SIZE size{0, 0};
    std::vector<COLORREF> pixels;
};

tagPICTUREREAD ReadPicture(const std::wstring& path, const std::vector<POINT>& points = {})
{
    tagPICTUREREAD result;
    result.pixels.assign(points.size(), CLR_INVALID);
    std::string bytes = testsupport::ReadFileBytes(path);
    if (bytes.empty())
        return result;
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    if (!memory)
        return result;
    memcpy(GlobalLock(memory), bytes.data(), bytes.size());
    GlobalUnlock(memory);
    IStream* stream = nullptr;
    if (FAILED(CreateStreamOnHGlobal(memory, TRUE, &stream))) {
        GlobalFree(memory);
        return result;
    }
    IPicture* picture = nullptr;
    if (SUCCEEDED(OleLoadPicture(stream, static_cast<LONG>(bytes.size()), FALSE, IID_IPicture,
                                 reinterpret_cast<void**>(&picture)))) {
        OLE_HANDLE handle = 0;
        short type = 0;
        BITMAP info{};
        if (SUCCEEDED(picture->get_Type(&type)) && type == PICTYPE_BITMAP && SUCCEEDED(picture->get_Handle(&handle))) {
            HBITMAP bitmap = reinterpret_cast<HBITMAP>(static_cast<UINT_PTR>(handle));
            if (GetObjectW(bitmap, sizeof(info), &info))
                result.size = SIZE{info.bmWidth, info.bmHeight};
            HDC dc = CreateCompatibleDC(nullptr);
            HGDIOBJ old = SelectObject(dc, bitmap);
            for (size_t i = 0; i < points.size(); ++i)
                result.pixels[i] = GetPixel(dc, points[i].x, points[i].y);
            SelectObject(dc, old);
            DeleteDC(dc);
        }
        picture->Release();
    }
    stream->Release();
    return result;
}

SIZE PictureSize(const std::wstring& path)
{
    return ReadPicture(path).size;
}

class SkinPlatform : public ::testing::Test {
protected:
    static void SetUpTestSuite() { CoInitialize(nullptr); }
    static void TearDownTestSuite() { CoUninitialize(); }
    GdiplusSession gdiplus_;
};

TEST_F(SkinPlatform, EverySkinFileNamesSheetsThatLoadAtOneSizeAndAMaskOfThatSize)
{
    ASSERT_TRUE(gdiplus_.ok());
    for (const auto& skin : kSkins) {
        SCOPED_TRACE(skin.name);
        std::wstring ini = SkinsDir() + skin.name + L".ini";
        ASSERT_TRUE(testsupport::FileExists(ini));
        std::vector<SIZE> sizes;
        for (const wchar_t* key : {L"Main", L"Down", L"Over", skin.disabledKey}) {
            std::wstring file = ReadIniString(ini, L"Screen", key, L"");
            ASSERT_FALSE(file.empty()) << key;
            sizes.push_back(SheetSize(SkinsDir() + file));
            EXPECT_GT(sizes.back().cx, 0) << key;
            EXPECT_EQ(sizes.back().cx, sizes.front().cx) << key;
            EXPECT_EQ(sizes.back().cy, sizes.front().cy) << key;
        }
        SIZE mask = PictureSize(SkinsDir() + ReadIniString(ini, L"Screen", L"Mask", L""));
        EXPECT_EQ(mask.cx, sizes.front().cx);
        EXPECT_EQ(mask.cy, sizes.front().cy);
    }
}

TEST_F(SkinPlatform, LoadersKeepTheExactColoursThatRegionsAndPickingRelyOn)
{
    ASSERT_TRUE(gdiplus_.ok());
    // The window outline takes exactly white as outside: a loader that
    // shifted colours would lose the outline.
    tagPICTUREREAD mask = ReadPicture(SkinsDir() + L"main_mask.bmp", {{0, 0}, {450, 290}});
    EXPECT_EQ(mask.pixels[0], RGB(255, 255, 255));
    EXPECT_EQ(mask.pixels[1], RGB(0, 0, 0));
    // The Enter key is cut by the colour of its pixel (0, 0), which must
    // differ from the cap itself.
    tagPICTUREREAD enter = ReadPicture(SkinsDir() + L"enter_n.bmp", {{0, 0}, {37, 15}});
    EXPECT_NE(enter.pixels[0], enter.pixels[1]);
    // Swatch 5 (column 5, row 0) is 0, 128, 251 through GDI+ as well: no
    // colour management or gamma on the way.
    Gdiplus::Bitmap sheet((SkinsDir() + L"color_normal.png").c_str(), FALSE);
    ASSERT_EQ(sheet.GetLastStatus(), Gdiplus::Ok);
    Gdiplus::Color colour;
    ASSERT_EQ(sheet.GetPixel(68 + 26 * 5 + 11, 327 + 10, &colour), Gdiplus::Ok);
    EXPECT_EQ(colour.GetR(), 0);
    EXPECT_EQ(colour.GetG(), 128);
    EXPECT_EQ(colour.GetB(), 251);
}

TEST_F(SkinPlatform, FixedImagesLoadWithTheirLoaders)
{
    ASSERT_TRUE(gdiplus_.ok());
    for (const wchar_t* name : {L"enter_n.bmp", L"enter_o.bmp", L"enter_d.bmp"}) {
        SCOPED_TRACE(name);
        SIZE size = PictureSize(SkinsDir() + name);
        EXPECT_GT(size.cx, 0);
        EXPECT_GT(size.cy, 0);
    }
    for (const wchar_t* name : {L"menu_n.png", L"menu_o.png", L"menu_d.png", L"menu_normal.png", L"menu_over.png",
                                L"menu_down.png", L"profile_normal.png", L"profile_over.png", L"profile_down.png",
                                L"button_menu_n.jpg", L"button_menu_n2.jpg"}) {
        SCOPED_TRACE(name);
        EXPECT_GT(SheetSize(SkinsDir() + name).cx, 0);
    }
}

TEST_F(SkinPlatform, ItemsAndTextsReadBackThroughThePlatform)
{
    // One sample of each kind of entry: the reader must see plain values, not
    // a byte-order mark or a stray encoding.
    std::wstring main = SkinsDir() + L"skin_main.ini";
    EXPECT_EQ(ReadIniString(main, L"BUTTONPOS", L"1", L"").rfind(L"OK,", 0), 0u);
    EXPECT_EQ(ReadIniString(main, L"KEYPOS", L"90", L"").rfind(L"Enter,", 0), 0u);
    EXPECT_EQ(ReadIniString(main, L"Qarvo_STRING", L"20", L""), L"Profile");
    EXPECT_FALSE(ReadIniString(SkinsDir() + L"skin_warn.ini", L"WARNSTRING", L"5", L"").empty());
}

// Factory values of one group as the first-run config.ini must hold them.
void ExpectFactoryGroup(const std::wstring& ini, int group, int ledColor)
{
    std::wstring section = L"GROUP" + std::to_wstring(group);
    const wchar_t* s = section.c_str();
    SCOPED_TRACE(section);
    EXPECT_EQ(ReadIniInt(ini, s, L"WinKey", -9), 0);
    EXPECT_EQ(ReadIniInt(ini, s, L"LedStage", -9), 3);
    const int led[5] = {1, 2, 3, 4, 4};
    const int flash[5] = {1, 1, 1, 1, 4};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(ReadIniInt(ini, s, (L"LEDState" + std::to_wstring(i + 1)).c_str(), -9), led[i]);
        EXPECT_EQ(ReadIniInt(ini, s, (L"FlashState" + std::to_wstring(i + 1)).c_str(), -9), flash[i]);
    }
    EXPECT_EQ(ReadIniInt(ini, s, L"LedColor", -9), ledColor);
    EXPECT_EQ(ReadIniString(ini, s, L"App", L"missing"), L"");
    for (int k = 1; k <= 160; ++k) {
        EXPECT_EQ(ReadIniInt(ini, s, (L"Key" + std::to_wstring(k)).c_str(), -9), 0) << k;
    }
    for (int k = 1; k <= 6; ++k) {
        std::wstring n = std::to_wstring(k);
        EXPECT_EQ(ReadIniInt(ini, s, (L"ButtonFunc" + n).c_str(), -9), 0);
        EXPECT_EQ(ReadIniInt(ini, s, (L"AdvFunc" + n).c_str(), -9), 0);
        EXPECT_EQ(ReadIniInt(ini, s, (L"KeyNumber" + n).c_str(), -9), 0);
        EXPECT_EQ(ReadIniString(ini, s, (L"MacroName" + n).c_str(), L"missing"), L"");
        EXPECT_EQ(ReadIniString(ini, s, (L"Path" + n).c_str(), L"missing"), L"");
        unsigned char info[160];
        memset(info, 0xAB, sizeof(info));
        EXPECT_TRUE(ReadIniStruct(ini, s, (L"KeyInfo" + n).c_str(), info, sizeof(info)));
        EXPECT_EQ(std::string(reinterpret_cast<char*>(info), sizeof(info)), std::string(sizeof(info), '\0'));
    }
}

TEST(FirstRunDefaults, ConfigIniHoldsTheFactoryValuesOfEveryKey)
{
    std::wstring ini = testsupport::BinDir() + L"config.ini";
    ASSERT_TRUE(testsupport::FileExists(ini));
    EXPECT_EQ(ReadIniInt(ini, L"Setting", L"Profile", -9), 0);
    EXPECT_EQ(ReadIniInt(ini, L"Setting", L"TrayEnabled", -9), 1);
    EXPECT_EQ(ReadIniInt(ini, L"Setting", L"OSDEnabled", -9), 1);
    ExpectFactoryGroup(ini, 0, 16777215);
    ExpectFactoryGroup(ini, 1, 255);
    ExpectFactoryGroup(ini, 2, 16711680);
}

TEST(FirstRunDefaults, MacroListStartsEmpty)
{
    std::wstring ini = testsupport::BinDir() + L"macrolist.ini";
    ASSERT_TRUE(testsupport::FileExists(ini));
    EXPECT_EQ(ReadIniInt(ini, L"Setting", L"Count", -9), 0);
}

} // namespace
