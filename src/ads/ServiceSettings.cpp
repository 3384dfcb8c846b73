/*
 * Reads a deployment's settings from a JSON file and builds whole URLs out of them. `Read` starts
 * from the defaults, makes a table that ties each known key to a member and to the form its text
 * must have, and lets each entry of the file overwrite one member. An entry that is wrong is
 * logged and skipped, so it costs no other setting its value. The URL methods work on whatever
 * `Read` left, and give an empty text where the address is empty.
 */
#include "ads/ServiceSettings.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

namespace TorvFramework {
namespace {

// The text must be longer than the scheme, so a bare scheme is refused. Spaces, control characters
// and line breaks anywhere in the text are refused too.
bool IsAddress(std::string_view text) {
  const auto hasScheme = [text](std::string_view scheme) {
    return text.starts_with(scheme) && text.size() > scheme.size();
  };
  return (hasScheme("https://") || hasScheme("http://")) &&
         std::ranges::all_of(text, [](unsigned char c) { return std::isgraph(c) != 0; });
}

bool IsIdentifier(std::string_view text) {
  return std::ranges::all_of(
      text, [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '_' || c == '-'; });
}

bool IsHashedDeviceId(std::string_view text) {
  return text.size() == 16 && std::ranges::all_of(text, [](unsigned char c) {
           return std::isdigit(c) || (c >= 'a' && c <= 'f');
         });
}

struct Form {
  bool (*accepts)(std::string_view);
  std::string_view description;
};

constexpr Form kAddress{IsAddress, "an http:// or https:// address"};
constexpr Form kIdentifier{IsIdentifier, "a text of letters, digits, '.', '_' and '-'"};
constexpr Form kHashedDeviceId{IsHashedDeviceId, "16 hexadecimal digits, in lower case"};
constexpr Form kText{[](std::string_view) { return true; }, "a text"};

// Refers to a member of the settings being read, so an entry must not outlive the object that was
// given to `ByKey`.
struct Setting {
  std::string& value;
  Form form;
};

std::map<std::string_view, Setting> ByKey(ServiceSettings& settings) {
  return {
      {"remoteConfigUrl", {settings.remoteConfigUrl, kAddress}},
      {"countryLookupAddress", {settings.countryLookupAddress, kAddress}},
      {"storeAddress", {settings.storeAddress, kAddress}},
      {"applicationId", {settings.applicationId, kIdentifier}},
      {"consentTestDeviceId", {settings.consentTestDeviceId, kHashedDeviceId}},
      {"mediationSdkKey", {settings.accounts.MediationSdkKey, kText}},
      {"directAndroidAppId", {settings.accounts.DirectAndroidAppID, kText}},
      {"directIosAppId", {settings.accounts.DirectIOSAppID, kText}},
      {"attributionToken", {settings.accounts.AttributionToken, kText}},
  };
}

// The parser's own words, which begin with the line and column: "parse error at line 2, ...".
std::string_view Where(const nlohmann::json::parse_error& error) {
  // The library puts its own tag first, as in "[json.exception.parse_error.101] parse error at
  // ...". The text is cut after the first "] ", and kept whole if there is none.
  std::string_view what = error.what();
  const auto start = what.find("] ");
  return start == what.npos ? what : what.substr(start + 2);
}

// Each `path` begins with a slash, so one slash at the end of the address is dropped: "host/" and
// "/api" give "host/api", not "host//api".
std::string UrlAt(std::string_view address, std::string_view path) {
  if (address.empty()) return {};
  if (address.ends_with('/')) address.remove_suffix(1);
  return fmt::format("{}{}", address, path);
}

}  // namespace

ServiceSettings ServiceSettings::Read(const std::filesystem::path& file) {
  ServiceSettings settings;
  const auto contents = engine::readFile(file);
  if (!contents) return settings;

  nlohmann::json json;
  try {
    json = nlohmann::json::parse(*contents);
  } catch (const nlohmann::json::parse_error& error) {
    engine::logError("{}: not a JSON object: {}", file.string(), Where(error));
    return settings;
  }
  if (!json.is_object()) {
    engine::logError("{}: not a JSON object: the whole file is one {}", file.string(),
                     json.type_name());
    return settings;
  }

  const auto known = ByKey(settings);
  for (const auto& [key, value] : json.items()) {
    const auto setting = known.find(key);
    if (setting == known.end()) {
      engine::logError("{}: unknown key \"{}\"", file.string(), key);
      continue;
    }
    // The table is const, but `target` is a reference to a member of `settings`, so assigning to
    // it still changes the result.
    const auto& [target, form] = setting->second;
    const auto* text = value.get_ptr<const std::string*>();
    // An empty text counts as not set and is passed over without an error. The default stays,
    // which matters for `applicationId`, whose default is not empty.
    if (text && text->empty()) continue;
    if (text && form.accepts(*text)) {
      target = *text;
    } else {
      engine::logError("{}: \"{}\" must be {}", file.string(), key, form.description);
    }
  }
  return settings;
}

std::string ServiceSettings::CountryLookupUrl() const {
  return UrlAt(countryLookupAddress, "/api/client/info");
}

std::string ServiceSettings::StorePage() const {
  // The id goes into the query unescaped. `IsIdentifier` lets through only characters that need no
  // escaping there.
  return UrlAt(storeAddress, "/store/apps/details?id=" + applicationId);
}

}  // namespace TorvFramework
