#pragma once
// The keyboard focus mark along a shaped control's outline.
#include <windows.h>

#include "winbase/GdiHandles.h"

// The focus mark (as DrawFocusMark draws it) along the inner edge of a
// shaped control's outline. Its frame and its dotted brush are made at the
// first drawing and kept with the control; a control whose outline changes
// calls Reset.
class COutlineFocusMark {
public:
    void Draw(HDC dc, HRGN outline);
    void Reset() { m_frame.Reset(); }

private:
    UniqueRegion m_frame;
    UniqueBrush m_brush;
};
