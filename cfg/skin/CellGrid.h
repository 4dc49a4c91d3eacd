#pragma once
// A grid of drawn cells that act as picture buttons, as one control: the
// keys of the key page, the stage buttons, swatches and texts of the
// lighting page. Each cell is called a key below, for it behaves as one.
#include <windows.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "skin/BitmapBtn.h"
#include "skin/FocusMark.h"
#include "winbase/GdiHandles.h"
#include "skin/OutlineFocusMark.h"
#include "skin/ParentPainted.h"
#include "skin/PackedPixels.h"
#include "skin/SkinControl.h"
#include "win/ToolTip.h"
#include "winbase/Window.h"

struct SkinSheets;
namespace Gdiplus {
class Bitmap;
}

// Asks the grid to click a key (wParam: its position), as a tool's default
// action does; posted, so that the tool's call returns before the key's
// command runs.
constexpr UINT WM_CELLGRID_CLICK = 0x3430;

// The grid's window class, by which tests and tools find it among a
// window's children.
constexpr wchar_t kCellGridClass[] = L"Skin Cell Grid";

// One child window that draws a set of keys and answers for each of them as
// a button would: a window for every key would cost far more to create and
// paint than the drawing itself.
//
// Key `position` is either a rectangle cut from the page's sheets (normal,
// over, down and disabled, at the key's own place), or the shaped key: its
// own three pictures, cut to the outline of its normal picture (every pixel
// of its top-left pixel's colour is outside), placed at a corner. Where no
// key lies the grid shows the page's Main sheet, as the page's background
// does, and lets the mouse through to the window beneath.
//
// A key lights while the pointer is over it and the program is active (the
// grid holds the mouse capture while a key is lit, so that it sees the
// pointer leave), shows its pressed look while the left button, pressed on
// it, is held over it, and its checked look while checked. A press and a
// release both on the same key click it: the parent gets WM_COMMAND with the
// grid's handle, and ClickedKey() says which key. With the keyboard focus
// the grid keeps a focused key, which takes a Tab stop of its own
// (WM_FOCUSSTOP_*), draws the focus mark when the keyboard put it there, and
// is clicked by Space.
//
// Each key has its hint under the pointer (a tool of the window's one
// tooltip, added at the grid's first mouse message) and its name for
// assistive tools, which read the keys as the children of the grid's
// accessible object (push buttons, checked, focused and hot states, place,
// hit test, navigation and a click as the default action).
class CCellGrid : public CWindow, public IParentPainted {
public:
    // keys[p] is key p's rectangle in the parent's client coordinates, empty
    // for no key; the shaped key (if shapedPosition is a position) takes its
    // size from its normal picture and sits at shapedCorner. The grid covers
    // the union of them all.
    struct tagLAYOUT {
        // The grid's window text: what assistive tools read for the grid
        // itself.
        std::wstring Name;
        std::vector<RECT> Keys;
        int ShapedPosition = -1;
        POINT ShapedCorner = {};
        std::wstring ShapedNormal;
        std::wstring ShapedOver;
        std::wstring ShapedDown;
        // Captions[p] is written over key p (nothing where it is empty or
        // missing) as a skin button writes its caption; it is also the
        // key's name until another is set.
        std::vector<std::pair<std::wstring, tagCAPTIONLOOK>> Captions;
        // The window covers its keys only, so that what the parent draws
        // between them shows through.
        bool KeysOnly = false;
    };

    ~CCellGrid() override;

    // Creates the grid as a visible child of parent and cuts its pictures
    // from the sheets, which it does not keep.
    bool Create(HWND parent, const tagLAYOUT& layout, const SkinSheets& sheets);
    // The focused grid draws its focus mark too.
    bool PaintOnParent(HDC parentDc, const RECT& place) override;

    int KeyCount() const { return static_cast<int>(m_keys.size()); }
    // Repaints the key only when its state changes.
    void SetCheck(int position, bool checked);
    bool GetCheck(int position) const;
    void SetTooltipText(int position, const std::wstring& text);
    const std::wstring& GetTooltipText(int position) const;
    void SetAccessibleName(int position, const std::wstring& name);
    // A caption the owner changes after the grid is made (a key without a
    // caption in the layout draws none until given one).
    void SetCaption(int position, const std::wstring& caption);
    const std::wstring& GetAccessibleName(int position) const;
    // A legend drawn on a plate over the key's own picture, which cannot
    // tell what the key does now: text large, note small above it (the
    // key's own name, say). An empty text draws no plate.
    void SetLegend(int position, const std::wstring& text, const std::wstring& note);
    const std::wstring& GetLegend(int position) const;
    // A light of its own, apart from the checked look: a key that the
    // program saw arrive, say.
    void SetLit(int position, bool lit);
    bool GetLit(int position) const;
    // The key the last click was for, or -1.
    int ClickedKey() const { return m_clicked; }

    // The key at a client point of the grid (the shaped key by its
    // outline), or -1.
    int KeyAt(POINT pt) const;
    // The key's rectangle in client coordinates (the shaped key's bounding
    // box); false for a position with no key.
    bool KeyRect(int position, RECT* rc) const;
    int HotKey() const { return m_hot; }
    int FocusedKey() const { return m_focus; }
    // Whether the key shows its pressed look now.
    bool IsPressed(int position) const;
    bool HasFocusMark() const { return m_focusMark.Shown(); }
    // The shaped key's outline in client coordinates, or null.
    HRGN ShapedOutline() const { return m_shapedOutline.Get(); }

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    enum Sheet { SHEET_NORMAL, SHEET_OVER, SHEET_DOWN, SHEET_DISABLED, SHEET_COUNT };
    struct tagKEY {
        RECT Rect = {};
        bool Checked = false;
        std::wstring Tip;
        std::wstring Name;
        std::wstring Caption;
        tagCAPTIONLOOK Look;
        std::wstring Legend;
        std::wstring LegendNote;
        bool Lit = false;
    };
    // A picture kept as a 32-bit premultiplied DIB.
    struct tagPICTURE {
        UniqueBitmap Bitmap;
        SIZE Size = {};
        bool Alpha = false;
    };

    void LoadShapedKey(const tagLAYOUT& layout);
    void Paint(HDC dc);
    void DrawPicture(HDC dc, const tagPICTURE& picture, const RECT& to, POINT from) const;
    void DrawFocus(HDC dc);
    void DrawCaption(HDC dc, int position) const;
    void DrawLegend(HDC dc, int position) const;
    // Writes text centred in box in the largest height from `height` down
    // that fits its width.
    void DrawFitted(HDC dc, const RECT& box, const std::wstring& text, int height, int weight) const;
    void DrawLit(HDC dc, int position) const;
    // Cuts the window to its keys.
    void ClipToKeys();
    Sheet LookOf(int position) const;
    void InvalidateKey(int position) const;
    // Moves a look (hot, pressed, focused) from the key that has it to
    // position.
    void MoveLook(int* holder, int position);
    void SetHot(int position);
    void SetPressed(int position);
    void SetFocusKey(int position);
    void Click(int position);
    // Parts of WindowProc; true for a message they answered (in *result).
    bool OnMouseMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result);
    bool OnFocusMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result);
    bool OnFocusStopMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result);
    // A tool's object and its default action's click.
    bool OnAccessMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result);
    // Takes the keys' rectangles into the grid's own coordinates; returns
    // the grid's box in the parent's.
    RECT PlaceKeys(const tagLAYOUT& layout);
    // Gives each drawn key its place in a packed picture, in key order in
    // rows of the grid's width.
    void PackKeys(LONG width);
    // A packed sheet holds the keys' rectangles alone, where m_packedAt puts
    // them; any other holds the whole of the grid's box.
    void CutSheet(Sheet which, Gdiplus::Bitmap* from, const RECT& bounds, bool packed);
    // Where a key's picture of the look lies in that look's picture.
    POINT SourceOf(Sheet look, int position) const;
    // Packs each key's part of a look's packed picture on its own and lets
    // the picture go: the lit, pressed and disabled looks show on a key or
    // two at a time, and are unpacked as they are drawn.
    void PackKeyLooks(Sheet which, const void* bits);
    void DrawKeyLook(HDC dc, Sheet look, int position);
    // No key lit or pressed, no press waiting for its release.
    void DropMouse();
    void RemoveTools();
    void OnMouseMove(WPARAM keys, POINT pt);
    void OnLButtonDown(POINT pt);
    void OnLButtonUp(POINT pt);
    void AddTools();
    void RelayToTooltip(UINT msg, WPARAM wParam, LPARAM lParam);
    int FirstKey() const;
    bool IsKey(int position) const;
    UINT_PTR ToolId(int position) const;
    static bool HasArea(const RECT& rc);

    std::vector<tagKEY> m_keys;
    tagPICTURE m_sheets[SHEET_COUNT];
    // Only the normal look shows between the keys, and only where the
    // window covers more than its keys: every other look keeps the keys'
    // pixels alone, which for a grid of sparse keys is a small part of its
    // box.
    bool m_packed[SHEET_COUNT] = {};
    std::vector<POINT> m_packedAt;
    SIZE m_packedSize = {};
    std::vector<PackedPixels> m_keyLooks[SHEET_COUNT];
    // Where a packed key look is unpacked to be drawn.
    tagPICTURE m_scratch;
    void* m_scratchBits = nullptr;
    tagPICTURE m_shaped[SHEET_COUNT];
    int m_shapedPosition = -1;
    UniqueRegion m_shapedOutline; // client coordinates of the grid
    // The legends' fonts by height and weight, made at their first use: a
    // paint that shrinks a long name tries several.
    mutable std::map<std::pair<int, int>, UniqueFont> m_legendFonts;
    COutlineFocusMark m_outlineMark;
    CFocusMark m_focusMark;
    HWND m_tooltip = nullptr; // the window's tooltip once it holds the keys' tools; not owned
    int m_hot = -1;
    int m_pressed = -1;     // the key a held left press began on
    int m_pressedOver = -1; // that key, while the pointer is over it
    bool m_spaceDown = false;
    int m_focus = -1;
    int m_clicked = -1;
};
