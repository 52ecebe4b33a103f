#pragma once

namespace vantro {

inline constexpr char FEATURE_REQUEST_URL[] = "https://vantro.app/feature-request";
inline constexpr char FORUM_URL[] = "https://vantro.app/forum";

}  // namespace vantro
