#pragma once

namespace common {

// About one refresh of the screen: no one sees a window change faster, so
// work that changes what a window shows many times over paints at most this
// often.
constexpr int kScreenRefreshMilliseconds = 16;

} // namespace common
