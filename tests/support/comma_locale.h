#pragma once

#include <filesystem>
#include <locale>
#include <string>

namespace lumora::testing {

// For its lifetime, the process speaks a language whose decimal mark is a comma (German), in
// C (setlocale) and C++ (the global locale), and goes back to what it had after. Where the
// machine has no such locale installed, one is compiled with localedef into a folder of this
// process and found through LOCPATH. active() tells whether the switch took.
class CommaLocale {
 public:
  CommaLocale();
  ~CommaLocale();
  CommaLocale(const CommaLocale&) = delete;
  CommaLocale& operator=(const CommaLocale&) = delete;

  bool active() const;

 private:
  std::string savedC_;
  std::locale savedCpp_;
  std::filesystem::path made_;  // the compiled locale's folder, removed at the end
};

}  // namespace lumora::testing
