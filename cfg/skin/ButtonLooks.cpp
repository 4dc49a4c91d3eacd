// A skin button's pictures, the ones seldom shown packed.
#include "skin/ButtonLooks.h"

#include "skin/SkinImages.h"

void CButtonLooks::Set(int look, Gdiplus::Bitmap* sheet, int x, int y, int width, int height)
{
    if (look < 0 || look >= kCount)
        return;
    UniqueGpBitmap cut = sheet ? CutImage(sheet, x, y, width, height) : UniqueGpBitmap();
    m_packed[look] = PackedSheet();
    if (m_unpackedLook == look)
        m_unpackedLook = -1;
    if (look != 0 && cut && PackSheet(cut.get(), &m_packed[look]))
        cut.reset();
    m_whole[look] = std::move(cut);
}

Gdiplus::Bitmap* CButtonLooks::Picture(int look)
{
    if (look < 0 || look >= kCount)
        return nullptr;
    if (m_whole[look] || m_packed[look].Pixels.Empty())
        return m_whole[look].get();
    if (m_unpackedLook != look) {
        m_unpackedLook = -1;
        if (!UnpackSheet(m_packed[look], &m_unpacked))
            return nullptr;
        m_unpackedLook = look;
    }
    return m_unpacked.get();
}
