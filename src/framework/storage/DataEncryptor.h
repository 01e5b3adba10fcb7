/// Turns texts into enciphered printable texts and back. It has no state, and the keys are the caller's.
#pragma once

#include <string>

namespace dunmarrow {

class DataEncryptor {
public:
    static DataEncryptor* getInstance();

    /// XXTEA over the text and its length, then Base64. Only the key's first 16 bytes count.
    static std::string encrypt(const std::string& text, const std::string& key);
    /// Empty when the value does not decipher.
    static std::string decrypt(const std::string& value, const std::string& key);

    /// Hexadecimal digits as a Hashids text, and back; empty for anything else.
    static std::string toHash(const std::string& hexadecimal, const std::string& salt);
    static std::string fromHash(const std::string& hash, const std::string& salt);

    /// Scrambles four or more digits, of which the first two are at most 25, into a letter and digits; else empty.
    static std::string toHashDigit(const std::string& digits, int letterOffset, int digitShift);
    static std::string fromHashDigit(const std::string& scrambled, int letterOffset, int digitShift);
};

}  // namespace dunmarrow
