#pragma once

#include <QKeyEvent>

#include <cstdint>
#include <optional>

// What a key's events are to the press it makes: the key going down, held on, or let go. A key
// held down repeats, and X sends each repeat as a release and a press made at the same moment;
// Qt marks the press as a repeat only when it is already waiting as Qt reads the release, which
// on a busy machine it often is not. So a press that comes within a few milliseconds of a release,
// by the events' own times, is the key held on; so is a press while the key is down (as X sends
// repeats once asked for detectable ones, and Qt's own repeat marks). One KeyHold follows one
// key, or the keys of one switch.
class KeyHold {
public:
    enum class Event {
        WentDown,  // a new press
        HeldOn,    // a repeat that came as a release and a press
        LetGo,
        Nothing,   // a repeat, or a release of a key not down
    };

    Event feed(const QKeyEvent& key)
    {
        if (key.isAutoRepeat())
            return Event::Nothing;
        const std::uint64_t stamp = key.timestamp();
        if (key.type() == QEvent::KeyRelease) {
            if (!down_)
                return Event::Nothing;
            down_ = false;
            releasedAt_ = stamp;
            return Event::LetGo;
        }
        if (down_)
            return Event::Nothing;
        // A time of 0 is none: the event came from no device.
        const bool heldOn = releasedAt_ && stamp != 0 && *releasedAt_ != 0 &&
                            static_cast<std::uint32_t>(stamp - *releasedAt_) < kRepeatGapMs;
        down_ = true;
        releasedAt_.reset();
        return heldOn ? Event::HeldOn : Event::WentDown;
    }

    // Let go where the events do not come here (another window or control has the keyboard).
    void forget()
    {
        down_ = false;
        releasedAt_.reset();
    }

    // A repeat's release and its press come at the same moment; a person's release and next press
    // lie far more than this apart.
    static constexpr std::uint32_t kRepeatGapMs = 10;

private:
    bool down_ = false;
    // The event time of the last release, while no press has followed it.
    std::optional<std::uint64_t> releasedAt_;
};
