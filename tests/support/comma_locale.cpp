/*
 * Switches the C and C++ locales together and puts both back on destruction. The installed locale
 * is tried first; only when that fails is one compiled into a temporary folder and tried again.
 */
#include "tests/support/comma_locale.h"

#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace lumora::testing {

namespace {

constexpr const char* kName = "de_DE.UTF-8";

bool Switch() {
  if (!std::setlocale(LC_ALL, kName)) return false;
  try {
    std::locale::global(std::locale(kName));
  } catch (const std::runtime_error&) {
    return false;
  }
  return true;
}

}  // namespace

CommaLocale::CommaLocale() {
  // A null name only queries the locale. The answer is copied, since later setlocale calls may
  // overwrite it.
  const char* c = std::setlocale(LC_ALL, nullptr);
  savedC_ = c ? c : "C";
  if (Switch()) return;
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("lumora-locales-" + std::to_string(::getpid()));
  std::error_code ec;
  if (!fs::create_directories(dir, ec)) return;
  made_ = dir;
  const std::string make =
      "localedef -i de_DE -f UTF-8 '" + (dir / kName).string() + "' >/dev/null 2>&1";
  if (std::system(make.c_str()) < 0) return;
  ::setenv("LOCPATH", dir.c_str(), 1);
  Switch();
}

CommaLocale::~CommaLocale() {
  std::locale::global(savedCpp_);
  // Comes after the C++ locale, because setting a named global std::locale also changes the C one.
  std::setlocale(LC_ALL, savedC_.c_str());
  if (!made_.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(made_, ec);
  }
}

bool CommaLocale::active() const {
  const std::lconv* conv = std::localeconv();
  return conv && conv->decimal_point && conv->decimal_point[0] == ',';
}

}  // namespace lumora::testing
