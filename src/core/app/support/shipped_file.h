#pragma once

#include <string>
#include <vector>

namespace vantro {

// The pages shipped with Vantro (the instructions, the practice game) are found by one rule.
// The places `name` may be, best first: below the data folder beside the executable's folder
// (an installed Vantro runs from <prefix>/bin and keeps its pages in <prefix>/`installedDir`),
// then `sourceDir` (Vantro run from its build tree). Empty folders are left out.
std::vector<std::string> shippedFileCandidates(const std::string& exeFolder,
                                               const std::string& installedDir,
                                               const std::string& sourceDir,
                                               const std::string& name);

// The first candidate that is a readable file; "" when there is none.
std::string findReadableFile(const std::vector<std::string>& candidates);

}  // namespace vantro
