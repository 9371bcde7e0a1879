// Beast's own compiled part, built once here for the channel's sources rather than inline in
// each of them (app/CMakeLists.txt builds those sources for separate compilation).

// clang-format off
#include <utility>  // before Asio: its coroutine header needs std::exchange
// clang-format on
#include <boost/beast/src.hpp>
