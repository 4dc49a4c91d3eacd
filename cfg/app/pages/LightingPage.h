#pragma once
// The lighting page: the intensity and pulsation of the current stage, the
// colour swatches, the picker, the preview and the three colour edit boxes
// (read back into the colour every 300 ms while the page is shown).
#include <cstdint>
#include <optional>
#include <vector>

#include "app/model/AppConstants.h"
#include "skin/CellGrid.h"
#include "inputdlg/DialogSupport.h"
#include "winbase/GdiHandles.h"
#include "app/MainSkinItems.h"
#include "app/pages/Page.h"
#include "skin/SkinLoad.h"

class CLightingPage : public CPage {
public:
    explicit CLightingPage(IPageHost& host);

    void Build(const SkinSheets& sheets, const std::wstring& ini) override;
    // The colour boxes, the page's only windows that need no sheet.
    void MakeWindows(const std::wstring& ini) override;
    bool Built() const override { return m_swatches.Hwnd() != nullptr; }
    void Show(bool visible) override;
    void Refresh() override;
    void Paint(HDC dc) override;
    bool OnTimer(UINT_PTR id) override;
    bool OnMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnDestroy() override;

private:
    // What the rows give a grid before it is made.
    struct tagGRIDBUILD {
        CCellGrid::tagLAYOUT Layout;
        std::vector<bool> Checked;
        void Size(int count);
        // The item's place and checked flag at position.
        void Place(int position, const tagSKINITEM& item);
    };
    struct tagGRIDS {
        tagGRIDS();
        tagGRIDBUILD Stages;
        tagGRIDBUILD Swatches;
        tagGRIDBUILD Labels;
    };
    // Makes a colour box, or takes an item's place for its grid.
    void MakeItem(const tagMAINSKINITEM& row, int i, const tagSKINITEM& item, tagGRIDS* grids);
    void NameItems();
    void RefreshStage();
    // The stage in effect and its intensity and pulsation (0 for a stage the
    // record cannot hold).
    struct tagSTAGELIGHT {
        int Stage;
        int Intensity;
        int Pulsation;
    };
    tagSTAGELIGHT StageLight() const;
    void UpdatePulse();
    // The preview's colour now: the colour at the stage's intensity, at the
    // point of its pulse.
    uint32_t PreviewColor() const;
    void OnStageButton(bool intensity, int value);
    void OnSwatch(int j);
    // The picker under the mouse: a press inside it picks and keeps picking
    // while the button is held (captured, so the window does not move), and
    // the picked point is marked.
    bool OnPickerMouse(UINT msg, LPARAM lParam);
    void PickAt(int x, int y);
    void PaintPickerMark(HDC dc) const;
    void ReadColorEdits();
    // Ends the gesture of a run of typing in a colour box, if one is open.
    void EndTyping();
    void SetColorEdits(uint32_t color);
    void CheckSwatch(int j);
    void InvalidatePreview() { m_host.Invalidate(&m_preview); }
    uint32_t Color() const;

    IPageHost& m_host;
    // The grids' places from the rows, between MakeWindows and Build.
    std::optional<tagGRIDS> m_pending;
    // The stage buttons: intensity 1..4 at positions 0..3, pulsation 1..4
    // at 4..7.
    CCellGrid m_stages;
    // The swatches, swatch j at position j.
    CCellGrid m_swatches;
    CWindow m_edits[3]; // red, green, blue
    RECT m_preview = {};
    RECT m_picker = {};
    // The page's texts, label i at position i: buttons that do nothing,
    // drawn by one control.
    CCellGrid m_labels;
    // Background of the edit boxes, made once: they ask for it on every
    // repaint.
    UniqueBrush m_editBrush;
    // The picker mark's outline and its light inner ring.
    UniquePen m_markDark;
    UniquePen m_markLight;
    // The font of the skinned fields, in pixels: the platform's font of an
    // edit grows with the display's density and would no longer fit the
    // boxes the skin draws.
    UniqueFont m_editFont = CreateFieldFont();
    bool m_pickerDrag = false;
    HWND m_typingIn = nullptr; // the colour box of the run of typing open
    bool m_shown = false;
    bool m_pulsing = false;
    DWORD m_pulseStart = 0;
    POINT m_pick = {-1, -1};
    uint32_t m_pickedColor = 0;
};
