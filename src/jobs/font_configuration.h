#pragma once
// Loading the system's font configuration (dozens of XML files and the font caches) takes several
// milliseconds, and Qt does it only when the first text is measured, long after the application has
// started. A job that draws has it loaded on a second processor while the application starts, so the
// first text finds it ready.
#include <thread>

namespace climora {

class FontConfigurationPreload {
public:
    // Starts loading; where no thread can be had, nothing happens and Qt loads it as usual.
    FontConfigurationPreload();
    // Waits until the configuration is loaded; so does the destructor.
    void wait();
    ~FontConfigurationPreload() { wait(); }
    FontConfigurationPreload(const FontConfigurationPreload&) = delete;
    FontConfigurationPreload& operator=(const FontConfigurationPreload&) = delete;

private:
    std::thread loader_;
};

}  // namespace climora
