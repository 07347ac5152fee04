#pragma once
// Hears every sys::Beep while it lives: the latest requests, oldest first. Only the last kSize are
// kept, so a long run of a counter does not grow it.
//
//   BeepLog beeps;             // a fixture member: set up before the form, gone after it
//   ... act ...
//   EXPECT_EQ(beeps.requests(), (std::vector<sys::BeepRequest>{{350, 60}}));
#include <vector>

#include "platform/system/System.h"

class BeepLog : public sys::BeepRecorder {
public:
    static constexpr std::size_t kSize = 64;

    BeepLog() { sys::setBeepRecorder(this); }
    ~BeepLog() override { sys::setBeepRecorder(nullptr); }
    BeepLog(const BeepLog&) = delete;
    BeepLog& operator=(const BeepLog&) = delete;

    void heard(const sys::BeepRequest& request) override {
        if (log_.size() >= kSize) log_.erase(log_.begin(), log_.begin() + std::ptrdiff_t(log_.size() - kSize + 1));
        log_.push_back(request);
    }
    const std::vector<sys::BeepRequest>& requests() const { return log_; }
    void clear() { log_.clear(); }

private:
    std::vector<sys::BeepRequest> log_;
};
