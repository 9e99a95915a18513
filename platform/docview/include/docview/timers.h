// Thread timers on an explicit clock.  A timer set for n milliseconds fires
// once the clock has been advanced past its due time; it repeats every n
// milliseconds until killed (like a platform thread timer).  The program's
// message loop, or a test, advances the clock; nothing runs on its own.
#pragma once
#include <cstdint>
#include <functional>
#include <map>

namespace dv {

using TimerCallback = std::function<void(unsigned long id, std::uint64_t now_ms)>;

class TimerQueue {
public:
    // Starts a timer; returns its id (never 0).
    unsigned long set_timer(unsigned elapse_ms, TimerCallback cb);
    // Stops a timer; false when no such timer runs.
    bool kill_timer(unsigned long id);
    // Moves the clock on by `ms`, firing every timer that falls due, in
    // order of due time.
    void advance(std::uint64_t ms);
    std::uint64_t now() const { return now_; }
    std::size_t pending() const { return timers_.size(); }
    // Drops every timer and sets the clock back to 0 (tests).
    void reset();

private:
    struct Timer {
        unsigned elapse;
        std::uint64_t due;
        TimerCallback cb;
    };
    std::map<unsigned long, Timer> timers_;
    std::uint64_t now_ = 0;
    unsigned long next_id_ = 1;
};

// The user-interface thread's timers.
TimerQueue& ui_timers();

}  // namespace dv
