/*
 * Lets connections in one process agree on who moves a damaged file. A shared map counts the holds
 * on each file and the times it was set aside; a hold whose generation lags behind knows that its
 * file was moved.
 */
#include "sql/SqlFileHold.hpp"

#include <filesystem>
#include <mutex>
#include <system_error>
#include <unordered_map>

namespace vyn {
namespace {

struct HeldFile {
    int holds = 0;
    // How many times the file at this path was set aside.
    std::uint64_t generation = 0;
};

std::mutex heldFilesMutex;

std::unordered_map<std::string, HeldFile>& heldFiles() {
    static std::unordered_map<std::string, HeldFile> files;
    return files;
}

// One name per file, however the path was written.
std::string fileKey(const std::string& path) {
    std::error_code ignored;
    auto canonical = std::filesystem::weakly_canonical(path, ignored);
    return canonical.empty() ? path : canonical.string();
}

}  // namespace

SqlFileHold::SqlFileHold(const std::string& path) : file_(fileKey(path)) {
    std::lock_guard lock(heldFilesMutex);
    auto& held = heldFiles()[file_];
    ++held.holds;
    generation_ = held.generation;
}

SqlFileHold::~SqlFileHold() {
    std::lock_guard lock(heldFilesMutex);
    auto& files = heldFiles();
    // The generation is forgotten with the last hold, when nobody is left to compare with it.
    if (auto found = files.find(file_); found != files.end() && --found->second.holds <= 0) {
        files.erase(found);
    }
}

bool SqlFileHold::isStale() const {
    std::lock_guard lock(heldFilesMutex);
    return heldFiles()[file_].generation != generation_;
}

// Of two holds at generation 0, the first moves the file and goes to 1; the second still has 0 and
// gets false. The callback runs under the mutex, so it must not create or destroy a hold.
bool SqlFileHold::setAside(const std::function<void()>& setAside) {
    std::lock_guard lock(heldFilesMutex);
    auto& held = heldFiles()[file_];
    if (held.generation != generation_) {
        return false;
    }
    setAside();
    generation_ = ++held.generation;
    return true;
}

}  // namespace vyn
