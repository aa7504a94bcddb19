#pragma once

#include <string>
#include <string_view>

namespace hp {

// Percent-encodes text as one query component of a web address (RFC 3986):
// ASCII letters, digits and "-._~" stay as they are; every other byte becomes
// "%XX" with upper-case hex digits (a space is "%20", UTF-8 text goes byte by
// byte). Whatever the text holds, it cannot end the component or change any
// other part of the address.
std::string percent_encode_query(std::string_view text);

}  // namespace hp
