#pragma once
// Reaches a window's session where no control of the window does: the recovery timer's work and the
// wait for its writing, or a printout of the test's own. Tests only: the window hands out its session
// read-only.
#include "window/frm_weather.h"

namespace climora::test {

struct WindowSeam {
    static Session& session(frmWeather& window) { return window.session_; }
};

}  // namespace climora::test
