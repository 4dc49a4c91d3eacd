// The built StrixonCfg.exe, copied into a scratch program folder, started on
// hostile skin images: a mask and an Enter key whose outlines would take
// tens of thousands of rectangles, and a small PNG that declares a picture
// of 8000 x 8000. It opens its window, answers and keeps every outline
// within the cap; a main picture that gives no usable window (the bomb's
// among them) is named in a message and the program ends.
#include <gtest/gtest.h>

#include <shlobj.h>

#include <functional>
#include <string>
#include <vector>

#include "HostileSupport.h"
#include "ProcessWindows.h"
#include "skin/SkinMask.h"
#include "TestSupport.h"

namespace {

using testsupport::FindProcessWindow;
using testsupport::PumpUntil;

constexpr wchar_t kTitle[] = L"Strixon_Driver_Config";

std::string Le16(uint32_t v)
{
    return {char(v), char(v >> 8)};
}
std::string Le32(uint32_t v)
{
    return {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
}
std::string Be32(uint32_t v)
{
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

// A 1-bit BMP (palette black, white) whose pixel is white where white(x, y).
std::string MonoBmp(int width, int height, const std::function<bool(int, int)>& white)
{
    const int stride = ((width + 31) / 32) * 4;
    std::string bits;
    for (int y = height - 1; y >= 0; --y) {
        std::string row(static_cast<size_t>(stride), '\0');
        for (int x = 0; x < width; ++x)
            if (white(x, y))
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
        bits += row;
    }
    const uint32_t offset = 14 + 40 + 8;
    std::string file = "BM" + Le32(offset + static_cast<uint32_t>(bits.size())) + Le32(0) + Le32(offset);
    file += Le32(40) + Le32(width) + Le32(height) + Le16(1) + Le16(1) + Le32(0) +
            Le32(static_cast<uint32_t>(bits.size())) + Le32(2835) + Le32(2835) + Le32(2) + Le32(0);
    file += std::string("\0\0\0\0\xFF\xFF\xFF\0", 8);
    return file + bits;
}

uint32_t Crc32(const std::string& bytes)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : bytes) {
        crc ^= b;
        for (int i = 0; i < 8; ++i)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::string Chunk(const char* type, const std::string& data)
{
    const std::string body = type + data;
    return Be32(static_cast<uint32_t>(data.size())) + body + Be32(Crc32(body));
}

// Deflate of `length` zero bytes in one block of fixed codes: a literal 0,
// then copies of 258 bytes at distance 1; the rest as literals.
std::string DeflateZeros(size_t length)
{
    std::string out;
    uint32_t buffer = 0;
    int bits = 0;
    auto put = [&](uint32_t value, int count) { // least significant bit first
        for (int i = 0; i < count; ++i) {
            buffer |= ((value >> i) & 1u) << bits;
            if (++bits == 8) {
                out += static_cast<char>(buffer);
                buffer = 0;
                bits = 0;
            }
        }
    };
    auto code = [&](uint32_t value, int count) { // Huffman codes go most significant bit first
        for (int i = count - 1; i >= 0; --i)
            put((value >> i) & 1u, 1);
    };
    put(1, 1);     // last block
    put(1, 2);     // fixed codes
    code(0x30, 8); // literal 0
    size_t left = length - 1;
    for (; left >= 258; left -= 258) {
        code(0xC5, 8); // length 258
        code(0, 5);    // distance 1
    }
    for (; left > 0; --left)
        code(0x30, 8);
    code(0, 7); // end of block
    if (bits)
        out += static_cast<char>(buffer);
    return out;
}

// A valid PNG of 8000 x 8000 one-bit grey pixels, all black: about 50 KB.
std::string PngBomb()
{
    const uint32_t side = 8000;
    const size_t raw = static_cast<size_t>(side) * (1 + side / 8);
    // Adler-32 of zeros: a stays 1, b grows by 1 per byte.
    const uint32_t adler = static_cast<uint32_t>((raw % 65521u) << 16) | 1u;
    const std::string zlib = std::string("\x78\x01", 2) + DeflateZeros(raw) + Be32(adler);
    const std::string header = Be32(side) + Be32(side) + std::string("\x01\x00\x00\x00\x00", 5);
    return std::string("\x89PNG\r\n\x1A\n", 8) + Chunk("IHDR", header) + Chunk("IDAT", zlib) + Chunk("IEND", "");
}

std::wstring IniValue(const std::wstring& ini, const wchar_t* section, const wchar_t* key)
{
    wchar_t value[512] = {};
    GetPrivateProfileStringW(section, key, L"", value, 512, ini.c_str());
    return value;
}

void CopyTree(const std::wstring& from, const std::wstring& to)
{
    CreateDirectoryW(to.c_str(), nullptr);
    WIN32_FIND_DATAW found = {};
    HANDLE search = FindFirstFileW((from + L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        const std::wstring name = found.cFileName;
        if (name == L"." || name == L"..")
            continue;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            if (name != L"tests")
                CopyTree(from + name + L"\\", to + name + L"\\");
        } else {
            CopyFileW((from + name).c_str(), (to + name).c_str(), FALSE);
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

DWORD RegionRects(HWND window)
{
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    DWORD count = 0;
    if (GetWindowRgn(window, region) != ERROR) {
        DWORD bytes = GetRegionData(region, 0, nullptr);
        std::vector<char> data(bytes);
        if (bytes && GetRegionData(region, bytes, reinterpret_cast<RGNDATA*>(data.data())))
            count = reinterpret_cast<RGNDATA*>(data.data())->rdh.nCount;
    }
    DeleteObject(region);
    return count;
}

BOOL CALLBACK FindKeyGrid(HWND child, LPARAM found)
{
    wchar_t cls[64] = {};
    GetClassNameW(child, cls, 64);
    wchar_t text[16] = {};
    GetWindowTextW(child, text, 16);
    // The lighting page's grids are of the same class.
    if (lstrcmpW(cls, L"Skin Cell Grid") != 0 || lstrcmpW(text, L"Keys") != 0)
        return TRUE;
    *reinterpret_cast<HWND*>(found) = child;
    return FALSE;
}

class HostileSkin : public testing::Test {
protected:
    void SetUp() override
    {
        m_program = m_temp.File(L"program\\");
        CopyTree(testsupport::BinDir(), m_program);
        m_skins = m_program + L"skins\\";
    }
    std::wstring SkinImage(const wchar_t* skin, const wchar_t* key) const
    {
        return m_skins + IniValue(m_skins + skin + L".ini", L"Screen", key);
    }

    // Starts the copy of the program.
    PROCESS_INFORMATION Start() const
    {
        const std::wstring exe = m_program + L"StrixonCfg.exe";
        std::wstring cmd = L"\"" + exe + L"\"";
        STARTUPINFOW si = {};
        si.cb = sizeof si;
        PROCESS_INFORMATION pi = {};
        EXPECT_TRUE(
            CreateProcessW(exe.c_str(), &cmd[0], nullptr, nullptr, FALSE, 0, nullptr, m_program.c_str(), &si, &pi));
        return pi;
    }

    // Ends the process unless it has ended, and lets go of it.
    static void End(const PROCESS_INFORMATION& pi)
    {
        if (WaitForSingleObject(pi.hProcess, 0) != WAIT_OBJECT_0) {
            TerminateProcess(pi.hProcess, 1);
            WaitForSingleObject(pi.hProcess, 5000);
        }
        CloseHandle(pi.hThread);
        CloseHandle(pi.hProcess);
    }

    // Starts the copy, waits for its main window and checks that it answers;
    // the window, or null. The process is ended afterwards in every case.
    void RunProgram(const std::function<void(HWND)>& check)
    {
        const PROCESS_INFORMATION pi = Start();
        ASSERT_NE(pi.hProcess, nullptr);
        HWND wnd = nullptr;
        auto exited = [&] { return WaitForSingleObject(pi.hProcess, 0) == WAIT_OBJECT_0; };
        PumpUntil(
            [&] { return (wnd = FindProcessWindow(nullptr, kTitle, pi.dwProcessId, true)) != nullptr || exited(); },
            60000);
        DWORD code = STILL_ACTIVE;
        GetExitCodeProcess(pi.hProcess, &code);
        EXPECT_NE(wnd, nullptr) << "no window; exit code " << code;
        if (wnd) {
            DWORD_PTR answer = 0;
            EXPECT_TRUE(SendMessageTimeoutW(wnd, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 10000, &answer));
            check(wnd);
            PostMessageW(wnd, WM_CLOSE, 0, 0);
            EXPECT_TRUE(PumpUntil(exited, 30000));
        }
        End(pi);
    }

    hostile::FileBackup m_config{hostile::PrefixDataFolder() + L"config.ini"};
    testsupport::TempFolder m_temp;
    std::wstring m_program;
    std::wstring m_skins;
};

TEST_F(HostileSkin, MaskOfAlternatingRowsStillOpensTheWindow)
{
    // The top 73 rows alternate pixels in a checkerboard, the rest is
    // outside: 32,850 runs, none of two rows alike.
    testsupport::WriteFileBytes(SkinImage(L"skin_main", L"Mask"),
                                MonoBmp(900, 600, [](int x, int y) { return y >= 73 || (x + y) % 2 == 1; }));
    RunProgram([](HWND wnd) {
        const DWORD rects = RegionRects(wnd);
        EXPECT_GT(rects, 0u);
        EXPECT_LE(rects, MASK_OUTLINE_MAX_RECTS);
    });
}

TEST_F(HostileSkin, CheckerboardEnterKeyStillOpensTheWindow)
{
    testsupport::WriteFileBytes(m_skins + L"enter_n.bmp",
                                MonoBmp(900, 600, [](int x, int y) { return (x + y) % 2 == 1; }));
    // The outline's cap itself is held by the key grid's window test; here
    // the program must come up and answer the mouse over the key at once.
    RunProgram([](HWND wnd) {
        HWND grid = nullptr;
        EnumChildWindows(wnd, FindKeyGrid, reinterpret_cast<LPARAM>(&grid));
        ASSERT_NE(grid, nullptr);
        RECT box = {};
        GetWindowRect(grid, &box);
        DWORD_PTR hit = 0;
        for (POINT pt : {POINT{box.right - 2, box.bottom - 2}, POINT{box.right - 3, box.bottom - 2}}) {
            EXPECT_NE(SendMessageTimeoutW(grid, WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y), SMTO_ABORTIFHUNG, 5000, &hit),
                      0);
            EXPECT_TRUE(hit == HTCLIENT || hit == static_cast<DWORD_PTR>(HTTRANSPARENT));
        }
    });
}

std::string OneByOneBmp()
{
    return MonoBmp(1, 1, [](int, int) { return true; });
}

TEST_F(HostileSkin, MainSheetThatGivesNoUsableWindowIsNamedInAMessageAndTheProgramEnds)
{
    const std::wstring sheet = SkinImage(L"skin_main", L"Main");
    const std::string good = testsupport::ReadFileBytes(sheet);
    ASSERT_FALSE(good.empty());
    const std::string bomb = PngBomb();
    ASSERT_LT(bomb.size(), 100u * 1024u);
    struct Case {
        const char* Name;
        const std::string* Bytes; // null: no file
    };
    const std::string empty;
    const std::string tiny = OneByOneBmp();
    for (const Case& c : {Case{"missing", nullptr}, Case{"empty", &empty}, Case{"1 x 1", &tiny},
                          Case{"declaring 8000 x 8000", &bomb}}) {
        SCOPED_TRACE(c.Name);
        DeleteFileW(sheet.c_str());
        if (c.Bytes)
            testsupport::WriteFileBytes(sheet, *c.Bytes);
        const PROCESS_INFORMATION pi = Start();
        ASSERT_NE(pi.hProcess, nullptr);
        auto exited = [&] { return WaitForSingleObject(pi.hProcess, 0) == WAIT_OBJECT_0; };
        HWND box = nullptr;
        PumpUntil(
            [&] { return (box = FindProcessWindow(L"#32770", nullptr, pi.dwProcessId, true)) != nullptr || exited(); },
            60000);
        ASSERT_NE(box, nullptr) << "no message";
        wchar_t text[1024] = {};
        DWORD_PTR length = 0;
        SendMessageTimeoutW(GetDlgItem(box, 0xFFFF), WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG,
                            5000, &length);
        std::wstring said(text), folder(m_skins);
        CharLowerW(&said[0]);
        CharLowerW(&folder[0]);
        EXPECT_NE(said.find(folder), std::wstring::npos) << testing::PrintToString(std::wstring(text));
        EXPECT_EQ(FindProcessWindow(nullptr, kTitle, pi.dwProcessId, false), nullptr)
            << "no window that cannot be seen";
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        EXPECT_TRUE(PumpUntil(exited, 30000));
        DWORD code = STILL_ACTIVE;
        GetExitCodeProcess(pi.hProcess, &code);
        EXPECT_NE(code, 0u);
        EXPECT_NE(code, STILL_ACTIVE);
        End(pi);
    }
    // The shipped sheet opens the window again.
    testsupport::WriteFileBytes(sheet, good);
    RunProgram([](HWND wnd) {
        RECT rect = {};
        GetWindowRect(wnd, &rect);
        EXPECT_GT(rect.right - rect.left, 1);
    });
}

} // namespace
