#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace pulsaris::fuzz {

// A broken property: say which one and what text broke it, then abort so that libFuzzer keeps
// the input.
[[noreturn]] inline void Fail(const char* property, std::string_view text) {
  std::fprintf(stderr, "property broken: %s\ninput text (%zu bytes): \"", property, text.size());
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7f && byte != '"' && byte != '\\') {
      std::fputc(byte, stderr);
    } else {
      std::fprintf(stderr, "\\x%02x", byte);
    }
  }
  std::fputs("\"\n", stderr);
  std::abort();
}

inline void Check(bool holds, const char* property, std::string_view text) {
  if (!holds) Fail(property, text);
}

}  // namespace pulsaris::fuzz
