#pragma once
// What becomes of unsaved changes when the program is ended from outside: a quit signal or the
// desktop session's save request writes the recovery copy at once. The program and the test driver that
// types into the real window wire it the same way.
namespace climora {

class frmWeather;

void keep_changes_when_session_ends(frmWeather& window);

}  // namespace climora
