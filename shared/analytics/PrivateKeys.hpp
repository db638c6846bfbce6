#pragma once

#include <string>

namespace vyn {

// The analytics write keys of this build: run-time settings, VYN_ANALYTICS_WRITE_KEY (iOS) and
// VYN_ANALYTICS_WRITE_KEY_ANDROID, the empty text when unset. No key is compiled in.
class PrivateKeys {
public:
    class Segment {
    public:
        static const Segment& shared();
        std::string iosKey() const;
        std::string androidKey() const;
    };
};

}  // namespace vyn
