#pragma once
// Start-up timing: with CLIMORA_EXIT_AFTER_FIRST_FRAME set in the environment, the program ends at once
// after the first frame of a window has been painted and handed to the display. bench/startup/ times our
// window and a bare Qt window this same way, so the two are stopped at the same point.

namespace climora {

// Call once the QApplication exists; does nothing unless the variable is set.
void exit_after_first_frame_if_asked();

}  // namespace climora
