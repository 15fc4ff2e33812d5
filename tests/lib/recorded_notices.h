#pragma once

#include "screen_reader/accessible_notices.h"

// Hands every notice that the screen-reader layer sends to a test's record function, as if an
// assistive technology listened.
class RecordedNotices : public AccessibleNotices {
public:
    using Record = std::function<void(QAccessibleEvent* event)>;
    explicit RecordedNotices(Record record) : record_(std::move(record)) {}

    bool listened() const override { return true; }
    void send(QAccessibleEvent& event) override { record_(&event); }

private:
    Record record_;
};
