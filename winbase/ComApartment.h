#pragma once
// The calling thread's membership of a single-threaded COM apartment, for
// as long as the object lives. Nested memberships only count up, so a
// thread that holds one for its whole life makes every later one cheap.
#include <objbase.h>

class CComApartment {
public:
    CComApartment() : m_joined(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~CComApartment()
    {
        if (m_joined)
            CoUninitialize();
    }
    CComApartment(const CComApartment&) = delete;
    CComApartment& operator=(const CComApartment&) = delete;

private:
    bool m_joined;
};
