#pragma once

namespace tavrin::test {

// Whether this build runs under AddressSanitizer, which slows every memory access and keeps
// memory of its own beyond any limit a test sets.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif
#else
constexpr bool sanitized = false;
#endif

} // namespace tavrin::test
