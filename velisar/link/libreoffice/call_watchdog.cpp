/*
 * Runs one background thread that sleeps until the armed deadline and then calls onExpiry. arm()
 * and disarm() change the state under the mutex and wake the thread. The destructor stops and
 * joins it.
 */
#include "velisar/link/libreoffice/call_watchdog.h"

namespace velisar {

CallWatchdog::CallWatchdog(std::function<void()> onExpiry) : onExpiry_(std::move(onExpiry)) {}

CallWatchdog::~CallWatchdog() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

void CallWatchdog::arm(std::chrono::milliseconds limit) {
    {
        std::lock_guard lock(mutex_);
        deadline_ = std::chrono::steady_clock::now() + limit;
        armed_ = true;
        // The thread is only created once the watchdog is first armed.
        if (!thread_.joinable())
            thread_ = std::thread(&CallWatchdog::watch, this);
    }
    changed_.notify_all();
}

void CallWatchdog::disarm() {
    {
        std::lock_guard lock(mutex_);
        armed_ = false;
    }
    changed_.notify_all();
}

void CallWatchdog::watch() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (!armed_) {
            changed_.wait(lock);
            continue;
        }
        // A wake-up may come from a re-arm that moved the deadline, so the time is checked again.
        if (changed_.wait_until(lock, deadline_) == std::cv_status::timeout && armed_ &&
            std::chrono::steady_clock::now() >= deadline_) {
            // Clearing armed_ first makes each arm() expire at most once.
            armed_ = false;
            // The lock is released so arm() and disarm() are not held up while onExpiry runs.
            lock.unlock();
            onExpiry_();
            lock.lock();
        }
    }
}

} // namespace velisar
