#pragma once

namespace vyn {

// The runtime singleton's class, as far as the UI foundation reads it: the framework always runs inside a
// host application.
class VYNApp {
public:
    static constexpr bool isSDKFlow = true;
};

}  // namespace vyn
