#pragma once

namespace augurix {

// Closes every open window, one after another, and ends the process once none is
// left. Calls may nest: a window already being closed is left to finish.
void UnloadAllForms();

} // namespace augurix
