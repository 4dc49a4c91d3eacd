// What the grid gives assistive tools and the tooltip: its keys as accessible children, names, hints.
#include "skin/CellGrid.h"

#include <windowsx.h>

#include "skin/ItemsAccessible.h"

namespace {

// Key p's tool in the window's tooltip; clear of the id a control's own
// tool takes.
constexpr UINT_PTR kFirstToolId = 0x100;
const std::wstring kNone;

} // namespace

// What assistive tools read of the grid: its keys, by position + 1. The
// grid is looked up afresh on every call, so a tool that keeps the object
// past the grid's life reads an empty one.
class CCellGridAccessible final : public CItemsAccessible {
public:
    explicit CCellGridAccessible(HWND hwnd) : CItemsAccessible(hwnd) {}

protected:
    long ItemCount() const override { return Grid() ? Grid()->KeyCount() : 0; }
    std::wstring ItemName(int index) const override { return Grid() ? Grid()->GetAccessibleName(index) : kNone; }
    long ItemRole() const override { return ROLE_SYSTEM_PUSHBUTTON; }
    long SelfRole() const override { return ROLE_SYSTEM_GROUPING; }
    long ItemState(int index) const override
    {
        const CCellGrid* grid = Grid();
        RECT rc = {};
        if (!grid || !grid->KeyRect(index, &rc))
            return STATE_SYSTEM_UNAVAILABLE | STATE_SYSTEM_INVISIBLE;
        long state = STATE_SYSTEM_FOCUSABLE;
        if (grid->GetCheck(index))
            state |= STATE_SYSTEM_CHECKED;
        if (grid->IsPressed(index))
            state |= STATE_SYSTEM_PRESSED;
        if (grid->HotKey() == index)
            state |= STATE_SYSTEM_HOTTRACKED;
        if (grid->FocusedKey() == index && GetFocus() == Window())
            state |= STATE_SYSTEM_FOCUSED;
        if (!IsWindowVisible(Window()))
            state |= STATE_SYSTEM_INVISIBLE;
        if (!IsWindowEnabled(Window()))
            state |= STATE_SYSTEM_UNAVAILABLE;
        return state;
    }
    bool ItemRect(int index, RECT* screen) const override
    {
        const CCellGrid* grid = Grid();
        if (!grid || !grid->KeyRect(index, screen))
            return false;
        MapWindowPoints(Window(), nullptr, reinterpret_cast<POINT*>(screen), 2);
        return true;
    }
    int ItemAt(POINT client) const override { return Grid() ? Grid()->KeyAt(client) : -1; }
    int FocusedItem() const override { return Grid() && GetFocus() == Window() ? Grid()->FocusedKey() : -1; }
    std::wstring ItemDefaultAction(int index) const override
    {
        RECT rc = {};
        return Grid() && Grid()->KeyRect(index, &rc) ? L"Press" : L"";
    }
    bool DoItemDefaultAction(int index) override
    {
        RECT rc = {};
        if (!Grid() || !Grid()->KeyRect(index, &rc) || !IsWindowEnabled(Window()))
            return false;
        return PostMessageW(Window(), WM_CELLGRID_CLICK, static_cast<WPARAM>(index), 0) != FALSE;
    }

private:
    const CCellGrid* Grid() const
    {
        return IsWindow(Window()) ? dynamic_cast<const CCellGrid*>(CWindow::FromHandle(Window())) : nullptr;
    }
};

bool CCellGrid::OnAccessMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    switch (msg) {
    case WM_CELLGRID_CLICK:
        Click(static_cast<int>(wParam));
        *result = 0;
        return true;
    case WM_GETOBJECT:
        if (!CItemsAccessible::AnswerClient<CCellGridAccessible>(Hwnd(), wParam, lParam, result))
            *result = DefaultProc(msg, wParam, lParam);
        return true;
    default:
        return false;
    }
}

CCellGrid::~CCellGrid()
{
    RemoveTools();
}

void CCellGrid::RemoveTools()
{
    // The window's tooltip outlives the grid; the keys' tools must not.
    if (CToolTip* tooltip = CToolTip::ForWindow(Hwnd(), false))
        if (tooltip->Hwnd() == m_tooltip)
            for (int p = 0; p < KeyCount(); ++p)
                tooltip->RemoveTool(Hwnd(), ToolId(p));
}

const std::wstring& CCellGrid::GetTooltipText(int position) const
{
    return position >= 0 && position < KeyCount() ? m_keys[static_cast<size_t>(position)].Tip : kNone;
}

const std::wstring& CCellGrid::GetAccessibleName(int position) const
{
    if (position < 0 || position >= KeyCount())
        return kNone;
    const tagKEY& key = m_keys[static_cast<size_t>(position)];
    return key.Name.empty() ? key.Caption : key.Name;
}

void CCellGrid::SetAccessibleName(int position, const std::wstring& name)
{
    if (position < 0 || position >= KeyCount() || m_keys[static_cast<size_t>(position)].Name == name)
        return;
    m_keys[static_cast<size_t>(position)].Name = name;
    if (Hwnd())
        NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, Hwnd(), OBJID_CLIENT, position + 1);
}

UINT_PTR CCellGrid::ToolId(int position) const
{
    return kFirstToolId + static_cast<UINT_PTR>(position);
}

void CCellGrid::SetTooltipText(int position, const std::wstring& text)
{
    if (position < 0 || position >= KeyCount() || m_keys[static_cast<size_t>(position)].Tip == text)
        return;
    m_keys[static_cast<size_t>(position)].Tip = text;
    // Before the first mouse message the tools are not made yet; they are
    // made then with the texts of that time.
    if (!m_tooltip)
        return;
    CToolTip* tooltip = CToolTip::ForWindow(Hwnd(), false);
    if (!tooltip || tooltip->Hwnd() != m_tooltip) {
        m_tooltip = nullptr;
        AddTools();
        return;
    }
    if (text.empty() || !IsKey(position))
        tooltip->RemoveTool(Hwnd(), ToolId(position));
    else
        tooltip->SetTool(Hwnd(), ToolId(position), m_keys[static_cast<size_t>(position)].Rect, text);
}

// The window's tooltip is made only once the pointer reaches a key that has
// a hint: a start costs no tooltip at all.
void CCellGrid::AddTools()
{
    bool any = false;
    for (int p = 0; p < KeyCount() && !any; ++p)
        any = IsKey(p) && !m_keys[static_cast<size_t>(p)].Tip.empty();
    if (!any || !Hwnd())
        return;
    CToolTip* tooltip = CToolTip::ForWindow(Hwnd(), true);
    if (!tooltip)
        return;
    m_tooltip = tooltip->Hwnd();
    auto add = [&](int p) {
        const tagKEY& key = m_keys[static_cast<size_t>(p)];
        if (IsKey(p) && !key.Tip.empty())
            tooltip->SetTool(Hwnd(), ToolId(p), key.Rect, key.Tip);
    };
    // The shaped key's tool goes last, so the keys beside it keep their own
    // hints where its box overlaps them.
    for (int p = 0; p < KeyCount(); ++p)
        if (p != m_shapedPosition)
            add(p);
    if (m_shapedPosition >= 0)
        add(m_shapedPosition);
}

void CCellGrid::RelayToTooltip(UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (!m_tooltip)
        AddTools();
    CToolTip* tooltip = m_tooltip ? CToolTip::ForWindow(Hwnd(), false) : nullptr;
    if (!tooltip || tooltip->Hwnd() != m_tooltip)
        return;
    MSG relayed = {Hwnd(), msg, wParam, lParam, static_cast<DWORD>(GetMessageTime()), {}};
    const DWORD pos = GetMessagePos();
    relayed.pt = {GET_X_LPARAM(pos), GET_Y_LPARAM(pos)};
    tooltip->Relay(&relayed);
}
