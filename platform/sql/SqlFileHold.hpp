#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace vyn {

// A connection's claim on a database file, shared in this process by every connection to the same file. When
// one of them sets a damaged file aside, the others must not go on with the moved file (their writes would
// land in it) nor set aside the new one in its place: their holds turn stale, and they open the file anew.
class SqlFileHold {
public:
    explicit SqlFileHold(const std::string& path);
    ~SqlFileHold();
    SqlFileHold(const SqlFileHold&) = delete;
    SqlFileHold& operator=(const SqlFileHold&) = delete;

    // True when the file was set aside by another hold since this one was taken.
    bool isStale() const;
    // Runs `setAside` and makes every other hold of the file stale, unless this one already is (the file was
    // set aside since it was taken, and the one at the path now is another). True when it ran.
    bool setAside(const std::function<void()>& setAside);

private:
    std::string file_;
    std::uint64_t generation_ = 0;
};

}  // namespace vyn
