// Text blocks that hold blanks from load on as initialised data of the
// program, laid down by the assembler since the language cannot give large
// objects their blanks at compile time.  Their pages stay those of the
// program file until something writes them, so start-up takes none of them
// (blanking a block at start-up makes the system give the process each of
// its pages).  The block's C++ definition is left out; a name that does not
// match the block's declaration fails the link, and blank_text_block holds
// the size.
#pragma once
#include <cstddef>
#include <type_traits>

#define QOR_BLANK_TEXT_BLOCK(symbol, size)                   \
    asm(".pushsection .data." symbol ",\"aw\",@progbits\n" \
        ".globl " symbol "\n"                                 \
        ".type " symbol ", @object\n"                         \
        ".size " symbol ", " #size "\n"                       \
        ".balign 64\n" symbol ":\n"                           \
        ".fill " #size ", 1, 0x20\n"                          \
        ".popsection\n")

namespace qor {
template <class B, std::size_t N>
constexpr bool blank_text_block = sizeof(B) == N && alignof(B) == 1 && std::is_trivially_copyable_v<B>;
}  // namespace qor
