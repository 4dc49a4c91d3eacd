// The built OSD.exe fed WM_COPYDATA of every size from nothing to well past
// one command record, with random bytes: it answers each and keeps running.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "osd/OsdCommand.h"
#include "osd/OsdConstants.h"
#include "ProcessWindows.h"
#include "TestSupport.h"

namespace {

constexpr DWORD kStartMs = 20000;

using testsupport::FindProcessWindow;

// Any tag: the sender's own business.
LRESULT SendBytes(HWND wnd, const void* data, DWORD size)
{
    return testsupport::SendCopyData(wnd, data, size, size * 7919u);
}

// The display started and its main window found.
class RunningOsd {
public:
    RunningOsd()
    {
        if (m_process.Started())
            testsupport::PumpUntil(
                [&] { return (m_wnd = FindProcessWindow(osd::kMainClassName, m_process.Id())) != nullptr; }, kStartMs);
    }
    HWND Wnd() const { return m_wnd; }
    const testsupport::ChildProcess& Process() const { return m_process; }
    // Whether a text shows: the text window stays between commands, hidden.
    bool TextShown() const
    {
        HWND text = FindProcessWindow(osd::kTextClassName, m_process.Id());
        return text && IsWindowVisible(text);
    }
    // Overlay windows of the process, by their classes; with shownOnly,
    // those on the screen (a hidden one is kept for the next command).
    int OverlayCount(bool shownOnly = false) const
    {
        struct Count {
            DWORD pid;
            bool shownOnly;
            int n;
        } count = {m_process.Id(), shownOnly, 0};
        EnumWindows(
            [](HWND w, LPARAM lp) WINAPI -> BOOL {
                auto* c = reinterpret_cast<Count*>(lp);
                DWORD owner = 0;
                GetWindowThreadProcessId(w, &owner);
                wchar_t name[64] = {};
                GetClassNameW(w, name, 64);
                const std::wstring cls = name;
                if (owner == c->pid && (!c->shownOnly || IsWindowVisible(w)) &&
                    (cls == osd::kTextClassName || cls == osd::kBarClassName || cls == osd::kPictureClassName ||
                     cls == osd::kSliderClassName))
                    ++c->n;
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&count));
        return count.n;
    }
    // Quits by command and waits for the end.
    bool Quit() const
    {
        tagOSDCOMMAND quit{};
        quit.Kind = osd::kKindQuit;
        return SendBytes(m_wnd, &quit, sizeof quit) == 1 &&
               testsupport::PumpUntil([&] { return m_process.Exited(); }, 10000);
    }

private:
    testsupport::ChildProcess m_process{L"OSD.exe"};
    HWND m_wnd = nullptr;
};

// The answer within a bound far above any real one; a display that spins on
// a record gives 0 here instead of hanging the test.
LRESULT SendWithin(HWND wnd, const void* data, DWORD size, UINT ms)
{
    COPYDATASTRUCT cds = {};
    cds.cbData = size;
    cds.lpData = const_cast<void*>(data);
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutW(wnd, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds), SMTO_ABORTIFHUNG, ms, &answer))
        return 0;
    return static_cast<LRESULT>(answer);
}

tagOSDCOMMAND TextRecord(const std::u16string& text, int32_t height)
{
    tagOSDCOMMAND c{};
    osd::SetOsdField(c.Text, text);
    osd::SetOsdField(c.FontFace, u"Arial");
    c.Level = 5;
    c.Color = 0x0000FF;
    c.FontHeight = height;
    return c;
}

TEST(HostileOsd, HugeTextsAnswerAndKeepTheDisplayUp)
{
    RunningOsd osd;
    ASSERT_TRUE(osd.Wnd());
    std::u16string lines;
    for (int i = 0; i < 13; ++i)
        lines += (i ? u"\n" : u"") + std::u16string(20, u'W');
    const struct {
        const char* name;
        tagOSDCOMMAND record;
    } cases[] = {
        {"200 W at 100", TextRecord(std::u16string(200, u'W'), 100)},
        {"160 W at 100", TextRecord(std::u16string(160, u'W'), 100)},
        {"13 lines of 20 W at 100", TextRecord(lines, 100)},
        {"255 W at 1000", TextRecord(std::u16string(255, u'W'), 1000)},
        {"255 W at -100000", TextRecord(std::u16string(255, u'W'), -100000)},
        {"255 W at INT_MAX", TextRecord(std::u16string(255, u'W'), INT32_MAX)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SendWithin(osd.Wnd(), &c.record, sizeof c.record, 5000), 1) << c.name;
        ASSERT_FALSE(osd.Process().Exited()) << c.name << ": ended with " << osd.Process().ExitCode();
        // Answering again at once shows the first record did not leave the
        // display busy (nor the X server it draws through).
        DWORD_PTR answer = 0;
        EXPECT_TRUE(SendMessageTimeoutW(osd.Wnd(), WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &answer)) << c.name;
        EXPECT_LE(osd.OverlayCount(), 4) << c.name;
    }
    EXPECT_TRUE(osd.Quit());
}

TEST(HostileOsd, CopyDataLargerThanARecordOrWithoutData)
{
    RunningOsd osd;
    ASSERT_TRUE(osd.Wnd());
    const tagOSDCOMMAND shown = TextRecord(u"Shown", 40);
    ASSERT_EQ(SendWithin(osd.Wnd(), &shown, sizeof shown, 5000), 1);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return osd.TextShown(); }, 5000));

    // A whole record followed by more bytes is not a record: nothing changes.
    std::vector<char> larger(sizeof(tagOSDCOMMAND) + 4096, 0);
    const tagOSDCOMMAND hide = TextRecord(u"", 40);
    memcpy(larger.data(), &hide, sizeof hide);
    EXPECT_EQ(SendWithin(osd.Wnd(), larger.data(), static_cast<DWORD>(larger.size()), 5000), 1);
    // No data at all, with and without a size.
    EXPECT_EQ(SendWithin(osd.Wnd(), nullptr, 0, 5000), 1);
    EXPECT_EQ(SendWithin(osd.Wnd(), nullptr, sizeof(tagOSDCOMMAND), 5000), 1);
    COPYDATASTRUCT none = {};
    none.cbData = 0;
    none.lpData = nullptr;
    DWORD_PTR answer = 0;
    EXPECT_TRUE(SendMessageTimeoutW(osd.Wnd(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&none), SMTO_ABORTIFHUNG, 5000,
                                    &answer));
    EXPECT_EQ(answer, 1u);
    EXPECT_FALSE(osd.Process().Exited());
    EXPECT_TRUE(osd.TextShown()) << "a record that was none hid the text";
    EXPECT_TRUE(osd.Quit());
}

// A random display command: texts of random characters, lengths and line
// breaks in the faces a sender might name, every kind but quit, and levels,
// heights and time-outs from the whole range with the edges made likely.
tagOSDCOMMAND RandomRecord(std::mt19937& rng)
{
    auto pick = [&](std::initializer_list<int32_t> edges) {
        std::vector<int32_t> v(edges);
        return rng() % 3 ? static_cast<int32_t>(rng()) : v[rng() % v.size()];
    };
    tagOSDCOMMAND c{};
    std::u16string text;
    const size_t length = rng() % 4 ? rng() % 40 : rng() % 256;
    for (size_t i = 0; i < length; ++i) {
        const uint32_t r = rng() % 16;
        text += r == 0   ? u'\n'
                : r == 1 ? static_cast<char16_t>(rng() % 0xFFFF + 1)
                         : static_cast<char16_t>(u' ' + rng() % 95);
    }
    if (rng() % 8 == 0)
        text = rng() % 2 ? std::u16string(osd::kGammaCurveName) : std::u16string(osd::kColorTemperatureName);
    osd::SetOsdField(c.Text, text);
    const char16_t* faces[] = {u"Arial", u"system", u"", u"No Such Face", u"Courier New"};
    osd::SetOsdField(c.FontFace, faces[rng() % 5]);
    c.Level = pick({-1, 0, 1, 32, 33, INT32_MIN, INT32_MAX});
    c.TimeoutMs = rng() % 2 ? 0 : static_cast<int32_t>(rng() % 50);
    c.Kind = static_cast<int32_t>(rng() % 4);
    if (c.Kind == osd::kKindQuit)
        c.Kind = 0;
    c.Color = rng();
    c.FontHeight = pick({0, 1, 10, 40, 100, 1000, -100, INT32_MIN, INT32_MAX});
    return c;
}

// Random records, one after another as fast as they are answered. Every one
// is answered, the display stays up, never shows more than its four overlays,
// and still obeys at the end. The count is what runs in under a minute
// under Wine, where every text record sends a screen-wide picture to the X
// server; a longer run finds nothing this one does not.
TEST(HostileOsd, ManyRandomRecordsAreEachAnswered)
{
    constexpr int kRecords = 3000;
    RunningOsd osd;
    ASSERT_TRUE(osd.Wnd());
    std::mt19937 rng(20260);
    int unanswered = 0;
    for (int i = 0; i < kRecords && unanswered <= 5; ++i) {
        const tagOSDCOMMAND c = RandomRecord(rng);
        if (SendWithin(osd.Wnd(), &c, sizeof c, 5000) != 1) {
            ++unanswered;
            ADD_FAILURE() << "record " << i << " not answered";
        }
        if (i % 500 == 0) {
            ASSERT_FALSE(osd.Process().Exited()) << "ended at record " << i;
            EXPECT_LE(osd.OverlayCount(), 4) << "at record " << i;
        }
    }
    EXPECT_EQ(unanswered, 0);
    EXPECT_LE(osd.OverlayCount(), 4);
    // An empty text and no picture leave nothing on the screen.
    tagOSDCOMMAND hide{};
    hide.Level = osd::kLevelNoBar;
    EXPECT_EQ(SendWithin(osd.Wnd(), &hide, sizeof hide, 5000), 1);
    EXPECT_TRUE(testsupport::PumpUntil([&] { return osd.OverlayCount(true) == 0; }, 5000)) << osd.OverlayCount(true);
    EXPECT_TRUE(osd.Quit());
}

TEST(HostileOsd, CopyDataOfEverySizeAndRandomContent)
{
    testsupport::ChildProcess osdProcess(L"OSD.exe");
    ASSERT_TRUE(osdProcess.Started());
    HWND wnd = nullptr;
    ASSERT_TRUE(testsupport::PumpUntil(
        [&] { return (wnd = FindProcessWindow(osd::kMainClassName, osdProcess.Id())) != nullptr; }, kStartMs));

    std::mt19937 rng(4242);
    std::string bytes;
    int unanswered = 0;
    for (DWORD size = 0; size <= 2100; ++size) {
        bytes.assign(size, '\0');
        for (char& c : bytes)
            c = static_cast<char>(rng() & 0xFF);
        // A random record that happens to say "quit" would end the program
        // as asked; keep every record a display command.
        if (size >= offsetof(tagOSDCOMMAND, Kind) + sizeof(int32_t)) {
            int32_t kind = 0;
            memcpy(&kind, &bytes[offsetof(tagOSDCOMMAND, Kind)], sizeof kind);
            if (kind == osd::kKindQuit) {
                kind = 0;
                memcpy(&bytes[offsetof(tagOSDCOMMAND, Kind)], &kind, sizeof kind);
            }
        }
        const LRESULT answer = SendBytes(wnd, bytes.data(), size);
        if (answer != 1) {
            ++unanswered;
            ADD_FAILURE() << "size " << size << " answered " << answer;
            if (unanswered > 5)
                break;
        }
        ASSERT_FALSE(osdProcess.Exited()) << "ended after " << size << " bytes";
    }
    EXPECT_TRUE(IsWindow(wnd));
    // Still does what it is told.
    tagOSDCOMMAND quit{};
    quit.Kind = osd::kKindQuit;
    EXPECT_EQ(SendBytes(wnd, &quit, sizeof quit), 1);
    EXPECT_TRUE(testsupport::PumpUntil([&] { return osdProcess.Exited(); }, 10000));
}

} // namespace
