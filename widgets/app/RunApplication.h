#pragma once

namespace augurix {

// Builds the desktop's real services, runs the start-up sequence and the event loop.
int RunApplication(int &argc, char **argv);

} // namespace augurix
