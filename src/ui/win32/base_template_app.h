#pragma once

#include <string>
#include <vector>

namespace vantro {

// The program: reads the command line, makes the main window and the core, and runs the window
// until it ends. The exit status.
class CBaseTemplateApp {
 public:
  int InitInstance(const std::vector<std::string>& arguments);
};

}  // namespace vantro
