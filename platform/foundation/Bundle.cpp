/*
 * Finds resource folders and the files in them. A process-wide registry, guarded by its mutex,
 * holds the main folder and the folders registered per type. main and bundleForType copy a path
 * out of it and build a new Bundle on each call, so bundles already handed out keep their path
 * when the registry changes. Lookups by url and path share find, which checks the name and then
 * searches the disk.
 */
#include "foundation/Bundle.hpp"

#include <cstdlib>
#include <map>
#include <mutex>
#include <system_error>

namespace vyn {
namespace {

struct Registry {
    std::mutex mutex;
    std::filesystem::path mainPath;
    std::map<std::type_index, std::filesystem::path> typeBundles;
};

// Built on first use, so registrations made during static initialization of other sources already
// find it ready.
Registry& registry() {
    static Registry instance;
    return instance;
}

std::filesystem::path executableFolder() {
    std::error_code error;
    auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    // If the link cannot be read, the working directory stands in; should that fail too, the
    // result is an empty path, not an exception.
    if (error) {
        return std::filesystem::current_path(error);
    }
    return executable.parent_path();
}

bool isDirectory(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

// A resource name must stay inside its bundle.
bool isSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/') {
        return false;
    }
    // Compared segment by segment: a/../b is refused, while a..b is an ordinary name.
    for (const auto& part : std::filesystem::path(name)) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

}  // namespace

std::shared_ptr<Bundle> Bundle::main() {
    std::filesystem::path path;
    {
        auto& r = registry();
        std::lock_guard lock(r.mutex);
        path = r.mainPath;
    }
    if (path.empty()) {
        const char* named = std::getenv("VYN_MAIN_BUNDLE");
        path = named != nullptr && *named != '\0' ? std::filesystem::path(named) : executableFolder();
    }
    return std::make_shared<Bundle>(std::move(path));
}

void Bundle::setMainBundlePath(std::filesystem::path path) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    r.mainPath = std::move(path);
}

std::shared_ptr<Bundle> Bundle::make(const std::filesystem::path& path) {
    if (path.empty() || !isDirectory(path)) {
        return nullptr;
    }
    return std::make_shared<Bundle>(path);
}

std::shared_ptr<Bundle> Bundle::make(const URL& url) {
    if (!url.isFileURL()) {
        return nullptr;
    }
    return make(url.filePath());
}

std::shared_ptr<Bundle> Bundle::bundleForType(std::type_index type) {
    std::filesystem::path path;
    {
        auto& r = registry();
        std::lock_guard lock(r.mutex);
        auto found = r.typeBundles.find(type);
        if (found != r.typeBundles.end()) {
            path = found->second;
        }
    }
    // The lock is released by now: main takes the same mutex, which is not recursive, so calling
    // it inside the block would deadlock.
    return path.empty() ? main() : std::make_shared<Bundle>(std::move(path));
}

void Bundle::registerBundle(std::type_index type, std::filesystem::path path) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    if (path.empty()) {
        r.typeBundles.erase(type);
        return;
    }
    r.typeBundles.insert_or_assign(type, std::move(path));
}

Bundle::Bundle(std::filesystem::path path) : path_(std::move(path)) {}

std::optional<std::filesystem::path> Bundle::find(std::string_view name,
                                                  std::optional<std::string_view> extension) const {
    std::string file(name);
    if (extension && !extension->empty()) {
        file += ".";
        file += *extension;
    }
    // Checked after joining, since the extension can complete a bad segment: name '.' with
    // extension '/x' gives '../x'.
    if (!isSafeName(file)) {
        return std::nullopt;
    }
    for (const auto& folder : {path_, path_ / "Resources"}) {
        std::error_code error;
        auto candidate = folder / file;
        // With an error code passed, a folder that cannot be searched counts as a miss instead of
        // throwing, and the search goes on.
        if (std::filesystem::exists(candidate, error)) {
            return candidate;
        }
    }
    return std::nullopt;
}

std::optional<URL> Bundle::url(std::string_view name, std::optional<std::string_view> extension) const {
    auto found = find(name, extension);
    if (!found) {
        return std::nullopt;
    }
    return URL::fileURL(*found);
}

std::optional<std::string> Bundle::path(std::string_view name, std::optional<std::string_view> type) const {
    auto found = find(name, type);
    if (!found) {
        return std::nullopt;
    }
    return found->string();
}

}  // namespace vyn
