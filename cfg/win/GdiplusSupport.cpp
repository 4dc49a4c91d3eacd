// GDI+ start-up and owners of GDI+ objects.
#include "win/GdiplusSupport.h"

#include <utility>

GdiplusSession::GdiplusSession()
{
    Gdiplus::GdiplusStartupInput input;
    if (Gdiplus::GdiplusStartup(&m_token, &input, nullptr) != Gdiplus::Ok)
        m_token = 0;
}

GdiplusSession::~GdiplusSession()
{
    Shutdown();
}

void GdiplusSession::Shutdown()
{
    if (m_token)
        Gdiplus::GdiplusShutdown(std::exchange(m_token, 0));
}
