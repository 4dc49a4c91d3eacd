#pragma once
// Independent work run beside the caller's: the caller goes on and waits
// for it with Join() (or at the end of the scope) before it uses what the
// work made. Where no thread can be had, the work runs at once instead, so
// it is done either way.
#include <functional>
#include <system_error>
#include <thread>
#include <utility>

class CBesideWork {
public:
    explicit CBesideWork(std::function<void()> work)
    {
        try {
            // A copy: when no thread can be had, the work must still be
            // here to run.
            m_thread = std::thread(work);
        } catch (const std::system_error&) {
            work();
        }
    }
    ~CBesideWork() { Join(); }
    CBesideWork(const CBesideWork&) = delete;
    CBesideWork& operator=(const CBesideWork&) = delete;

    void Join()
    {
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    std::thread m_thread;
};
