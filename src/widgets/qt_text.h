#pragma once

#include <QString>
#include <string_view>

namespace pulsaris {

// The program's texts are UTF-8 (the core knows no Qt); Qt's are UTF-16.
inline QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace pulsaris
