/// While this lasts, no file of the process can grow, or none past `room` bytes.
#pragma once

#include <csignal>

#include <sys/resource.h>

namespace dunmarrow {

class FullDisk {
public:
    explicit FullDisk(rlim_t room = 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit bound{room, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &bound);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

}  // namespace dunmarrow
