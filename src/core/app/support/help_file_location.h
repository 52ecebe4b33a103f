#pragma once

#include <string>
#include <vector>

namespace vantro {

// The places Vantro's instructions may be, best first: below the data folder beside the
// executable's folder (an installed Vantro, `installedHelpDir` relative to the prefix), then the
// source tree's resources (Vantro run from its build tree). Empty folders are left out.
std::vector<std::string> helpFileCandidates(const std::string& exeFolder,
                                            const std::string& installedHelpDir,
                                            const std::string& sourceHelpDir);

// The first candidate that is a readable file; "" when there is none.
std::string findHelpFile(const std::vector<std::string>& candidates);

// Where this program's instructions are, or should be.
struct HelpFilePlace {
  std::string page;      // the readable index.html; "" when none was found
  std::string expected;  // where it belongs (the best candidate), to say so when it is missing
};
// findHelpFile for this program: its executable's folder, the installed data folder and the
// source tree it was built from.
HelpFilePlace locateHelpFile();

}  // namespace vantro
