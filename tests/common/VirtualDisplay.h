#pragma once

#include <string>
#include <sys/types.h>

// A private X server (Xvfb) on the first free display for the object's length, checked to answer
// a client (xdpyinfo) before it is used. Its log (`log`, written by the server) names every
// client that connects. Tests that need a display skip when installed() is false or display()
// is empty.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const std::string& log);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool installed() const { return installed_; }
    std::string display() const { return display_; } // empty when no server answered
    // How many clients have connected so far, by the server's log.
    int clients() const;

private:
    bool start();
    bool answers();
    void stop();

    std::string log_;
    pid_t server_ = 0;
    bool installed_ = false;
    std::string display_;
};
