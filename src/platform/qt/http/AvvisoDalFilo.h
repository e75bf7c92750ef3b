// A notice from a thread of the program's own to its main thread: the other thread rings it, and the main thread's
// event loop calls back, at once, on the main thread. It rides on a file descriptor that the event loop watches, so
// the other thread posts no event of Qt's: nothing it does can look like a call the user's input queued.
#pragma once

#include <QSocketNotifier>

#include <functional>
#include <memory>

class AvvisoDalFilo {
public:
    // avvisato runs on the main thread, once for one or more rings since it last ran.
    explicit AvvisoDalFilo(std::function<void()> avvisato);
    ~AvvisoDalFilo();
    AvvisoDalFilo(const AvvisoDalFilo&) = delete;
    AvvisoDalFilo& operator=(const AvvisoDalFilo&) = delete;

    // Safe from any thread.
    void Suona();

private:
    int descrittore_ = -1;
    std::unique_ptr<QSocketNotifier> notifica_;
};
