// The keys and values of one generation of the commit loop's store.
#pragma once

#include <cstdio>
#include <string>

namespace tumblor::hostile {

inline std::string KeyName(int k) {
    char b[16];
    std::snprintf(b, sizeof b, "K%05d", k);
    return b;
}

inline std::string ValueOf(long generation, int k) {
    return "generation " + std::to_string(generation) + " key " + std::to_string(k) +
           " of the high-score list and its statistics";
}

}  // namespace tumblor::hostile
