#pragma once
// Text built by appending its parts. GCC 12 at -O3 takes a literal put in front of a temporary
// string ("+" + std::to_string(n)) for a buffer overflow and stops a -Werror build; appending
// says the same thing without the false alarm.
#include <string>
#include <string_view>

namespace engine {

template <class... Parts>
std::string JoinText(const Parts&... parts) {
    std::string text;
    (text.append(std::string_view(parts)), ...);
    return text;
}

}  // namespace engine
