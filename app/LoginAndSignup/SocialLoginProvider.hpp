#pragma once

#include <optional>
#include <string_view>

namespace vyn {

// The providers an account can be signed in with. Equality and hashing are those of the raw value.
enum class SocialLoginProvider { native, facebook, google, apple };

// "native", "facebook", "google", "apple".
std::string_view rawValue(SocialLoginProvider provider);
// "Native", "FBLogin", "GoogleLogin", "AppleLogin".
std::string_view key(SocialLoginProvider provider);
// The provider whose raw value is exactly `raw` (case and all); nothing for any other text.
std::optional<SocialLoginProvider> socialLoginProviderFromRaw(std::string_view raw);

}  // namespace vyn
