#pragma once

namespace vantro {

// The program: reads the command line, makes sure there is an X display, then builds the main
// window with the controller behind it and runs until the window closes. Returns the exit
// status.
class CBaseTemplateApp {
 public:
  int InitInstance(int argc, char** argv);
};

}  // namespace vantro
