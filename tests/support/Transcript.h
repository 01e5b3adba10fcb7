/// A stream that keeps what is written to it, and passes it on to a second stream at each flush.
#pragma once

#include <sstream>
#include <string>

namespace dunmarrow {

class Transcript : private std::stringbuf {
public:
    explicit Transcript(std::ostream* copy) : copy_(copy) {}
    ~Transcript() override { Transcript::sync(); }

    std::ostream& stream() { return stream_; }
    std::size_t length() const { return view().size(); }
    std::string since(std::size_t length) const { return std::string(view().substr(length)); }

private:
    int sync() override {
        if (copy_) *copy_ << view().substr(copied_) << std::flush;
        copied_ = length();
        return 0;
    }

    std::ostream* copy_;
    std::size_t copied_ = 0;
    std::ostream stream_{this};
};

}  // namespace dunmarrow
