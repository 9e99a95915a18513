// Texts are held as UTF-8 in memory and stored in files in the single-byte
// code page Windows-1252, so the accents of French texts survive a round
// trip.  Bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D, which that code page leaves
// unassigned, stand for the control characters U+0081, U+008D, U+008F,
// U+0090 and U+009D both ways, so every stored byte reads back to itself.
#pragma once
#include <string>
#include <string_view>

namespace codepage {

// Windows-1252 bytes to UTF-8; never fails.
std::string cp1252_to_utf8(std::string_view bytes);

// UTF-8 to Windows-1252.  False, with a message naming the character and
// its position, when the text is not valid UTF-8 or holds a character the
// code page cannot hold; out is then unspecified.
bool utf8_to_cp1252(std::string_view utf8, std::string& out, std::string* error = nullptr);

}  // namespace codepage
