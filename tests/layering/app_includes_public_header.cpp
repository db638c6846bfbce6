/*
 * Builds only if the public vyncore header resolves for it.
 */
#include "vyncore/VynCoreBase.hpp"

int main() {
    return 0;
}
