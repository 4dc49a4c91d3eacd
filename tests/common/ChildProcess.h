#pragma once
// A built program of the bin folder started by a test, ended at the latest
// when the object goes.
#include <windows.h>

#include <string>

#include "TestSupport.h"

namespace testsupport {

class ChildProcess {
public:
    // exe is a file name in the bin folder; args follow it on the command line.
    explicit ChildProcess(const std::wstring& exe, const std::wstring& args = std::wstring())
    {
        const std::wstring path = BinDir() + exe;
        std::wstring cmd = L"\"" + path + L"\" " + args;
        STARTUPINFOW si = {};
        si.cb = sizeof si;
        PROCESS_INFORMATION pi = {};
        if (CreateProcessW(path.c_str(), &cmd[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
            m_process = pi.hProcess;
            m_thread = pi.hThread;
            m_id = pi.dwProcessId;
        }
    }
    // Waits up to waitMs for the process to end by itself before ending it;
    // an ended one is waited for, so a single-instance program can start anew.
    void Finish(DWORD waitMs)
    {
        if (m_process && WaitForSingleObject(m_process, waitMs) != WAIT_OBJECT_0) {
            TerminateProcess(m_process, 1);
            WaitForSingleObject(m_process, 5000);
        }
    }
    ~ChildProcess()
    {
        Finish(0);
        if (m_process)
            CloseHandle(m_process);
        if (m_thread)
            CloseHandle(m_thread);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return m_process != nullptr; }
    bool Exited() const { return WaitForSingleObject(m_process, 0) == WAIT_OBJECT_0; }
    DWORD Id() const { return m_id; }
    HANDLE MainThread() const { return m_thread; }
    // Waits up to waitMs for the end; the exit code, or STILL_ACTIVE.
    DWORD WaitForExit(DWORD waitMs) const
    {
        return m_process && WaitForSingleObject(m_process, waitMs) == WAIT_OBJECT_0 ? ExitCode() : STILL_ACTIVE;
    }
    DWORD ExitCode() const
    {
        DWORD code = STILL_ACTIVE;
        GetExitCodeProcess(m_process, &code);
        return code;
    }

private:
    HANDLE m_process = nullptr;
    HANDLE m_thread = nullptr;
    DWORD m_id = 0;
};

} // namespace testsupport
