#include "vyncore/VynCoreBase.hpp"
// shared/Log.hpp exists but is private to vyncore: this include must not resolve.
#include "Log.hpp"

int main() {
    return 0;
}
