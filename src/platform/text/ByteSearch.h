#pragma once

#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tavrin {

// The first byte equal to wanted in [from, end), or nullptr. The C library's memchr does the
// same, but the Windows build's, under Wine, took more than twice as long as this over a large
// list file, whose items are short.
inline const char* findByte(const char* from, const char* end, char wanted)
{
#if defined(__SSE2__)
    const __m128i pattern = _mm_set1_epi8(wanted);
    for (; end - from >= 16; from += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        const auto hits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, pattern)));
        if (hits != 0)
            return from + std::countr_zero(hits);
    }
    for (; from < end; ++from) {
        if (*from == wanted)
            return from;
    }
    return nullptr;
#else
    return static_cast<const char*>(std::memchr(from, wanted, static_cast<size_t>(end - from)));
#endif
}

} // namespace tavrin
