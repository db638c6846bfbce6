#include "vyncore/VynCoreBase.hpp"
