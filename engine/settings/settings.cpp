/*
 * Fills the app's settings from three layers and then brings them into range. The constructor
 * reads the content folder's JSON file, the user's JSON file and the environment in that order,
 * each layer replacing only what it gives, and runs Check last so that it judges the final values.
 * Describe binds each setting's name to its member, Keys adds the environment variable and the
 * secret mark, and the readers and DebugDump join the two lists by name. A bad file or value leads
 * to a logged warning, and loading goes on.
 */
#include "engine/settings/settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/core/log.h"
#include "engine/json/json_fields.h"
#include "engine/main/engine.h"

namespace lumora::engine {

namespace {

constexpr double kMaxHttpTimeout = 600.0;
constexpr const char* kFileName = "settings.json";

// Exact, case-sensitive match; null means the name is no setting, which ReadFile reports as an
// unknown key.
const Settings::Key* FindKey(std::string_view name) {
  for (const Settings::Key& k : Settings::Keys()) {
    if (name == k.name) return &k;
  }
  return nullptr;
}

// Group or others may read the file.
bool ReadableByOthers(const std::filesystem::path& file) {
  // stat follows symbolic links, so the mode tested is the target's; a file that cannot be
  // examined counts as not readable by others.
  struct stat st {};
  return ::stat(file.c_str(), &st) == 0 && (st.st_mode & (S_IRGRP | S_IROTH)) != 0;
}

// "line L, column C" of the character at a 1-based byte position (columns count bytes).
std::string Where(const std::string& text, std::size_t byte) {
  std::size_t line = 1, column = 1;
  const std::size_t end = std::min(byte > 0 ? byte - 1 : 0, text.size());
  for (std::size_t i = 0; i < end; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The parser's reason without its own prefix and position.
std::string Reason(const std::string& what) {
  // The first ": " ends the parser's own position text, which ReadFile replaces with the result of
  // Where.
  const std::size_t colon = what.find(": ");
  return colon == std::string::npos ? what : what.substr(colon + 2);
}

// The reason of another failure of the parser, without its "[json.exception...] " tag.
std::string Tagless(const std::string& what) {
  const std::size_t end = what.starts_with('[') ? what.find("] ") : std::string::npos;
  return end == std::string::npos ? what : what.substr(end + 2);
}

// The whole file into text; the error number when it cannot be opened or read, else 0.
int ReadWhole(const std::filesystem::path& file, std::string& text) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  int error = 0;
  char buffer[4096];
  for (;;) {
    // A read may return less than the buffer holds, so the loop runs until 0 marks the end. EINTR
    // only means that a signal came first, and the read is tried again.
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n > 0) {
      text.append(buffer, static_cast<std::size_t>(n));
    } else if (n == 0) {
      break;
    } else if (errno != EINTR) {
      error = errno;
      break;
    }
  }
  ::close(fd);
  return error;
}

}  // namespace

Settings::Settings(Engine& engine)
    : Settings(engine.options().contentDir / kFileName, engine.options().configDir / kFileName,
               [](const char* name) { return std::getenv(name); }) {}

Settings::Settings(const std::filesystem::path& defaultsFile, const std::filesystem::path& userFile,
                   const std::function<const char*(const char*)>& getenv) {
  // Later calls win, so this order is the precedence. Only the absence of the defaults file is
  // worth a warning; a user without a file of their own is normal.
  ReadFile(defaultsFile, true);
  ReadFile(userFile, false);
  ReadEnvironment(getenv);
  Check();
  Log::Debug("settings: " + DebugDump());
}

// The names must equal those in Keys: a setting absent there would be unknown in files, skipped in
// the environment and shown unmasked by DebugDump.
void Settings::Describe(Fields& f) {
  f.Field("backendUrl", backendUrl)
      .Field("videoToken", videoToken)
      .Field("videoHostUrl", videoHostUrl)
      .Field("speechKey", speechKey)
      .Field("textToSpeechUrl", textToSpeechUrl)
      .Field("speechToTextUrl", speechToTextUrl)
      .Field("storeUrl", storeUrl)
      .Field("websiteUrl", websiteUrl)
      .Field("servicesUrl", servicesUrl)
      .Field("contactEmail", contactEmail)
      .Field("contactPhone", contactPhone)
      .Field("mirrorRole", mirrorRole)
      .Field("mirrorAddress", mirrorAddress)
      .Field("mirrorToken", mirrorToken)
      .Field("httpTimeoutSeconds", httpTimeoutSeconds);
}

const std::vector<Settings::Key>& Settings::Keys() {
  static const std::vector<Key> keys = {
      {"backendUrl", "LUMORA_BACKEND_URL", false},
      {"videoToken", "LUMORA_VIDEO_TOKEN", true},
      {"videoHostUrl", "LUMORA_VIDEO_HOST_URL", false},
      {"speechKey", "LUMORA_SPEECH_KEY", true},
      {"textToSpeechUrl", "LUMORA_TTS_URL", false},
      {"speechToTextUrl", "LUMORA_STT_URL", false},
      {"storeUrl", "LUMORA_STORE_URL", false},
      {"websiteUrl", "LUMORA_WEBSITE_URL", false},
      {"servicesUrl", "LUMORA_SERVICES_URL", false},
      {"contactEmail", "LUMORA_CONTACT_EMAIL", false},
      {"contactPhone", "LUMORA_CONTACT_PHONE", false},
      {"mirrorRole", "LUMORA_MIRROR_ROLE", false},
      {"mirrorAddress", "LUMORA_MIRROR_ADDRESS", false},
      {"mirrorToken", "LUMORA_MIRROR_TOKEN", true},
      {"httpTimeoutSeconds", "LUMORA_HTTP_TIMEOUT", false},
  };
  return keys;
}

void Settings::ReadFile(const std::filesystem::path& file, bool warnIfMissing) {
  std::string content;
  if (const int error = ReadWhole(file, content); error == ENOENT) {
    if (warnIfMissing) Log::Warning("settings: no " + file.string() + "; built-in defaults used");
    return;
  } else if (error != 0) {
    Log::Warning("settings: " + file.string() + " cannot be read (" + std::strerror(error) +
                 "); ignored");
    return;
  }
  // Whatever stops the file being read (its grammar, or a number beyond the range of a
  // double) makes it a bad file: the values of the files before it stay.
  Json doc;
  try {
    doc = Json::parse(content);
  } catch (const Json::parse_error& e) {
    Log::Warning("settings: " + file.string() + " is not valid JSON (" +
                 Where(content, e.byte) + ": " + Reason(e.what()) + "); ignored");
    return;
  } catch (const Json::exception& e) {
    Log::Warning("settings: " + file.string() + " cannot be read (" + Tagless(e.what()) +
                 "); ignored");
    return;
  }
  if (!doc.is_object()) {
    Log::Warning("settings: " + file.string() + " is not a JSON object; ignored");
    return;
  }
  // The entries refer to this object's members, so writing through e.ref below changes the setting
  // itself.
  FieldList fields;
  Describe(fields);
  bool secretSet = false;
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    const Key* key = FindKey(it.key());
    if (!key) {
      Log::Warning("settings: " + file.string() + ": unknown key \"" + it.key() + "\"");
      continue;
    }
    // A null leaves the value of the earlier layer in place, as if the key were not given.
    if (it.value().is_null()) continue;
    for (const auto& e : fields.entries) {
      if (e.name != key->name) continue;
      try {
        // A FieldError is caught inside the loop, so one bad value does not stop the remaining
        // keys from being read.
        ReadValue(e.ref, it.value(), {}, e.name);
        if (key->secret && it.value().is_string() &&
            !it.value().get_ref<const std::string&>().empty()) {
          secretSet = true;
        }
      } catch (const FieldError& err) {
        Log::Warning("settings: " + file.string() + ": " + e.name + " ignored (" + err.what() +
                     ")");
      }
    }
  }
  // The flag follows the last file that gives the token as a string. A private user file with its
  // own token clears a flag set by an open defaults file, while a user file without the key leaves
  // the flag alone.
  if (doc.contains("mirrorToken") && doc["mirrorToken"].is_string()) {
    mirrorTokenFileOpen = !mirrorToken.empty() && ReadableByOthers(file);
  }
  if (secretSet && ReadableByOthers(file)) {
    Log::Warning("settings: " + file.string() +
                 " holds a secret and others may read it; make it private (chmod 600)");
  }
}

void Settings::ReadEnvironment(const std::function<const char*(const char*)>& getenv) {
  FieldList fields;
  Describe(fields);
  for (const Key& key : Keys()) {
    const char* value = getenv(key.env);
    // Null means unset and keeps the file's value; a variable set to an empty string does replace
    // a text setting.
    if (!value) continue;
    if (std::string_view(key.name) == "mirrorToken") mirrorTokenFileOpen = false;
    for (const auto& e : fields.entries) {
      if (e.name != key.name) continue;
      if (e.ref.kind == FieldKind::kString) {
        e.ref.As<std::string>() = value;
      } else if (e.ref.kind == FieldKind::kDouble) {
        char* end = nullptr;
        // strtod reports overflow through errno but never resets it, so it is cleared first. The
        // test then refuses "" (nothing parsed), "20s" (text left over) and "1e999" (out of
        // range).
        errno = 0;
        const double d = std::strtod(value, &end);
        if (end == value || *end != '\0' || errno != 0) {
          Log::Warning(std::string("settings: ") + key.env + " is not a number; ignored");
        } else {
          e.ref.As<double>() = d;
        }
      }
    }
  }
}

void Settings::Check() {
  // NaN fails both comparisons, so isfinite has to catch it; strtod accepts "nan" and "inf", which
  // reach this point. 600 is kept, while 0 and 600.5 fall back to the default.
  if (!std::isfinite(httpTimeoutSeconds) || httpTimeoutSeconds <= 0 ||
      httpTimeoutSeconds > kMaxHttpTimeout) {
    Log::Warning("settings: httpTimeoutSeconds must be above 0 and at most 600; " +
                 std::to_string(kDefaultHttpTimeout) + " used");
    httpTimeoutSeconds = kDefaultHttpTimeout;
  }
  if (!mirrorRole.empty() && mirrorRole != "listen" && mirrorRole != "connect") {
    Log::Warning("settings: mirrorRole must be \"\", \"listen\" or \"connect\"; mirroring is off");
    mirrorRole.clear();
  }
}

std::string Settings::DebugDump() const {
  FieldList fields;
  // Describe is not const because its entries allow writing; here they are only read, so the
  // object stays unchanged.
  const_cast<Settings*>(this)->Describe(fields);
  Json out = Json::object();
  for (const auto& e : fields.entries) {
    const Key* key = FindKey(e.name);
    Json value = WriteValue(e.ref);
    // An empty secret stays visible as "", so the log still tells an unset secret from a set one.
    if (key && key->secret && value.is_string() && !value.get_ref<const std::string&>().empty()) {
      value = "***";
    }
    out[e.name] = std::move(value);
  }
  // An environment value need not be UTF-8: its bad bytes are shown replaced.
  return out.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace lumora::engine
