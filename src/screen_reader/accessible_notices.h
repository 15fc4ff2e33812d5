#pragma once

class QAccessibleEvent;

// Where the screen-reader layer's notices to assistive technologies go (a name changed, a part
// shown, a message to say). The program's go to Qt (QtAccessibleNotices); a test keeps them to read,
// as Qt drops every notice where no assistive technology listens, and offscreen none ever does.
class AccessibleNotices {
public:
    virtual ~AccessibleNotices() = default;
    // True while a notice would reach anyone: check before building one.
    virtual bool listened() const = 0;
    virtual void send(QAccessibleEvent& event) = 0;

protected:
    AccessibleNotices() = default;
    AccessibleNotices(const AccessibleNotices&) = default;
    AccessibleNotices& operator=(const AccessibleNotices&) = default;
};

// To whatever assistive technology listens; nothing while none does.
class QtAccessibleNotices : public AccessibleNotices {
public:
    bool listened() const override;
    void send(QAccessibleEvent& event) override;
};
