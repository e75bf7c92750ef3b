// The event pump: the loops that wait on the serial port run on the user-interface thread and let pending window
// events through, so that the window stays drawn and its Stop button can be pressed. The Qt implementation lives
// in platform/qt/attese; without a window nothing needs pumping.
#pragma once

class IPompaEventi {
public:
    virtual ~IPompaEventi() = default;
    // Handles the window events that are waiting, then returns.
    virtual void Elabora() = 0;
};

// A pump that does nothing: for headless runs.
class PompaEventiNulla : public IPompaEventi {
public:
    void Elabora() override {}
};
