#pragma once

#include <functional>
#include <memory>

// Whether the desktop has silenced notifications (Do Not Disturb) right now.
class DoNotDisturb {
public:
    virtual ~DoNotDisturb() = default;
    // Calls answer once, on the caller's thread, with true when notifications are silenced; never
    // after this object is gone.
    virtual void ask(std::function<void(bool silenced)> answer) = 0;
};

// The desktop's own answer, asked without waiting for it: the notification service's Inhibited
// property (KDE Plasma) and GNOME's show-banners switch, where its schema is installed. A source
// that has not answered within a second counts as not silenced.
std::unique_ptr<DoNotDisturb> desktopDoNotDisturb();
