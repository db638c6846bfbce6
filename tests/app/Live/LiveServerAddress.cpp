// Points the framework at the test server before any test runs: the base URL is read once.

#include <cstdlib>

#include "LiveScreenTest.hpp"

namespace vyn::test {
namespace {

[[maybe_unused]] const bool serverAddressSet = [] {
    setenv("VYN_BASE_URL_TESTING", liveServer().baseUrl().c_str(), 1);
    return true;
}();

}  // namespace
}  // namespace vyn::test
