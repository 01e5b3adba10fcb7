/*
 * Addresses are built by escaping and joining, and outside ones are judged by the host that hostOf
 * extracts. An empty host stands for "not a web address", and isWebUrl, isOnDomain and openWebUrl
 * all rest on that.
 */
#include "platform/Url.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Text.h"
#include "engine/services/Device.h"

namespace dunmarrow {
namespace {

constexpr std::string_view unreserved = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~";

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lower;
}

/// Empty unless it is a web address.
std::string hostOf(std::string_view url) {
    std::string host = lowerCase(url);
    if (!host.starts_with("http://") && !host.starts_with("https://")) return {};
    host.erase(0, host.find("//") + 2);
    // Browsers take a backslash for a slash, and what stands before an @ for a user name.
    host = host.substr(0, host.find_first_of("/\\?#"));
    host.erase(0, host.rfind('@') + 1);
    return host.substr(0, host.find(':'));
}

}  // namespace

std::string percentEncode(std::string_view text) {
    std::string encoded;
    for (const char byte : text) {
        const bool plain = unreserved.find(byte) != std::string_view::npos;
        // The cast keeps the byte within 0 to 255: a signed 0xE3 would be widened and print as
        // FFFFFFE3.
        encoded += plain ? std::string(1, byte) : engine::format("%%%02X", static_cast<unsigned char>(byte));
    }
    return encoded;
}

std::string httpsUrl(std::string_view host, std::string_view path) {
    return host.empty() ? std::string() : std::string("https://").append(host).append(path);
}

bool isWebUrl(std::string_view url) {
    return !hostOf(url).empty();
}

bool isOnDomain(std::string_view url, std::string_view domains) {
    // The leading dot makes matches end at label borders: for example.com, both ".example.com" and
    // ".shop.example.com" match, but ".notexample.com" does not.
    const std::string dottedHost = '.' + hostOf(url);
    std::istringstream list(lowerCase(domains));
    for (std::string domain; list >> domain;) {
        if (dottedHost.ends_with('.' + domain)) return true;
    }
    return false;
}

void openWebUrl(const std::string& url) {
    if (isWebUrl(url)) engine::openUrl(url);
}

}  // namespace dunmarrow
