#pragma once

#include <QLibrary>
#include <memory>
#include <optional>

// GNOME's switch for notification banners (org.gnome.desktop.notifications show-banners), read
// through GSettings. GIO is loaded the first time it is read, not when the program starts. Reads
// may wait on files: make them off the GUI thread, one thread at a time.
class GnomeBanners {
public:
    GnomeBanners();
    ~GnomeBanners();

    // False while banners are off; none without GIO or the schema.
    std::optional<bool> shown();

private:
    struct Gio;
    // Loads GIO once; none when it cannot be.
    const Gio* gio();

    QLibrary library_;
    std::unique_ptr<Gio> gio_;
    bool tried_ = false;
};
