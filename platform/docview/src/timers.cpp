/*
 * Runs repeating timers on a clock that moves only inside advance, which calls the due callbacks
 * itself, earliest first.
 */
#include "rt/std_common.h"

#include "docview/timers.h"

namespace dv {

unsigned long TimerQueue::set_timer(unsigned elapse_ms, TimerCallback cb) {
    unsigned long id = next_id_++;
    if (next_id_ == 0) next_id_ = 1;
    timers_[id] = Timer{elapse_ms, now_ + elapse_ms, std::move(cb)};
    return id;
}

bool TimerQueue::kill_timer(unsigned long id) { return timers_.erase(id) != 0; }

void TimerQueue::advance(std::uint64_t ms) {
    const std::uint64_t end = now_ + ms;
    for (;;) {
        // The earliest timer due by the end of this step.
        auto first = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it)
            if (it->second.due <= end && (first == timers_.end() || it->second.due < first->second.due))
                first = it;
        if (first == timers_.end()) break;
        if (first->second.due > now_) now_ = first->second.due;
        unsigned long id = first->first;
        // The next due time is set before the call, so the callback may kill its timer. A zero
        // period counts as 1 ms; otherwise the loop would never end. Period 10 and advance(25)
        // from 0: calls at 10 and 20, clock left at 25.
        first->second.due = now_ + (first->second.elapse ? first->second.elapse : 1);
        TimerCallback cb = first->second.cb;  // the callback may kill its timer
        if (cb) cb(id, now_);
    }
    now_ = end;
}

void TimerQueue::reset() {
    timers_.clear();
    now_ = 0;
}

TimerQueue& ui_timers() {
    static TimerQueue q;
    return q;
}

}  // namespace dv
