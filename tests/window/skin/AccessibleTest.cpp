// What an assistive tool reads from the skinned controls through the
// platform's accessibility objects: the name their owner gave them. (The
// checked state is read through BM_GETCHECK; the client object under Wine
// reports no checked state for any button.)
#include <gtest/gtest.h>

#include <windows.h>

#include <oleacc.h>

#include <string>

#include "skin/BitmapBtn.h"
#include "TestParent.h"

namespace {

// The name the platform's client object reports for a window; Found is
// false when no object can be had.
struct tagACCESSIBLE {
    bool Found;
    std::wstring Name;
};

tagACCESSIBLE ReadAccessible(HWND hwnd)
{
    tagACCESSIBLE result = {false, L""};
    IAccessible* acc = nullptr;
    if (FAILED(AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                          reinterpret_cast<void**>(&acc))) ||
        !acc)
        return result;
    result.Found = true;
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    if (SUCCEEDED(acc->get_accName(self, &name)) && name) {
        result.Name = name;
        SysFreeString(name);
    }
    acc->Release();
    return result;
}

class Accessible : public testing::Test {
protected:
    void SetUp() override
    {
        CoInitialize(nullptr);
        ASSERT_NE(m_parent.Hwnd(), nullptr);
        ASSERT_TRUE(m_button.Create(m_parent.Hwnd(), RECT{10, 10, 110, 40}));
    }
    void TearDown() override { CoUninitialize(); }

    skintest::CTestParent& m_parent = skintest::SharedParent();
    CBitmapBtn m_button;
};

TEST_F(Accessible, NameFollowsTheCaptionOrTheOwnersNameAfterEveryChange)
{
    m_button.SetText(L"Apply", 0, ALIGN_CENTER);
    tagACCESSIBLE acc = ReadAccessible(m_button.Hwnd());
    ASSERT_TRUE(acc.Found) << "no accessibility object for a skinned button";
    EXPECT_EQ(acc.Name, L"Apply");

    m_button.SetAccessibleName(L"Key Q: W");
    EXPECT_EQ(ReadAccessible(m_button.Hwnd()).Name, L"Key Q: W");
    m_button.SetAccessibleName(L"Key Q: Default");
    EXPECT_EQ(ReadAccessible(m_button.Hwnd()).Name, L"Key Q: Default");
}

} // namespace
