#pragma once

#include <string>
#include <vector>

#include "core/teach/teach_session.h"

namespace vantro {

// A teaching left halfway is kept in a folder of its own: every accepted screen as
// "<n>-<screen>.bmp" and one line per screen in "session.txt" naming it, with what the user
// added to it (the balloon clicked, the numbers typed). Resuming offers those screens again in
// order.
bool saveTeachProgress(const std::string& folder, const TeachSession& session, std::string& error);

// Offers the kept screens to `session`; the messages of the screens that are no longer accepted
// or could not be read. A folder without a session gives nothing.
std::vector<std::string> resumeTeachProgress(const std::string& folder, TeachSession& session);

}  // namespace vantro
