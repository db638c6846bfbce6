#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "foundation/NSObject.hpp"
#include "foundation/URL.hpp"

namespace vyn {

// A folder of resources. A resource is found by name and extension in the folder itself or in its
// "Resources" subfolder, in that order.
//
// The main bundle is the folder the host names (setMainBundlePath, or $VYN_MAIN_BUNDLE), by default the
// folder of the running executable. A framework bundle belongs to the code of a type: a host registers the
// folder for a type with registerBundle<T>(path); bundleForClass<T>() of a type nobody registered gives the
// main bundle, as the platform does for classes built into the app. Thread-safe.
class Bundle : public NSObject {
public:
    static std::shared_ptr<Bundle> main();
    // Names the main bundle's folder; an empty path goes back to the default.
    static void setMainBundlePath(std::filesystem::path path);

    // The bundle of the folder `path`, or nullptr when it is not an existing folder.
    static std::shared_ptr<Bundle> make(const std::filesystem::path& path);
    // The bundle of a file URL's folder, or nullptr.
    static std::shared_ptr<Bundle> make(const URL& url);

    template <class T>
    static std::shared_ptr<Bundle> bundleForClass() {
        return bundleForType(std::type_index(typeid(T)));
    }
    template <class T>
    static void registerBundle(std::filesystem::path path) {
        registerBundle(std::type_index(typeid(T)), std::move(path));
    }
    static std::shared_ptr<Bundle> bundleForType(std::type_index type);
    static void registerBundle(std::type_index type, std::filesystem::path path);

    explicit Bundle(std::filesystem::path path);

    const std::filesystem::path& bundlePath() const { return path_; }
    URL bundleURL() const { return URL::fileURL(path_); }

    // The resource "name.extension" (just `name` when the extension is empty or absent, then `name` may hold
    // its own extension); nothing when the bundle has no such file or folder. Names holding ".." path
    // segments or a "/" at the start are refused.
    std::optional<URL> url(std::string_view name, std::optional<std::string_view> extension) const;
    std::optional<std::string> path(std::string_view name, std::optional<std::string_view> type) const;

private:
    std::optional<std::filesystem::path> find(std::string_view name,
                                              std::optional<std::string_view> extension) const;

    std::filesystem::path path_;
};

}  // namespace vyn
