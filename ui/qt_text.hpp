#pragma once
// The boundary between the core's code page 932 texts and Qt's strings.

#include <QString>
#include <filesystem>

#include "ui/text/sjis.hpp"

namespace morvane::ui {

inline QString toQt(const text::Sjis& sjis) {
  QString s = QString::fromStdString(text::toUtf8(sjis));
  s.replace("\r\n", "\n");
  return s;
}
inline text::Sjis fromQt(const QString& s) { return text::toSjis(s.toStdString()); }

// Paths stay in the file system's own encoding (UTF-8 here).
inline QString toQt(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }
inline std::filesystem::path fromQtPath(const QString& s) { return std::filesystem::path(s.toStdString()); }

}  // namespace morvane::ui
