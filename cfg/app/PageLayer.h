#pragma once
// One page's controls held in a window of their own, under the frame's own
// controls: a switch of pages then shows one window and hides another
// instead of every control of both, and the page paints its background, its
// skin buttons and its grids in one paint.
#include <windows.h>

#include <functional>
#include <vector>

#include "winbase/Window.h"

class CPageLayer final : public CWindow {
public:
    // Paints the layer's area in frame client coordinates (the layer covers
    // the frame's whole client area at its corner).
    using PaintFn = std::function<void(HDC dc, const RECT& client)>;

    // A hidden layer over all of frame's client area, below the frame's own
    // controls. The mouse on the layer itself reaches the frame, and so does
    // what the controls tell their parent.
    // Its name is what assistive tools read for the page as a whole.
    bool Create(HWND frame, const wchar_t* name, PaintFn paint);
    bool Shown() const;
    // Makes this layer the shown one in place of from (which may be null or
    // this): no window is hidden or shown with a paint of its own. The
    // controls its paint can draw (IParentPainted), except one that holds
    // the focus, are drawn in the layer's next paint instead of in one paint
    // each; a change of a control's look after this still paints it itself.
    void ShowInPlaceOf(CPageLayer* from);
    // The layer's direct children that its paint can draw, as they are now:
    // called once the page has made its controls.
    void TakeControls();

    static bool IsLayer(HWND hwnd);

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    void Paint();

    PaintFn m_paint;
    std::vector<CWindow*> m_painted;
    std::vector<CWindow*> m_leftToLayer;
    // Shown before the frame reached the screen: the controls are drawn in
    // the layer's first paint, as after a switch.
    bool m_firstPaint = false;
};

// A window's paint that covers its skin buttons and grids draws them too,
// instead of a paint of each (see IParentPainted). The controls of the list
// that are shown and do not hold the focus are taken out of their own
// paint; the list that comes back is the parent's to draw.
std::vector<CWindow*> TakeOverPaints(const std::vector<CWindow*>& controls);
// Draws those controls at their places on parent's paint (dc in parent's
// client coordinates).
void PaintTakenOver(HDC dc, HWND parent, const std::vector<CWindow*>& controls);
// The direct children of parent whose look their parent can draw.
std::vector<CWindow*> ParentPaintedOf(HWND parent);

// The controls of a frame as a user sees them: its own children, with the
// children of its page layers in place of the layers.
std::vector<HWND> FrameControls(HWND frame);
// The shown control of frame at pt (frame client coordinates), looking into
// the shown page's window; the frame itself where there is none.
HWND FrameControlAt(HWND frame, POINT pt);
// The control of frame that holds window (window itself, or the ancestor of
// it that is a child of the frame or of one of its page layers); null when
// window is not inside frame.
HWND FrameControlOf(HWND frame, HWND window);
